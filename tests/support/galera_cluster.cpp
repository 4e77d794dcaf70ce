/*
 * Builds a group of MariaDB servers on this machine and hands out databases and connections on
 * them. The constructor does all the setting up: ports and folders for each node, a data folder
 * installed for the first node alone, then the servers one after another. The others fill their
 * empty folders from the group as they join. Each server runs its own account.sql as it starts, so
 * one name and password work on every node and only the port differs.
 */
#include "support/galera_cluster.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <set>

#include "server/files.h"
#include "server/secrets.h"
#include "support/mariadb_process.h"

namespace support {
namespace {

constexpr const char* galeraLibrary = "/usr/lib/galera/libgalera_smm.so";

// A node that leaves without a word is given up after 2 seconds, rather than 5, so that the others go on
// sooner; each node's record of recent writes is small, since the test's are few.
constexpr const char* groupOptions =
    "evs.keepalive_period=PT0.5S;evs.inactive_check_period=PT0.5S;evs.suspect_timeout=PT2S;"
    "evs.inactive_timeout=PT3S;gcache.size=64M";

// Run by root, the copying daemon that hands a joining node its data takes another user's rights, and can
// then not write the node's folder. So root runs the nodes as nobody, who owns their folders.
std::optional<passwd> nodeUser() {
    // An empty result means that the nodes run as the current user, so no folder changes hands and
    // no `--user` option is added.
    if (geteuid() != 0) return std::nullopt;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("there is no user nobody to run the cluster's nodes");
    return *nobody;
}

void handOver(const std::filesystem::path& folder, const passwd& user) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (chown(entry.path().c_str(), user.pw_uid, user.pw_gid) != 0)
            throw std::runtime_error("cannot chown");
    }
    // The iterator gives what lies below the folder but not the folder itself, which the node must
    // also own to make its socket there.
    if (chown(folder.c_str(), user.pw_uid, user.pw_gid) != 0) throw std::runtime_error("cannot chown");
}

}  // namespace

// Members are destroyed in reverse order, also when this constructor throws, so `nodes_` ends its
// servers before `folder_` removes the files they use. Until `start` gives a node its process,
// `isRunning` is false for it.
GaleraCluster::GaleraCluster(int nodeCount, std::vector<std::string> options)
    : options_(std::move(options)),
      account_{.host = "127.0.0.1", .user = "sarelune", .password = server::newToken()},
      nodes_(nodeCount) {
    if (!std::filesystem::exists(galeraLibrary)) throw std::runtime_error("galera-4 is not installed");
    const std::optional<passwd> user = nodeUser();
    // The nodes' folders lie inside this one, and owning them is no use to nobody without the
    // right to pass through their parent. The execute bit gives that right without letting others
    // list the folder.
    if (user)
        std::filesystem::permissions(folder_.path(), std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
    // A port that is free now may be handed out again at the next call.
    std::set<unsigned> taken;
    // `insert` reports false for a port that an earlier call already took, and the loop then asks
    // again. Three nodes need 12 different ports, and none of them is in use until the servers
    // start, so `freePort` alone could not keep them apart.
    const auto newPort = [&] {
        unsigned port = 0;
        while (!taken.insert(port = freePort()).second) continue;
        return port;
    };
    for (int node = 0; node < size(); ++node) {
        nodes_[node] = {.sqlPort = newPort(),
                        .groupPort = newPort(),
                        .snapshotPort = newPort(),
                        .incrementPort = newPort()};
        std::filesystem::create_directories(folderOf(node) / "data");
        server::writePrivateFile(folderOf(node) / "account.sql",
                                 fmt::format("GRANT ALL ON *.* TO {}@'{}' IDENTIFIED BY '{}';\n",
                                             account_.user, account_.host, account_.password));
        // Comes after account.sql is written and the data folder made, so that both change owner
        // too, and before the install, which already runs as that user.
        if (user) handOver(folderOf(node), *user);
    }

    // Only node 0 gets system tables here. It founds the cluster, and the others receive a full
    // copy of its data by rsync.
    std::vector<std::string> install = {"mariadb-install-db",
                                        "--no-defaults",
                                        "--datadir=" + (folderOf(0) / "data").string(),
                                        "--tmpdir=" + folderOf(0).string(),
                                        "--skip-test-db",
                                        "--skip-name-resolve"};
    if (user) install.push_back(std::string("--user=") + user->pw_name);
    ChildProcess installer(install, folder_.path() / "install.log");
    if (installer.wait() != 0) throw std::runtime_error("cannot set up MariaDB:\n" + installer.log());

    // One at a time: nodes that join at once take turns at length.
    for (int node = 0; node < size(); ++node) start(node, node == 0);
    account_.port = nodes_[0].sqlPort;
}

std::filesystem::path GaleraCluster::folderOf(int node) const {
    return folder_.path() / fmt::format("node{}", node + 1);
}

std::vector<std::string> GaleraCluster::commandFor(int node) const {
    const Node& own = nodes_.at(node);
    const std::string folder = folderOf(node);
    std::vector<std::string> members;
    for (const Node& each : nodes_) members.push_back(fmt::format("127.0.0.1:{}", each.groupPort));

    std::vector<std::string> command = {
        mariaDbServerProgram(),
        "--no-defaults",
        "--datadir=" + folder + "/data",
        "--tmpdir=" + folder,
        "--bind-address=127.0.0.1",
        fmt::format("--port={}", own.sqlPort),
        "--skip-name-resolve",
        "--socket=" + folder + "/socket",
        "--init-file=" + folder + "/account.sql",
        "--innodb-log-file-size=16M",
        "--binlog-format=ROW",
        "--innodb-autoinc-lock-mode=2",
        "--wsrep-on=ON",
        std::string("--wsrep-provider=") + galeraLibrary,
        fmt::format("--wsrep-cluster-address=gcomm://{}", fmt::join(members, ",")),
        "--wsrep-cluster-name=sarelune",
        fmt::format("--wsrep-node-name=node{}", node + 1),
        fmt::format("--wsrep-node-address=127.0.0.1:{}", own.groupPort),
        "--wsrep-sst-method=rsync",
        fmt::format("--wsrep-sst-receive-address=127.0.0.1:{}", own.snapshotPort),
        fmt::format(
            "--wsrep-provider-options=gmcast.listen_addr=tcp://127.0.0.1:{};ist.recv_addr=127.0.0.1:{};{}",
            own.groupPort, own.incrementPort, groupOptions)};
    if (const std::optional<passwd> user = nodeUser())
        command.push_back(std::string("--user=") + user->pw_name);
    // The server lets the last of two equal options win, so a test's options can override those
    // above.
    command.insert(command.end(), options_.begin(), options_.end());
    return command;
}

void GaleraCluster::start(int node, bool foundsTheCluster) {
    std::vector<std::string> command = commandFor(node);
    // Makes the node form a new group instead of looking for the listed members. A second node
    // started this way would stand alone in a cluster of its own.
    if (foundsTheCluster) command.emplace_back("--wsrep-new-cluster");
    nodes_.at(node).process =
        std::make_unique<ChildProcess>(command, folder_.path() / fmt::format("node{}.log", node + 1));
    // This line comes only once the node has caught up with the group, so the next node joins a
    // settled cluster.
    nodes_.at(node).process->awaitLog("Synchronized with group, ready for connections");
}

// Node 0 must be running, since the database is created there and reaches the others by
// replication. The accounts cover all nodes, also those that were killed.
std::vector<server::MariaDbAccount> GaleraCluster::newDatabase() {
    const std::string database = fmt::format("game{}", ++databaseCount_);
    std::vector<server::MariaDbAccount> accounts;
    for (int node = 0; node < size(); ++node) {
        server::MariaDbAccount& account = accounts.emplace_back(account_);
        account.port = nodes_[node].sqlPort;
        account.database = database;
    }
    // `account_` names no database, so it can connect before the new one exists.
    connectTo(0, account_)->run("CREATE DATABASE " + database);
    return accounts;
}

std::unique_ptr<server::Connection> GaleraCluster::connectTo(int node,
                                                             const server::MariaDbAccount& account) const {
    server::MariaDbAccount own = account;
    // The port is replaced, so an account that `newDatabase` gave for one node serves for any
    // other.
    own.port = nodes_.at(node).sqlPort;
    std::unique_ptr<server::Connection> connection = server::connectToMariaDb(own);
    // Makes each read wait until this node has applied what the group had already confirmed.
    // Without it, a read just after a write on another node could miss that write.
    connection->run("SET SESSION wsrep_sync_wait = 1");
    return connection;
}

// The servers count from their own start, so a test that wants the conflicts of one step compares
// the sums before and after it. A killed node's share drops out of the sum. With 2 on one node and
// 1 on another the result is 3.
long GaleraCluster::conflicts() const {
    long count = 0;
    for (int node = 0; node < size(); ++node) {
        if (!isRunning(node)) continue;
        count +=
            std::stol(connectTo(node, account_)
                          ->run("SELECT SUM(VARIABLE_VALUE) FROM information_schema.GLOBAL_STATUS WHERE "
                                "VARIABLE_NAME IN ('WSREP_LOCAL_CERT_FAILURES', 'WSREP_LOCAL_BF_ABORTS')")
                          .rows.at(0)
                          .at(0)
                          .value_or("0"));
    }
    return count;
}

}  // namespace support
