// Puts the server together from the operator's options and runs it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace server {

// docs/server.md explains each. What is empty was not given.
struct Options {
    std::filesystem::path data;
    std::string listen;
    std::filesystem::path settings;
    std::filesystem::path certificate;
    std::filesystem::path key;
    std::string publicHost;
    unsigned requestSeconds = 20;
    int newRowsPerHour = 20;
    unsigned connections = 0;
    // For tests only: a smaller limit on the bytes of unfinished requests; 0 keeps the usual one.
    std::size_t unfinishedRequestBytes = 0;

    std::string database;
    std::filesystem::path databasePasswordFile;
    std::filesystem::path databaseCa;

    std::string smtp;
    std::filesystem::path smtpPasswordFile;
    std::string mailFrom;

    std::filesystem::path places;
};

// Prints "listening on HOST:PORT" when it is ready, and returns after SIGTERM or SIGINT. Throws when the
// server cannot start. No other thread may be running yet.
void serve(const Options& options);

}  // namespace server
