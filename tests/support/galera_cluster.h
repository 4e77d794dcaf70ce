// A MariaDB Galera cluster of one's own: its nodes on free loopback ports, with their data in a temporary
// folder. Every node takes writes, and each write is on all of them before it is confirmed. It takes several
// seconds to set up, since each node after the first copies the data of one that runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/storage/connection.h"
#include "support/child_process.h"

namespace support {

class GaleraCluster {
public:
    // The options join each node's command line.
    explicit GaleraCluster(int nodeCount, std::vector<std::string> options = {});

    int size() const { return static_cast<int>(nodes_.size()); }
    bool isRunning(int node) const { return nodes_.at(node).process != nullptr; }

    // An account on each node for a new, empty database, in the order of the nodes.
    std::vector<server::MariaDbAccount> newDatabase();

    // Sees every write that the cluster has confirmed on any node.
    std::unique_ptr<server::Connection> connectTo(int node, const server::MariaDbAccount& account) const;

    // The writes that lost to another node's at the same rows, counted by the nodes that run.
    long conflicts() const;

    void kill(int node) { nodes_.at(node).process.reset(); }

private:
    struct Node {
        unsigned sqlPort = 0;
        unsigned groupPort = 0;
        unsigned snapshotPort = 0;
        unsigned incrementPort = 0;
        std::unique_ptr<ChildProcess> process;
    };

    std::filesystem::path folderOf(int node) const;
    std::vector<std::string> commandFor(int node) const;
    void start(int node, bool foundsTheCluster);

    WorkFolder folder_;
    std::vector<std::string> options_;
    server::MariaDbAccount account_;
    std::vector<Node> nodes_;
    int databaseCount_ = 0;
};

}  // namespace support
