// What the tests that try to break the game share: how long they run, a seeded source of damaged input,
// and the game server in this process, for a network that answers as the real one does.
//
// CI runs each test briefly. SARELUNE_STRESS=N runs N times as many cases and steps, and
// SARELUNE_STRESS_SEED=S starts from another seed; a failure names the seed and the case that repeat it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/reply.h"

namespace stress {

// The count for a short run, times SARELUNE_STRESS.
int scaled(int shortRunCount);
unsigned firstSeed();

// Makes damaged copies of good samples: bytes flipped, put in, taken out or repeated, pieces of two samples
// joined, the end cut off, and tokens of JSON, SQL and the question files put in where they break most.
class Mutator {
public:
    explicit Mutator(unsigned seed) : dice_(seed) {}

    std::string mutate(const std::vector<std::string>& samples);
    // A number below the bound.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : dice_() % bound; }
    bool oneIn(unsigned chances) { return dice_() % chances == 0; }

private:
    void damageOnce(std::string& text, const std::vector<std::string>& samples);

    std::mt19937 dice_;
};

// Runs `check` on `count` damaged copies of the samples, and on the samples themselves first. A failure,
// and under the sanitizers a crash, shows the seed, the case and the input.
void fuzz(const std::vector<std::string>& samples, int count,
          const std::function<void(std::string_view)>& check);

// The game server's scripts on a database of their own, answering a request's URL as the server would.
class LocalServer {
public:
    LocalServer();
    ~LocalServer();

    // The body, or nothing where the server would answer with an error status.
    std::optional<std::string> answer(const std::string& url, const std::string& callerAddress = "127.0.0.1");
    // As the game sends a statement; nothing when the reply is not one.
    std::optional<protocol::Reply> send(std::string_view statement);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The query's parameters of a URL, decoded.
std::string parameterOf(const std::string& url, std::string_view name);
std::string pathOf(const std::string& url);

}  // namespace stress
