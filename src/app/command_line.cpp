/*
 * Turns a program's arguments into a CommandLine. The parser gets groups of options, as many as
 * the program is entitled to, and each option is bound to the field it fills, so parsing itself
 * does the writing. Sizes and dates pass through functions that throw a CLI::ValidationError on
 * bad text. Like the parser's own errors, these are caught in parseCommandLine(), which prints the
 * message and records an exit code, so a caller must look at exitCode before it uses the rest.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <regex>

namespace app {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

// The pattern has to match the whole text, so signs, blanks and fractions are refused. Either side
// may be the longer one: 800x450 passes, while 99x800 fails on its shorter side and 450x9000 on
// its longer.
engine::Size parseSize(const std::string& text) {
    if (std::smatch parts; std::regex_match(text, parts, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        const engine::Size size{std::stod(parts[1]), std::stod(parts[2])};
        // std::minmax returns references to its arguments, so it must be given the members of
        // size, which outlive them, and not temporaries.
        const auto [shorter, longer] = std::minmax(size.width, size.height);
        if (shorter >= shortestSide && longer <= longestSide) return size;
    }
    throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(shortestSide) + " to " +
                                             std::to_string(longestSide));
}

engine::LocalTime parseDate(const std::string& text) {
    if (std::smatch parts; std::regex_match(text, parts, std::regex(R"((\d{4})-(\d\d)-(\d\d))"))) {
        const engine::LocalTime date{std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3]), 12, 0};
        // The pattern alone would let 2023-02-29 or a month 13 through; ok() knows the lengths of
        // the months and the leap years.
        if ((std::chrono::year(date.year) / date.month / date.day).ok()) return date;
    }
    throw CLI::ValidationError("--date", "expected a date as YYYY-MM-DD");
}

// The parser keeps references into options and writes through them during parse(), after this
// function has returned, so the object must stay in place until then.
void addGameOptions(CLI::App& parser, GameOptions& options) {
    parser.add_option("--device", options.device, "The device to pose as")
        ->check(CLI::IsMember({"simulator", "ios", "android"}))
        ->capture_default_str();
    // The callback runs only when the option is given; otherwise size stays empty and
    // engineSetupFor() keeps the default screen.
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The size of the screen")
        ->type_name("WxH");
    // The empty description keeps the range out of the help text; the check applies all the same.
    parser.add_option("--notch", options.notch, "The top inset of the safe area")
        ->check(CLI::Range(0, longestSide).description(""))
        ->type_name("N");
    parser.add_option("--device-id", options.deviceId, "In place of this machine's id")->type_name("ID");
    parser.add_option("--documents", options.documents, "Where the game is saved")->type_name("DIR");
    parser.add_option("--server", options.server, "In place of the server in the settings")
        ->type_name("HOST:PORT");
    parser.add_option("--ca", options.ca, "A certificate to trust")->type_name("FILE");
    parser.add_option("--settings", options.settings, "Read over resources/settings.json")->type_name("FILE");
}

// The switches are part of GameOptions, and launchFor() passes them on to the game. GameProcess
// reads the one for --self-play as well.
void addDeveloperOptions(CLI::App& parser, game::DeveloperSwitches& switches) {
    parser.add_flag("--import-questions", switches.saveQuestions, "Turn the import file into question files");
    parser.add_flag("--check-questions", switches.testAllQuestionsAutomatically, "Check every question");
    parser.add_flag("--self-play", switches.testAllQuestionsByPlayingThem, "Let the game play itself");
    parser.add_flag("--plenty", switches.increaseGoldAndLives, "With --self-play: plenty of gold and lives");
    parser.add_flag("--debug-log", switches.debugLog, "Print the debug log");
}

void addDriverOptions(CLI::App& parser, CommandLine& line) {
    parser.add_option("--seed", line.seed, "The seed of the random numbers")
        ->type_name("N")
        ->capture_default_str();
    parser
        .add_option_function<std::string>(
            "--date", [&](const std::string& text) { line.date = parseDate(text); }, "In place of today")
        ->type_name("YYYY-MM-DD");
}

}  // namespace

// The driver passes both conditions below, the developer build only the first and the game
// neither, so an option meant for another program is an unknown argument.
CommandLine parseCommandLine(Program program, int argc, const char* const* argv) {
    CommandLine line;
    CLI::App parser(program == Program::driver
                        ? "Runs Sarelune without a window, by commands on standard input."
                        : "Sarelune, a Bible trivia game.");
    parser.failure_message(CLI::FailureMessage::help);
    // Has to precede the options, which copy these defaults when they are added. A repeated option
    // then counts by its last value: --seed 1 --seed 2 gives 2.
    parser.option_defaults()->take_last();
    addGameOptions(parser, line.game);
    if (program != Program::game) addDeveloperOptions(parser, line.game.developer);
    if (program == Program::driver) addDriverOptions(parser, line);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too, with code 0. The library's other codes,
        // such as 105 for a failed validation, all become 2.
        line.exitCode = parser.exit(error) == 0 ? 0 : 2;
    }
    return line;
}

}  // namespace app
