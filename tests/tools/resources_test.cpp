// The check that every resource which the game names is there and decodes.
#include <fmt/core.h>
#include <sndfile.h>

#include <regex>
#include <set>

#include "content/bible_markup.h"
#include "content/whole_file.h"
#include "engine/text/font.h"
#include "game/frame/bible.h"
#include "game/state/text.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path resourceFolder = SARELUNE_RESOURCES;

// The launched game supplies the names in V and the state in G from which the tests work.
class Resources : public GameTest {
protected:
    void SetUp() override { launch(); }
};

std::set<std::string> namesWrittenInTheSources() {
    // Matches a quoted path in an image, sound or font folder, or a bare quoted mp3 name. The
    // group leaves out the quotes. Braces do not match, so names built from a format string are
    // listed in composedNames() instead.
    const std::regex quotedName(R"re("((?:images\w*|sounds|fonts)/[\w/-]+\.\w+|\w+\.mp3)")re");
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SARELUNE_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& line : split(content::readWholeFile(entry), '\n')) {
            // Spares the slow regular expression the lines that cannot match.
            if (!contains(line, "\"")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), quotedName), end; match != end;
                 ++match) {
                const std::string name = (*match)[1];
                // A bare mp3 name is taken to lie in the sounds folder, so "bell.mp3" becomes
                // "sounds/bell.mp3".
                names.insert(contains(name, "/") ? name : "sounds/" + name);
            }
        }
    }
    return names;
}

// Builds the names that the search of the sources cannot find, because they are put together from
// parts. A new family of such names must be added here to be checked.
std::set<std::string> composedNames() {
    std::set<std::string> names{"images_title_specific/" + V.adFilename,
                                "images_title_specific/" + V.deviceShareFilename + ".txt"};
    for (int module = 1; module <= moduleCount; ++module) {
        const std::string name = lowerCase(V.questionModulesAvailable_names[module]);
        names.insert({"images/button2-" + name + ".png", "images_title_specific/wheeltext_" + name + ".png"});
        for (int badge = 1; badge <= 9; ++badge) {
            // Badges 1 to 3 come from "images", and 4 to 9 from "images_title_specific".
            names.insert(fmt::format("images{}/ach-{}.png", badge <= 3 ? "" : "_title_specific",
                                     V.allModules_filenamesSuffixes[module][badge]));
        }
    }
    for (const char* button :
         {"_musicon", "_musicoff", "_soundon", "_soundoff", "_brenmoorchat", "_moregames", "_nasb", "_kjv",
          "_web", "_tutorial", "_progress", "_fbshare", "_deviceshare", "_privacypolicy", "_deleteaccount",
          "-tradegoldforlives", "-connectforlives", "-freelivestomorrow", "-notnow"}) {
        names.insert(fmt::format("images/button{}.png", button));
    }
    for (int number = 1; number <= 4; ++number) names.insert(fmt::format("sounds/firework{}.mp3", number));
    // The numbers have at least two digits, so 7 gives "tobrin-07.mp3".
    for (int number = 1; number <= 91; ++number)
        names.insert(fmt::format("sounds/tobrin/tobrin-{:02}.mp3", number));
    return names;
}

bool isAudible(const fs::path& path) {
    // libsndfile wants this structure zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* const file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return false;
    std::vector<float> samples(info.frames * info.channels);
    // Cut to the number of samples that were really decoded, which may be less than the header
    // promised.
    samples.resize(sf_read_float(file, samples.data(), std::ssize(samples)));
    sf_close(file);
    // Samples are scaled to the range from -1 to 1. A file that opens but never rises above 0.02
    // counts as silent and fails.
    return std::ranges::any_of(samples, [](float sample) { return sample > 0.02F; });
}

bool coversQuotesAndAccents(const std::string& name) {
    const engine::Font font(engine::readFile(name).value_or(""), 0);
    // In a UTF-32 string each element is a whole character, so the font is asked for letters and
    // not for bytes.
    return std::ranges::all_of(std::u32string(U"‘’“”—æéèñöüç"),
                               [&](char32_t letter) { return font.has(letter); });
}

// The folder at the start of the name decides the check; whatever is neither a sound nor a font is
// treated as an image.
bool decodes(const std::string& name) {
    if (name.starts_with("sounds/")) return isAudible(resourceFolder / name);
    if (name.starts_with("fonts/")) return coversQuotesAndAccents(name);
    return imageSize(name).has_value();
}

TEST_F(Resources, EveryNamedFileIsThereAndDecodes) {
    std::set<std::string> names = namesWrittenInTheSources();
    // If the pattern stopped matching, the loop below would pass with hardly a name to check.
    EXPECT_GT(names.size(), 70U) << "the search of the sources finds too little";
    names.merge(composedNames());
    for (const std::string& name : names)
        EXPECT_TRUE(decodes(name)) << name << " is missing or does not decode";
}

TEST_F(Resources, BothBiblesAreWholeAndClean) {
    for (const auto& [translation, verseCount] : {std::pair("KJV", 31102), {"WEB", 31095}}) {
        std::string text;
        // The books are joined into one text, so the counts below are for the whole Bible. A book
        // that cannot be read makes value() throw.
        for (int book = 1; book <= bookCount; ++book)
            text += readFile(bibleBookFile(translation, book)).value();
        // Each verse brings one opening brace and one line end, so both counts must equal the
        // number of verses.
        EXPECT_EQ(std::ranges::count(text, '{'), verseCount);
        EXPECT_EQ(std::ranges::count(text, '\n'), verseCount);
        // Remains of markup, doubled or misplaced blanks and stray words, none of which may reach
        // the player.
        for (const char* dirt : {"<", "&", "¶", "\\", "  ", " ,", "} ", " \n", "bold ly", "Glossary"}) {
            EXPECT_FALSE(contains(text, dirt)) << translation << " holds \"" << dirt << '"';
        }
    }
}

TEST_F(Resources, TheWorldEnglishBibleStandsInForTheNasbUnderItsOwnName) {
    // The setting keeps the value "NASB", while the reference shown to the player and the words
    // loaded are those of the WEB.
    EXPECT_EQ(G.translation, "NASB");
    EXPECT_EQ(gameVerseReference(), "Romans 12:1-2 (WEB)");
    EXPECT_THAT(loadAndGetBibleVerses(43, "3:16")[1], testing::HasSubstr("his only born Son, that"));
    G.translation = "KJV";
    EXPECT_THAT(gameVerse(), testing::StartsWith("     1  I beseech you"));
    // A reference without numbers gives exactly one line, which starts with "ERROR"; expectations
    // on loaded verses rely on that form.
    EXPECT_THAT(loadAndGetBibleVerses(43, "three").items(),
                testing::ElementsAre(testing::StartsWith("ERROR")));
}

TEST(BibleMarkup, AVerseComesOutAsOneCleanLine) {
    // Notes and titles go with their contents, while words inside other tags stay. Line breaks and
    // the gap left by a note shrink to one blank, and none is left before a full stop. A verse
    // that is nothing but a note comes out empty.
    for (const auto& [markup, verse] :
         {std::pair(R"(<w a="1">God</w><note><reference>2:4</reference>Hebrew</note>made<note>x</note>.)",
                    "God made."),
          {"<title>A Psalm.</title>\n<l/>¶ One;<l/><l/>two <transChange>are</transChange>.", "One; two are."},
          {R"(<w>Lord</w>’s day. <div eID="1" type="book"/> Glossary)", "Lord’s day."},
          {"<note>Some manuscripts add</note>", ""}}) {
        EXPECT_EQ(content::plainVerse(markup), verse);
    }
}

}  // namespace
}  // namespace game
