// The database as the request threads use it. Reads share a few connections. Writes queue up for a writing
// thread, which commits all that are waiting in one transaction: many players then share the wait for the
// disk, and still none is answered before the change is durable.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <random>
#include <span>
#include <thread>

#include "server/storage/connection.h"

namespace server {

class Database {
public:
    using Connect = std::function<std::unique_ptr<Connection>()>;
    // Work that fails may be run again, so it must leave nothing behind but in the database and in results
    // that it assigns afresh.
    using Work = std::function<void(Connection&)>;

    Database(Connect connect, int writerCount);

    // Both throw DatabaseError. A connection that failed is replaced, so they recover with the database.
    void read(const Work& work);
    void write(const Work& work);

    protocol::Rows query(const std::string& sql, const Parameters& parameters);

private:
    struct Write {
        const Work* work;
        std::promise<void> done;
    };

    std::unique_ptr<Connection> takeReader();
    void returnReader(std::unique_ptr<Connection> reader);
    void runConnected(std::unique_ptr<Connection>& connection, const Work& work);

    void writeUntilStopped(const std::stop_token& stop);
    void settle(std::unique_ptr<Connection>& writer, std::span<Write> writes, int triesLeft,
                std::minstd_rand& dice);
    void commit(std::unique_ptr<Connection>& writer, std::span<Write> writes);

    Connect connect_;

    std::mutex readersMutex_;
    std::condition_variable readerReturned_;
    std::vector<std::unique_ptr<Connection>> idleReaders_;  // null where none is connected

    std::mutex writesMutex_;
    std::condition_variable_any writeArrived_;
    std::vector<Write> waitingWrites_;
    std::vector<std::jthread> writerThreads_;
};

}  // namespace server
