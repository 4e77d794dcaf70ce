#include "server/storage/database.h"

#include <chrono>
#include <random>
#include <utility>

namespace server {
namespace {

constexpr std::size_t readerCount = 8;
constexpr std::chrono::seconds readerWait{5};
constexpr int triesPerWrite = 8;
constexpr std::chrono::microseconds restPerConflict{2000};

// Writers that clashed and waited equally long would clash again, so each waits for a random time, of up to
// twice as long after each clash as after the one before.
std::chrono::microseconds restAfterConflict(int conflicts, std::minstd_rand& dice) {
    const std::chrono::microseconds::rep longest = restPerConflict.count() << conflicts;
    return std::chrono::microseconds(
        std::uniform_int_distribution<std::chrono::microseconds::rep>(1, longest)(dice));
}

}  // namespace

Database::Database(Connect connect, int writerCount)
    : connect_(std::move(connect)), idleReaders_(readerCount) {
    for (int count = 0; count < writerCount; ++count) {
        writerThreads_.emplace_back([this](const std::stop_token& stop) { writeUntilStopped(stop); });
    }
}

void Database::read(const Work& work) {
    std::unique_ptr<Connection> reader = takeReader();
    try {
        runConnected(reader, work);
    } catch (...) {
        returnReader(nullptr);
        throw;
    }
    returnReader(std::move(reader));
}

protocol::Rows Database::query(const std::string& sql, const Parameters& parameters) {
    protocol::Rows rows;
    read([&](Connection& connection) { rows = connection.run(sql, parameters).rows; });
    return rows;
}

std::unique_ptr<Connection> Database::takeReader() {
    std::unique_lock lock(readersMutex_);
    if (!readerReturned_.wait_for(lock, readerWait, [this] { return !idleReaders_.empty(); })) {
        throw DatabaseError("every connection to the database is busy");
    }
    std::unique_ptr<Connection> reader = std::move(idleReaders_.back());
    idleReaders_.pop_back();
    return reader;
}

void Database::returnReader(std::unique_ptr<Connection> reader) {
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
    readerReturned_.notify_one();
}

// A connection may have died while it lay idle, so its failure does not count until a new one fails too.
void Database::runConnected(std::unique_ptr<Connection>& connection, const Work& work) {
    if (connection) {
        try {
            return work(*connection);
        } catch (const DatabaseError&) {
            connection.reset();
        }
    }
    connection = connect_();
    work(*connection);
}

void Database::write(const Work& work) {
    std::future<void> done;
    {
        const std::lock_guard lock(writesMutex_);
        done = waitingWrites_.emplace_back(Write{&work}).done.get_future();
    }
    writeArrived_.notify_one();
    done.get();
}

void Database::writeUntilStopped(const std::stop_token& stop) {
    std::unique_ptr<Connection> writer;
    std::minstd_rand dice(std::random_device{}());
    std::unique_lock lock(writesMutex_);
    while (writeArrived_.wait(lock, stop, [this] { return !waitingWrites_.empty(); })) {
        std::vector<Write> writes = std::exchange(waitingWrites_, {});
        lock.unlock();
        settle(writer, writes, triesPerWrite, dice);
        lock.lock();
    }
}

// Only a conflict is tried again. After any other failure it may be unknown whether the commit went through.
void Database::settle(std::unique_ptr<Connection>& writer, std::span<Write> writes, int triesLeft,
                      std::minstd_rand& dice) {
    const auto failAll = [&] {
        for (Write& write : writes) write.done.set_exception(std::current_exception());
    };
    try {
        commit(writer, writes);
        for (Write& write : writes) write.done.set_value();
    } catch (const DatabaseConflict&) {
        if (triesLeft == 1) return failAll();
        std::this_thread::sleep_for(restAfterConflict(1 + triesPerWrite - triesLeft, dice));
        // One by one, so that the write at fault cannot fail the others.
        for (Write& write : writes) settle(writer, {&write, 1}, triesLeft - 1, dice);
    } catch (...) {
        failAll();
    }
}

void Database::commit(std::unique_ptr<Connection>& writer, std::span<Write> writes) {
    try {
        runConnected(writer, &Connection::begin);
        for (const Write& write : writes) (*write.work)(*writer);
        writer->commit();
    } catch (...) {
        writer.reset();  // closing rolls back, whatever state the connection is in
        throw;
    }
}

}  // namespace server
