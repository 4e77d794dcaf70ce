#include "engine/files.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

const FileStore& store() { return Engine::current().setup.files; }

}  // namespace

std::optional<std::string> readFile(const File& file) { return store().read(file); }
bool fileExists(const File& file) { return store().exists(file); }
bool replaceFile(const File& file, std::string_view contents) { return store().replace(file, contents); }
void removeFile(const File& file) { store().remove(file); }

}  // namespace engine
