/*
 * Joins the current engine's file store and its document writer. Reading, testing and replacing at
 * once first wait for the file's queued write, since otherwise they would see old contents or be
 * overwritten by it later.
 */
#include "engine/files.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

const FileStore& store() { return Engine::current().setup.files; }
DocumentWriter& writer() { return Engine::current().documents; }

}  // namespace

std::optional<std::string> readFile(const File& file) {
    writer().settle(file);
    return store().read(file);
}

bool fileExists(const File& file) {
    writer().settle(file);
    return store().exists(file);
}

bool replaceFile(const File& file, std::string_view contents) {
    writer().settle(file);
    return store().replace(file, contents);
}

bool replaceFiles(const std::vector<FileContents>& files) {
    for (const FileContents& each : files) writer().settle(each.file);
    return store().replaceAll(files);
}

void replaceFileSoon(const File& file, std::string contents) {
    writer().replaceSoon(file, std::move(contents));
}

void removeFile(const File& file) {
    // A write still queued would create the file again after its removal.
    writer().forget(file);
    store().remove(file);
}

}  // namespace engine
