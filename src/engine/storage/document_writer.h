// Replaces documents on a thread of its own, so that a frame never waits for the disk. A file is still
// replaced whole through a temporary file, sync and rename; of several writes queued for one file only the
// last is made. Whoever reads, tests, removes or replaces a document at once first waits for its queued
// write, so the game never sees an older copy than the one it last saved.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/file_store.h"

namespace engine {

class DocumentWriter {
public:
    // Without a thread of its own, every write is made at once, as the headless game and its tests want.
    DocumentWriter(const FileStore& store, bool inBackground);
    ~DocumentWriter();  // finishes what is queued
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    void replaceSoon(const File& file, std::string contents);
    // Returns once that document is on the disk as last queued, or is not queued at all.
    void settle(const File& file);
    // Drops the queued write of that document; a write already under way is finished first.
    void forget(const File& file);
    // Returns once everything queued is on the disk.
    void finish();

private:
    void writeQueued(std::stop_token stop);
    bool isBusyWith(const std::string& name) const;

    const FileStore& store_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::string, std::string> queued_;  // by file name, documents only
    std::optional<std::string> writing_;         // the name of the file under way
    std::jthread thread_;                        // last, so that it starts after the rest
};

}  // namespace engine
