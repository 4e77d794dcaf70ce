/*
 * Turns a folder and a name into a path and does the disk work on it. A replacement goes through
 * writeBeside, which leaves a finished temporary file, and then takePlace, which renames it over
 * the old one, so a reader sees either the old contents or the new. Both steps ask writeFault
 * first, if it is set, whether to fail.
 */
#include "engine/storage/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

// One write may take fewer bytes than it was given, so the rest is offered again. An interrupted
// call is repeated; a result of zero counts as failure, which keeps the loop from spinning.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<fs::path> FileStore::pathOf(const File& file) const {
    const fs::path& folder = file.folder == Folder::resources ? resources : documents;
    const fs::path name = file.name;
    // Compared part by part: "a/../b" is refused although it stays inside, while "a..b" is an
    // ordinary name.
    const bool leadsOut = name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end();
    // With an empty folder the name would be looked up from the working directory, and a zero
    // character would cut the path short in the system calls.
    if (folder.empty() || name.empty() || leadsOut || file.name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return folder / name;
}

bool FileStore::exists(const File& file) const {
    const auto path = pathOf(file);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> FileStore::read(const File& file) const {
    const auto path = pathOf(file);
    if (!path) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) return std::nullopt;

    std::string contents(size, '\0');
    std::ifstream stream(*path, std::ios::binary);
    // An empty file gives an empty string, not nothing. A file that has shrunk since its size was
    // taken fails here.
    if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

// Written, synced and closed beside the file, under a name of its own, so that two games on one folder
// never write into the same temporary file. Gives that name.
std::optional<std::string> FileStore::writeBeside(const File& file, std::string_view contents) const {
    const auto path = pathOf(file);
    if (!path || file.folder != Folder::documents) return std::nullopt;
    const auto may = [&](WriteStep step) { return !writeFault || !writeFault(step, file.name); };

    std::error_code error;
    fs::create_directories(path->parent_path(), error);
    // In the same folder, because a rename cannot cross file systems. mkostemp writes the real
    // name over the six letters.
    std::string temporary = path->string() + ".XXXXXX";
    const int descriptor = may(WriteStep::open) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (descriptor < 0) return std::nullopt;

    // Synced before the rename, or a power cut could leave the file's name on contents that had
    // not reached the disk.
    const bool stored = may(WriteStep::write) && writeAll(descriptor, contents) && may(WriteStep::sync) &&
                        ::fsync(descriptor) == 0;
    // The descriptor is closed before the fault is asked for, so a simulated failure does not leak
    // it.
    const bool closed = ::close(descriptor) == 0 && may(WriteStep::close);
    if (stored && closed) return temporary;
    ::unlink(temporary.c_str());
    return std::nullopt;
}

bool FileStore::takePlace(const std::string& temporary, const File& file) const {
    const bool may = !writeFault || !writeFault(WriteStep::rename, file.name);
    // The path is not checked here: call this only after writeBeside has succeeded for the same
    // file.
    return may && ::rename(temporary.c_str(), pathOf(file)->c_str()) == 0;
}

bool FileStore::replace(const File& file, std::string_view contents) const {
    const auto temporary = writeBeside(file, contents);
    if (!temporary) return false;
    if (takePlace(*temporary, file)) return true;
    ::unlink(temporary->c_str());
    return false;
}

bool FileStore::replaceAll(const std::vector<FileContents>& files) const {
    std::vector<std::string> temporaries;
    const auto removeTemporariesFrom = [&temporaries](std::size_t first) {
        for (std::size_t each = first; each < temporaries.size(); ++each) ::unlink(temporaries[each].c_str());
    };
    // No file is renamed until every temporary is written, so a full disk is found while the old
    // files are still in place.
    for (const auto& [file, contents] : files) {
        auto temporary = writeBeside(file, contents);
        if (!temporary) {
            removeTemporariesFrom(0);
            return false;
        }
        temporaries.push_back(std::move(*temporary));
    }

    std::vector<std::optional<std::string>> before;
    // Read before the first rename, which would destroy what a rollback needs.
    for (const FileContents& each : files) before.push_back(read(each.file));
    for (std::size_t renamed = 0; renamed < files.size(); ++renamed) {
        if (takePlace(temporaries[renamed], files[renamed].file)) continue;
        // If the third of three renames fails, `renamed` is 2: the temporaries from index 2 on are
        // deleted, and files 0 and 1, whose temporaries have already moved into place, are put
        // back.
        removeTemporariesFrom(renamed);
        for (std::size_t each = 0; each < renamed; ++each) {
            if (!before[each]) {
                remove(files[each].file);
            } else if (!replace(files[each].file, *before[each])) {
                std::fprintf(stderr, "Could not put back %s\n", files[each].file.name.c_str());
            }
        }
        return false;
    }
    return true;
}

void FileStore::remove(const File& file) const {
    const auto path = pathOf(file);
    if (path && file.folder == Folder::documents) ::unlink(path->c_str());
}

}  // namespace engine
