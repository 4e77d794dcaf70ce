// The two folders that the game sees: the resources that ship with it, and the documents that it writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Folder { resources, documents };

struct File {
    File(std::string fileName, Folder where = Folder::resources) : name(std::move(fileName)), folder(where) {}
    File(const char* fileName, Folder where = Folder::resources) : name(fileName), folder(where) {}

    std::string name;  // relative to the folder; a name that would lead out of it names no file
    Folder folder;
};

struct FileContents {
    File file;
    std::string contents;
};

[[nodiscard]] std::optional<std::string> readFile(const File& file);
[[nodiscard]] bool fileExists(const File& file);

// Goes through a temporary file, sync and rename, so that the file is always wholly old or wholly new.
[[nodiscard]] bool replaceFile(const File& file, std::string_view contents);
// The same for a document, made on a thread of its own where the engine has one, so that the frame does
// not wait for the disk. A failure is named on standard error. Reading the file afterwards finds these
// contents, and a suspend or an exit waits until they are on the disk.
void replaceFileSoon(const File& file, std::string contents);
// Replaces them all or none, as far as the disk allows: every one is written and synced beside its file
// before the first takes its place.
[[nodiscard]] bool replaceFiles(const std::vector<FileContents>& files);

void removeFile(const File& file);

}  // namespace engine
