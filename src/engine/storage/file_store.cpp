#include "engine/storage/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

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
    const bool leadsOut = name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end();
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
    if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool FileStore::replace(const File& file, std::string_view contents) const {
    const auto path = pathOf(file);
    if (!path || file.folder != Folder::documents) return false;
    const auto may = [&](WriteStep step) { return !writeFault || !writeFault(step, file.name); };

    std::error_code error;
    fs::create_directories(path->parent_path(), error);
    // A name of its own, so that two games on one folder never write into the same temporary file.
    std::string temporary = path->string() + ".XXXXXX";
    const int descriptor = may(WriteStep::open) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (descriptor < 0) return false;

    const bool stored = may(WriteStep::write) && writeAll(descriptor, contents) && may(WriteStep::sync) &&
                        ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0 && may(WriteStep::close);
    if (stored && closed && may(WriteStep::rename) && ::rename(temporary.c_str(), path->c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

void FileStore::remove(const File& file) const {
    const auto path = pathOf(file);
    if (path && file.folder == Folder::documents) ::unlink(path->c_str());
}

}  // namespace engine
