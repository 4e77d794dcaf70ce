// `sarelune-drive`: reads one command a line, and answers each with one flushed line.
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) {
    try {
        const app::CommandLine options = app::parseCommandLine(app::Program::driver, argc, argv);
        if (options.exitCode) return *options.exitCode;

        drive::Driver driver({.game = options.game, .seed = options.seed, .date = options.date});
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive::runCommand(driver, line) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
