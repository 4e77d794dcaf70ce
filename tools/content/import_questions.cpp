// sarelune-import FILE FOLDER: turns a module's question import file, such as JOHN_q-velmora.txt, into the
// question files that the game reads.
#include <fmt/core.h>

#include "engine/storage/file_store.h"
#include "game/state/gamevars.h"
#include "game/state/question_import.h"
#include "whole_file.h"

namespace {

std::string modulePrefixOf(const std::string& fileName) {
    const std::string ending = game::gameQuestionsTextFilename;
    if (!fileName.ends_with(ending)) throw std::runtime_error("the name must end in " + ending);
    return fileName.substr(0, fileName.size() - ending.size());
}

void importFile(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::string prefix = modulePrefixOf(file.filename());
    const auto questions = game::readQuestionImport(content::readWholeFile(file));
    for (const std::string& warning : game::unknownBookWarnings(file.filename(), questions))
        fmt::print(stderr, "{}\n", warning);
    std::vector<engine::FileContents> files;
    for (auto& [name, contents] : game::makeQuestionFiles(questions))
        files.push_back({{prefix + name, engine::Folder::documents}, std::move(contents)});
    // All or none, so that the game never reads a module whose files come from two imports.
    if (!engine::FileStore{.documents = folder}.replaceAll(files)) {
        throw std::runtime_error("cannot write the question files to " + folder.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: sarelune-import IMPORT_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        importFile(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
