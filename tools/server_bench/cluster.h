// The benchmark on a cluster of three MariaDB Galera nodes, with two servers on different nodes.
#pragma once

#include <chrono>

#include "server_bench/measurements.h"

namespace bench {

// Whole-record updates over 64 TLS connections, shared between the servers: once while every node runs,
// and once through a kill -9 of the first server's node halfway, with the confirmed updates that the
// surviving nodes lack. Each run takes at least 20 seconds.
Figures clusterUpdates(std::chrono::seconds time);

}  // namespace bench
