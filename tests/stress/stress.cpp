/*
 * Feeds damaged input to checks and answers the game's requests inside the test's own process.
 * fuzz() runs a check on the samples, then on what a Mutator makes of them, and notes the current
 * case in two globals, from which a sanitizer's death callback can still report it. LocalServer
 * takes a URL apart with pathOf and parameterOf and hands the parts to the server's scripts by a
 * plain call. Length and seed come from the environment; one seed with the same samples gives the
 * same inputs in the same order.
 */
#include "stress/stress.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "protocol/request.h"
#include "server/locator.h"
#include "server/mailer.h"
#include "server/scripts.h"
#include "server/settings.h"
#include "server/storage/schema.h"
#include "support/child_process.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace stress {
namespace {

int numberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    // An unset or empty variable gives the default. Text that is no number gives 0 from atoi:
    // scaled() lifts that to 1, while firstSeed() takes it as seed 0.
    return text && *text ? std::atoi(text) : otherwise;
}

// Where the JSON of a record, the statements, the question file and the verse references break.
constexpr std::array<std::string_view, 44> tokens = {"\"",          "\\",         "{",
                                                     "}",           "[",          "]",
                                                     ",",           ":",          "null",
                                                     "true",        "-1",         "1e308",
                                                     "-0",          "0.5",        "1e999",
                                                     "NaN",         "2147483648", "-2147483649",
                                                     "\\u0000",     "\\ud800",    "\t",
                                                     "\n",          "\r",         "\r\n",
                                                     "'",           "''",         ";",
                                                     "--",          "/*",         "%",
                                                     "%00",         "-",          "4:",
                                                     "99999999999", ":-",         "\xff",
                                                     "\xc3",        "\xe2\x80",   "\xf0\x9f\x98\x80",
                                                     "NULL",        " AND ",      " = ",
                                                     "()",          "0x1F"};

std::string printable(std::string_view text) {
    constexpr std::size_t longest = 4000;
    std::string shown;
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        // Doubling the backslash keeps two inputs apart: the four characters \xff show as \\xff,
        // the single byte 0xff as \xff.
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            shown += fmt::format("\\x{:02x}", byte);
        }
    }
    if (text.size() > longest) shown += fmt::format("... ({} bytes)", text.size());
    return shown;
}

// What a crash under the sanitizers prints, since the test itself can say nothing then.
std::string currentCase;
std::string_view currentInput;

[[maybe_unused]] void tellCurrentCase() {
    std::fprintf(stderr, "\n%s, on the input \"%s\"\n", currentCase.c_str(), printable(currentInput).c_str());
}

std::string decoded(std::string_view encoded) {
    std::string text;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        const auto isHex = [&](std::size_t place) {
            return place < encoded.size() && std::isxdigit(static_cast<unsigned char>(encoded[place])) != 0;
        };
        // A percent sign without two hex digits after it stays as it is: "%41+%4" becomes "A %4".
        if (encoded[at] == '%' && isHex(at + 1) && isHex(at + 2)) {
            text += static_cast<char>(std::stoi(std::string(encoded.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            text += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    return text;
}

}  // namespace

int scaled(int shortRunCount) {
    return shortRunCount * std::max(1, numberFromEnvironment("SARELUNE_STRESS", 1));
}

unsigned firstSeed() { return static_cast<unsigned>(numberFromEnvironment("SARELUNE_STRESS_SEED", 1)); }

void Mutator::damageOnce(std::string& text, const std::vector<std::string>& samples) {
    // May equal the size, so that insertions also land at the end; erase and substr accept that
    // position too. Six of the eight draws below have a damage of their own, and the other two put
    // in a token.
    const std::size_t at = below(text.size() + 1);
    switch (below(8)) {
        case 0:
            if (!text.empty()) text[below(text.size())] ^= static_cast<char>(1U << below(8));
            break;
        case 1: text.insert(at, 1, static_cast<char>(below(256))); break;
        case 2: text.erase(at, 1 + below(8)); break;
        case 3: {
            const std::size_t length = 1 + below(16);
            // substr copies the piece before insert moves the text. "abcd" with `at` 1 and length
            // 2 becomes "abcbcd"; near the end the piece is just shorter.
            text.insert(at, text.substr(at, length));
            break;
        }
        case 4: {
            const std::string& other = samples[below(samples.size())];
            const std::size_t from = below(other.size() + 1);
            text = text.substr(0, at) + other.substr(from, below(other.size() - from + 1));
            break;
        }
        case 5: text.resize(at); break;
        default: {
            const std::string_view token = tokens[below(tokens.size())];
            if (oneIn(2) && at < text.size()) text.erase(at, 1 + below(4));
            text.insert(std::min(at, text.size()), token);
        }
    }
}

std::string Mutator::mutate(const std::vector<std::string>& samples) {
    // Needs at least one sample: below(0) is 0, which would index an empty vector.
    std::string text = samples[below(samples.size())];
    // On average three copies in four take 1 to 3 damages and the fourth 1 to 16, a count drawn
    // once, before the first. Damages add up and may undo one another, so a copy can equal its
    // sample.
    for (std::size_t damages = 1 + below(oneIn(4) ? 16 : 3); damages > 0; --damages)
        damageOnce(text, samples);
    return text;
}

void fuzz(const std::vector<std::string>& samples, int count,
          const std::function<void(std::string_view)>& check) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellCurrentCase);
#endif
    const unsigned seed = firstSeed();
    Mutator mutator(seed);
    const std::size_t total = samples.size() + static_cast<std::size_t>(count);
    for (std::size_t number = 0; number < total; ++number) {
        // The samples use up no dice. The later cases share one generator, so a case comes out the
        // same only when those before it run too, from the same seed and samples.
        const std::string input = number < samples.size() ? samples[number] : mutator.mutate(samples);
        currentCase = fmt::format("SARELUNE_STRESS_SEED={}, case {}", seed, number);
        currentInput = input;
        SCOPED_TRACE(currentCase + ", on \"" + printable(input) + "\"");
        try {
            check(input);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "threw " << error.what();
        }
        if (testing::Test::HasFailure()) break;
    }
    // The input it viewed went out of scope with the loop, and a crash later in this process must
    // not read it.
    currentInput = {};
}

// The server as serve() puts it together, on SQLite, without a place database, with mail to a folder, and
// with as many new rows as its callers make.
struct LocalServer::Parts {
    // Members are built in this order and destroyed in reverse, and the later ones lean on the
    // earlier: the folder must be there before the database file and the mail, and is removed only
    // after their users are gone.
    support::WorkFolder folder;
    server::Database::Connect connect = [file = folder.path() / "sarelune.db"] {
        return server::connectToSqlite(file);
    };
    // The comma operator lets upgradeSchema run as a member's initializer, between connect and
    // database; the bool itself carries nothing.
    bool upgraded = (server::upgradeSchema(*connect()), true);  // before the rankings read the standings
    server::Database database{connect, 1};
    server::Locator locator{""};
    std::unique_ptr<server::Mailer> mailer = server::mailToFolder(folder.path() / "mail");
    server::Scripts scripts{server::loadSettings(SARELUNE_SETTINGS_FILE),
                            database,
                            locator,
                            *mailer,
                            {"no-reply@example.com", "localhost"},
                            /*newRowsPerHour=*/1'000'000};
};

LocalServer::LocalServer() : parts_(std::make_unique<Parts>()) {}
// Defined here, where Parts is complete, because the unique_ptr has to delete one.
LocalServer::~LocalServer() = default;

std::optional<std::string> LocalServer::answer(const std::string& url, const std::string& callerAddress) {
    const std::string path = pathOf(url);
    std::map<std::string, std::string, std::less<>> parameters;
    for (const char* name : {"q", "checksum", "token"}) parameters[name] = parameterOf(url, name);
    // The callback returns views into `parameters`, so that map must outlive the call to answer().
    // A parameter that the URL lacks and one that is empty both come out empty.
    const server::Request request{.path = path,
                                  .callerAddress = callerAddress,
                                  .parameter = [&](std::string_view name) -> std::string_view {
                                      const auto found = parameters.find(name);
                                      return found == parameters.end() ? std::string_view() : found->second;
                                  }};
    server::Response response = parts_->scripts.answer(request);
    if (response.status != 200) return std::nullopt;
    return std::move(response.body);
}

std::optional<protocol::Reply> LocalServer::send(std::string_view statement) {
    const std::string url =
        protocol::requestUrl(protocol::scriptAddress("localhost", protocol::accessDatabasePath), statement,
                             server::loadSettings(SARELUNE_SETTINGS_FILE).lengthCheckMultiplier);
    return protocol::decodeReply(answer(url).value_or(""));
}

std::string pathOf(const std::string& url) {
    const std::size_t host = url.find("://");
    const std::size_t start = url.find('/', host == std::string::npos ? 0 : host + 3);
    if (start == std::string::npos) return "/";
    return url.substr(start, url.find('?', start) - start);
}

std::string parameterOf(const std::string& url, std::string_view name) {
    const std::size_t query = url.find('?');
    if (query == std::string::npos) return "";
    for (std::size_t at = query + 1; at <= url.size();) {
        const std::size_t end = std::min(url.find('&', at), url.size());
        const std::string_view pair = std::string_view(url).substr(at, end - at);
        const std::size_t equals = pair.find('=');
        // The pair is split before it is decoded, so an encoded %26 or %3D stays part of the
        // value. The first match wins: "?q=1&q=2" gives "1" for q.
        if (decoded(pair.substr(0, equals)) == name) {
            return equals == std::string_view::npos ? "" : decoded(pair.substr(equals + 1));
        }
        at = end + 1;
    }
    return "";
}

}  // namespace stress
