/*
 * Holds the newest contents for each document name in a map and lets one thread write them out.
 * The mutex guards the map and the name being written, and one condition variable serves both
 * directions: it tells the thread of new work and waiting callers of a finished write. Without the
 * thread, or for a file outside the documents folder, a write is made in the call itself and there
 * is nothing to wait for.
 */
#include "engine/storage/document_writer.h"

#include <cstdio>

namespace engine {

DocumentWriter::DocumentWriter(const FileStore& store, bool inBackground) : store_(store) {
    if (inBackground) thread_ = std::jthread([this](std::stop_token stop) { writeQueued(stop); });
}

DocumentWriter::~DocumentWriter() {
    finish();
    if (thread_.joinable()) {
        thread_.request_stop();
        changed_.notify_all();
    }
}

void DocumentWriter::replaceSoon(const File& file, std::string contents) {
    if (!thread_.joinable() || file.folder != Folder::documents) {
        if (!store_.replace(file, contents)) std::fprintf(stderr, "Could not save %s\n", file.name.c_str());
        return;
    }
    const std::scoped_lock lock(mutex_);
    // Contents still waiting under this name are overwritten. A write already under way is left
    // alone, and the new one follows it.
    queued_[file.name] = std::move(contents);
    changed_.notify_all();
}

bool DocumentWriter::isBusyWith(const std::string& name) const {
    return queued_.contains(name) || writing_ == name;
}

void DocumentWriter::settle(const File& file) {
    if (!thread_.joinable() || file.folder != Folder::documents) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !isBusyWith(file.name); });
}

void DocumentWriter::forget(const File& file) {
    if (!thread_.joinable() || file.folder != Folder::documents) return;
    std::unique_lock lock(mutex_);
    // Erased before the wait, so that the thread cannot pick it up meanwhile.
    queued_.erase(file.name);
    changed_.wait(lock, [&] { return writing_ != file.name; });
}

void DocumentWriter::finish() {
    if (!thread_.joinable()) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queued_.empty() && !writing_; });
}

void DocumentWriter::writeQueued(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while something is queued, so the loop ends
    // only on an empty queue.
    while (changed_.wait(lock, stop, [&] { return !queued_.empty(); })) {
        auto next = queued_.extract(queued_.begin());
        // Set under the same lock as the extraction, so that a waiting caller finds the name
        // either queued or being written until the write is done.
        writing_ = next.key();
        // The disk is slow, and replaceSoon needs this mutex.
        lock.unlock();
        if (!store_.replace({next.key(), Folder::documents}, next.mapped())) {
            std::fprintf(stderr, "Could not save %s\n", next.key().c_str());
        }
        lock.lock();
        writing_.reset();
        changed_.notify_all();
    }
}

}  // namespace engine
