/*
 * Turns the command line into one server::Options and runs the server with it until serve()
 * returns. The defaults are set first, then describe() binds each option to its field by
 * reference, and only then does parsing write into the struct, so these steps must keep their
 * order. An exception that reaches the end of main becomes one line on stderr and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "server/serve.h"

namespace {

void describe(CLI::App& app, server::Options& options) {
    app.add_option("--data", options.data, "Folder for the SQLite file, the certificate and mails")
        ->required();
    app.add_option("--listen", options.listen, "HOST:PORT; port 0 picks a free one")->required();
    app.add_option("--settings", options.settings, "The game's settings.json")->capture_default_str();
    // Each of these two options needs the other, so a certificate without a key, or a key without
    // a certificate, is refused at parsing.
    CLI::Option* certificate = app.add_option("--cert", options.certificate, "Certificate chain (PEM)");
    certificate->needs(app.add_option("--key", options.key, "Its private key (PEM)")->needs(certificate));
    app.add_option("--public-host", options.publicHost, "HOST[:PORT] for the links in mails");
    app.add_option("--request-timeout", options.requestSeconds, "Seconds a connection has to bring a request")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    app.add_option("--connections", options.connections,
                   "Connections held at most; by default as many as the limit on open files allows")
        ->check(CLI::Range(1, 1'000'000));
    // Not for operators: lets a test reach the limit with a few connections.
    app.add_option("--unfinished-request-bytes", options.unfinishedRequestBytes)->group("");

    app.add_option("--new-rows-per-hour", options.newRowsPerHour,
                   "New player rows that one address may make in an hour")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();

    app.add_option("--database", options.database, "mysql://USER@HOST[:PORT]/DATABASE, in place of SQLite");
    app.add_option("--database-password-file", options.databasePasswordFile,
                   "Otherwise the password is $SARELUNE_DATABASE_PASSWORD");
    app.add_option("--database-ca", options.databaseCa, "Require TLS to the database, verified by this file");

    app.add_option("--smtp", options.smtp, "smtp[s]://[USER@]HOST[:PORT]; otherwise mails go to DATA/mail");
    app.add_option("--smtp-password-file", options.smtpPasswordFile,
                   "Otherwise the password is $SARELUNE_SMTP_PASSWORD");
    app.add_option("--mail-from", options.mailFrom, "The sender's address");

    app.add_option("--places", options.places, "MaxMind-format database for the location look-up");
}

}  // namespace

int main(int argc, char** argv) try {
    const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    // Found from the program's own place, not the working folder: /opt/game/bin/server gives
    // /opt/game/resources/settings.json. It must be set before describe(), where
    // capture_default_str() copies the current value into the help text.
    server::Options options{.settings = programFolder.parent_path() / "resources/settings.json"};
    CLI::App app("The game server of Sarelune", "sarelune-server");
    describe(app, options);
    // On --help or a bad option this macro returns from main with CLI11's own exit code, and
    // serve() is not reached.
    CLI11_PARSE(app, argc, argv);

    server::serve(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sarelune-server: " << error.what() << '\n';
    return 1;
}
