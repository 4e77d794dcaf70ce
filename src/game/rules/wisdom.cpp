/*
 * Times the wisdom break, decodes its list of passages and writes a passage as a citation. The
 * small predicates check the whole shape of an entry before decodeWisdomList reads it, so its
 * typed reads meet only integers, and each decoded passage has at least one verse. verseRangeText
 * depends on that last point.
 */
#include "game/rules/wisdom.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/state/books.h"
#include "game/state/json.h"

namespace game {
namespace {

bool isPair(const Json& value) { return value.is_array() && value.size() == 2; }

bool isVerse(const Json& value) {
    return isPair(value) && value[0].is_number_integer() && value[1].is_number_integer();
}

bool isBook(const Json& value) { return value.is_number_integer() && value >= 1 && value <= bookCount; }

bool isPassage(const Json& entry) {
    if (!isPair(entry) || !isBook(entry[0])) return false;
    const Json& verses = entry[1];
    // The check for empty is needed because all_of is true for an empty list.
    return verses.is_array() && !verses.empty() && std::all_of(verses.begin(), verses.end(), isVerse);
}

}  // namespace

bool wisdomBreakIsDue(int rightAnswers, int totalLevels) {
    // The factor is a little over a third, so that 3 answers give 1.00002 and truncate to 1, not
    // 0. The break is due at 6 to 8 right answers (2 levels), then at 15 to 17 (5 levels).
    const int levelsGained = static_cast<int>(rightAnswers * 0.33334);
    return totalLevels > 6 && levelsGained % 3 == 2;
}

List<WisdomPassage> decodeWisdomList(std::string_view json) {
    const Json entries = parseJson(json);
    // parseJson gives null for text that is not JSON, so this covers unreadable input as well as a
    // value of another type.
    if (!entries.is_array()) return {};

    List<WisdomPassage> passages;
    for (const Json& entry : entries) {
        if (!isPassage(entry)) continue;
        WisdomPassage passage{.book = entry[0].get<int>()};
        for (const Json& verse : entry[1])
            passage.verses.push_back({verse[0].get<int>(), verse[1].get<int>()});
        passages.add(std::move(passage));
    }
    return passages;
}

int nextWisdomEntry(int lastShown, int listLength) {
    constexpr int daysInLeapYear = 366;
    // With 400 entries, 365 leads to 366 and 366 back to 1; with 10 entries, 10 leads back to 1.
    // An empty list also gives 1, which is no valid position in it.
    return lastShown < std::min(daysInLeapYear, listLength) ? lastShown + 1 : 1;
}

std::string verseText(WisdomPassage::Verse verse) { return fmt::format("{}:{}", verse.chapter, verse.verse); }

// The passage must hold at least one verse, since front and back are read before the size is
// looked at.
std::string verseRangeText(const WisdomPassage& passage) {
    const WisdomPassage::Verse first = passage.verses.front();
    const WisdomPassage::Verse last = passage.verses.back();
    if (passage.verses.size() == 1) return verseText(first);
    return verseText(first) + "-" +
           (first.chapter == last.chapter ? std::to_string(last.verse) : verseText(last));
}

}  // namespace game
