#include "server_bench/population.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "server/rankings.h"

namespace bench {
namespace {

constexpr int rowsPerInsert = 200;

std::uint64_t scrambled(std::uint64_t number) {
    number = (number + 1) * 0x9E3779B97F4A7C15;
    number = (number ^ (number >> 30)) * 0xBF58476D1CE4E5B9;
    return number ^ (number >> 31);
}

server::PlayerId numberOf(int player) {
    return static_cast<server::PlayerId>(100'000'000'000'000'000 +
                                         scrambled(player) % 900'000'000'000'000'000);
}

std::string nickNameOf(int player) { return fmt::format("Player {}", player); }

// `rowOf` gives the texts of one row.
template <typename Item>
void insertAll(server::Connection& database, std::string_view into, const std::vector<Item>& items,
               auto rowOf) {
    for (std::size_t first = 0; first < items.size(); first += rowsPerInsert) {
        std::vector<std::string> texts;
        std::vector<std::string> placeholders;
        for (std::size_t index = first; index < std::min(first + rowsPerInsert, items.size()); ++index) {
            const std::vector<std::string> row = rowOf(items[index]);
            texts.insert(texts.end(), row.begin(), row.end());
            placeholders.push_back(fmt::format("({})", fmt::join(std::string(row.size(), '?'), ",")));
        }
        database.run(fmt::format("INSERT INTO {} VALUES {}", into, fmt::join(placeholders, ",")),
                     server::Parameters(texts.begin(), texts.end()));
    }
}

struct Entry {
    std::string key;
    int player;
    server::Standing standing;
};

std::vector<Entry> standingsInKeyOrder(const std::vector<int>& players) {
    std::vector<Entry> entries;
    for (const int player : players) {
        const support::sample::Record record = recordOf(player);
        for (const auto& [module, level, accuracy] : record.modules) {
            const server::Standing standing{module, level, std::llround(accuracy * 10), record.score};
            entries.push_back({sortKey(numberOf(player), standing), player, standing});
        }
    }
    std::ranges::sort(entries, {}, &Entry::key);
    return entries;
}

}  // namespace

std::string idOf(int player) { return std::to_string(numberOf(player)); }

support::sample::Record recordOf(int player) {
    const std::uint64_t bits = scrambled(scrambled(player));
    const auto below = [&](int limit, int shift) { return static_cast<int>((bits >> shift) % limit); };
    return {.score = 1 + below(100'000, 0),
            .modules = {{1, 1 + below(50, 20), static_cast<double>(below(101, 30))},
                        {2 + below(6, 40), 1 + below(20, 44), static_cast<double>(below(101, 52))}},
            .size = recordBytes};
}

void addPlayers(server::Connection& database, int count) {
    std::vector<int> players;
    for (int player = 0; player < count; ++player) players.push_back(player);
    std::ranges::sort(players, {}, numberOf);

    if (database.dialect() == server::Dialect::sqlite) {
        // For this connection only: nothing is lost if the filling is interrupted.
        for (const char* pragma : {"journal_mode = OFF", "synchronous = OFF", "cache_size = -200000"}) {
            database.run(fmt::format("PRAGMA {}", pragma));
        }
    }
    const std::string record = jsonOf(recordOf(0));
    const std::string place = "Springfield, Oregon";
    insertAll(database, "players (id, deviceID, nickName, cityAndState, gValues)", players, [&](int player) {
        return std::vector<std::string>{idOf(player), "device-" + idOf(player), nickNameOf(player), place,
                                        record};
    });
    insertAll(database, "standings (sortKey, id, level, accuracy, score, nickName, cityAndState)",
              standingsInKeyOrder(players), [&](const Entry& entry) {
                  const auto& [module, level, accuracyInTenths, score] = entry.standing;
                  return std::vector<std::string>{entry.key,
                                                  idOf(entry.player),
                                                  std::to_string(level),
                                                  std::to_string(accuracyInTenths / 10),
                                                  std::to_string(score),
                                                  nickNameOf(entry.player),
                                                  place};
              });
}

}  // namespace bench
