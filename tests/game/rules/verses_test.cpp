/*
 * Checks how a Bible reference is parsed and its lines are found in a book's text, and how the
 * table of contents is numbered.
 */
#include "game/rules/verses.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Verses, EachFormOfReferenceGivesItsLines) {
    // 11:1 and 1:11 stand first because a loose search for 1:1 would hit them; the last verse has
    // no line end.
    const std::string book = "{11:1}k\n{1:11}j\n{1:1}a\n{1:2}b\n{1:3}c\n{2:1}d\n{3:1}e\n{3:2}last";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {" 1:1", {"1  a"}},
        {"1:3-4", {"3  c", "4  ERROR filename:f.txt, chapter:1, verse:4"}},
        {"1:3-3:1", {"3  c", "1  d", "1  e"}},
        {"1:9-2:1", {"1  d"}},
        {"1:1-1:2", {"1  a", "2  b"}},
        {"3:2", {"2  last"}},
        {"1:3-1", {}},
    };
    for (const auto& [reference, lines] : cases) {
        EXPECT_EQ(verseLines(book, "f.txt", parseVerseReference(reference).value()).items(), lines)
            << reference;
    }
    for (const char* malformed : {"", "3", "3:", "a:1", "1:2-", "1:2-3-4", "1:1-999999999", "1:2:3"}) {
        EXPECT_FALSE(parseVerseReference(malformed)) << malformed;
    }
}

TEST(Verses, TheContentsNumberEachTestament) {
    const auto lines = contentsTable();
    ASSERT_EQ(lines.size(), 67);
    EXPECT_EQ(lines[2], "01 01    Genesis");
    EXPECT_EQ(lines[41], "40   01  Matthew");
}

}  // namespace
}  // namespace game
