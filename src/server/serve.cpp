/*
 * Builds the server from the options, waits for a stop signal, and then lets the parts go in
 * reverse order. The order of the steps matters: signals are blocked and process-wide settings
 * made before the first thread starts, and the schema is upgraded before the Database begins its
 * work. The HTTPS server comes last, because its requests go through Scripts to the database, the
 * locator and the mailer. An exception from any step ends the start.
 */
#include "server/serve.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "server/files.h"
#include "server/scripts.h"
#include "server/storage/schema.h"
#include "server/url.h"

namespace server {
namespace {

// Threads inherit the mask, so these signals stay pending until the main thread asks for them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void prepareProcess() {
    // Without this, writing to a connection that the other side has closed could end the whole
    // process instead of returning an error.
    std::signal(SIGPIPE, SIG_IGN);
    // The data folder holds the players' secrets.
    umask(S_IRWXG | S_IRWXO);
    // Each connection takes a file, and the server holds as many connections as this limit leaves room for.
    // The usual soft limit is far below the hard one.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0 && files.rlim_max == RLIM_INFINITY) {
            // No process may have more than the kernel's own limit, which an unlimited one stands for.
            files.rlim_cur = files.rlim_max = std::stoul(readFile("/proc/sys/fs/nr_open"));
            setrlimit(RLIMIT_NOFILE, &files);
        }
    }
    // Done while there is still one thread, since curl's global set-up is not thread-safe in every
    // build.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// A file, when given, wins over the environment variable. An unset variable counts as an empty
// password.
std::string password(const std::filesystem::path& file, const char* variable) {
    if (file.empty()) {
        const char* value = std::getenv(variable);
        return value ? value : "";
    }
    const std::string text = readFile(file);
    // Only the first line counts, so a file that ends in a line break works: "abc\n" gives "abc".
    // Without a line break the search returns npos, and substr takes the whole text.
    return text.substr(0, text.find_first_of("\r\n"));
}

// The password is read once, here, and given to every node. So all nodes must accept the same one,
// and a changed file counts only after a restart.
Database::Connect databaseOf(const Options& options) {
    if (options.database.empty()) {
        return [file = options.data / "sarelune.db"] { return connectToSqlite(file); };
    }
    std::vector<MariaDbAccount> nodes = parseMariaDbUrl(options.database);
    const std::string secret = password(options.databasePasswordFile, "SARELUNE_DATABASE_PASSWORD");
    for (MariaDbAccount& node : nodes) {
        node.password = secret;
        node.caFile = options.databaseCa;
    }
    // MariaDbNodes holds an atomic and cannot be copied, but std::function needs a target that
    // can. The shared pointer solves this and lets all copies of the function share the node that
    // worked last.
    return [cluster = std::make_shared<MariaDbNodes>(std::move(nodes))] { return cluster->connect(); };
}

std::unique_ptr<Mailer> mailerOf(const Options& options) {
    if (options.smtp.empty()) return mailToFolder(options.data / "mail");
    return mailThroughSmtp(options.smtp, password(options.smtpPasswordFile, "SARELUNE_SMTP_PASSWORD"));
}

// The host matters only when no certificate is given, and the key option only when one is.
Certificate certificateOf(const Options& options, const std::string& host) {
    if (options.certificate.empty()) return ownCertificate(options.data, host);
    return {readFile(options.certificate), readFile(options.key)};
}

// The scheme is put in front only so that the URL parser can split HOST[:PORT].
Url hostAndPort(const std::string& text) { return parseUrl("https://" + text); }

std::string mailFrom(const Options& options, const Settings& settings) {
    std::string address =
        options.mailFrom.empty() ? "no-reply@" + hostAndPort(settings.serverHost).host : options.mailFrom;
    if (!isMailAddress(address)) throw std::invalid_argument("--mail-from must be a plain mail address");
    return address;
}

}  // namespace

void serve(const Options& options) {
    const sigset_t stopSignals = blockStopSignals();
    prepareProcess();
    const Settings settings = loadSettings(options.settings);
    std::filesystem::create_directories(options.data);

    const Url wanted = hostAndPort(options.listen);
    if (!wanted.port) throw std::invalid_argument("--listen must be HOST:PORT");
    const Listener listener = listenOn(wanted.host, *wanted.port);
    // The host is cut from the option's own text at the last colon, so "[::1]:8443" keeps its
    // brackets. The port is the one that the listener reports.
    const std::string address =
        fmt::format("{}:{}", options.listen.substr(0, options.listen.rfind(':')), listener.port);
    // A listener on every address has no single address that a link could name, so the host from
    // the settings is used. The public host option, when given, overrides both.
    const std::string ownName = listener.isOnEveryAddress ? settings.serverHost : address;
    const std::string publicHost = options.publicHost.empty() ? ownName : options.publicHost;

    const Database::Connect connect = databaseOf(options);
    // This connection is a temporary and closes at the end of the line, before the writer threads
    // open their own.
    upgradeSchema(*connect());
    // SQLite takes one writer at a time. With MariaDB, one would spend its time waiting for each answer.
    Database database(connect, options.database.empty() ? 1 : 4);
    const Locator locator(options.places);
    const std::unique_ptr<Mailer> mailer = mailerOf(options);
    Scripts scripts(settings, database, locator, *mailer, {mailFrom(options, settings), publicHost},
                    options.newRowsPerHour);
    Capacity capacity{.connections = options.connections};
    if (options.unfinishedRequestBytes > 0) capacity.unfinishedRequestBytes = options.unfinishedRequestBytes;
    // The handler holds a reference to scripts. Declared last, the HTTPS server is destroyed
    // first, while everything that its requests use still exists.
    const HttpsServer https(
        listener, certificateOf(options, hostAndPort(publicHost).host),
        std::chrono::seconds(options.requestSeconds),
        [&](const Request& request) { return scripts.answer(request); }, capacity);

    fmt::print("listening on {}\n", address);
    // Output to a pipe or file is buffered, so without the flush a waiting reader would not see
    // the line while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace server
