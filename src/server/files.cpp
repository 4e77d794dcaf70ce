/*
 * Reads a file whole, and writes one as a draft that is renamed over the target once it is
 * complete.
 */
#include "server/files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace server {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void writePrivateFile(const std::filesystem::path& path, std::string_view content) {
    // In the target's own folder, because a rename cannot cross file systems.
    std::string draft = path.parent_path() / ".draft-XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) throw std::runtime_error("cannot write in " + path.parent_path().string());

    // A short write counts as a failure, and the data reaches the disk before the rename makes it
    // visible.
    const bool written =
        write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    if (close(file) != 0 || !written) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

}  // namespace server
