/*
 * Checks the registration form at three points: each entry as it is typed, the whole stored
 * record, and the name split into its parts. A typed text goes through tidyEntry before refusalOf
 * judges it, so the rules see it without outer spaces.
 */
#include "game/rules/registration_entries.h"

#include <gtest/gtest.h>

#include "game/state/text.h"

namespace game {
namespace {

TEST(RegistrationEntries, AreRefusedByTheirOwnRule) {
    // The word list applies to nicknames alone and matches whole words in lower case, so "Cassie"
    // and "DAMN" pass. An email needs an at sign, a dot somewhere and no inner space. An empty
    // confirmation passes here because it is compared with the email only in the check of the
    // whole record.
    const struct {
        FormEntry entry;
        const char* typed;
        const char* refusal;  // a part of the message; null when accepted
    } cases[] = {
        {firstNameEntry, "   ", "First Name cannot be blank"},
        {lastNameEntry, "", "Last Name cannot be blank"},
        {lastNameEntry, "damn", nullptr},
        {nicknameEntry, " ", "Nickname cannot be blank"},
        {nicknameEntry, " Ann ", "at least 4"},
        {nicknameEntry, "Anna", nullptr},
        {nicknameEntry, "ass", "inappropriate"},
        {nicknameEntry, " damn ", "inappropriate"},
        {nicknameEntry, "DAMN", nullptr},
        {nicknameEntry, "Cassie", nullptr},
        {emailEntry, "ann@example", "valid Email"},
        {emailEntry, "ann.example", "valid Email"},
        {emailEntry, "ann lee@a.example", "valid Email"},
        {emailEntry, " ann.lee@example ", nullptr},
        {confirmationEntry, "", nullptr},
    };
    for (const auto& [entry, typed, expected] : cases) {
        const auto refusal = refusalOf(entry, tidyEntry(entry, typed));
        ASSERT_EQ(refusal.has_value(), expected != nullptr) << typed;
        // An accepted entry has no refusal, so the first half ends the test before the null text
        // could be used.
        EXPECT_TRUE(!refusal || contains(*refusal, expected)) << typed;
    }
}

TEST(RegistrationEntries, AreCompleteOnlyWhenEveryOneIsUsable) {
    SavedRecord complete;
    complete.firstName = "Ann";
    complete.lastName = "Lee";
    complete.nickName = "Anna";
    complete.email = complete.emailConfirmation = "ann@a.example";
    EXPECT_TRUE(checkRegistrationFieldsAtStart(complete));

    const std::pair<FormEntry, const char*> flaws[] = {{firstNameEntry, "none"},
                                                       {lastNameEntry, ""},
                                                       {nicknameEntry, "none"},
                                                       {nicknameEntry, "Ann"},
                                                       {confirmationEntry, "ann@b.example"}};
    // Each flaw goes into a fresh copy of a complete record, so it alone must cause the refusal.
    // The word "none" counts as not filled in.
    for (const auto& [entry, text] : flaws) {
        SavedRecord record = complete;
        storedEntry(record, entry) = text;
        EXPECT_FALSE(checkRegistrationFieldsAtStart(record)) << entry << " " << text;
    }
}

TEST(PlayerName, IsTheFirstAndTheLastWord) {
    // Middle names are dropped, and the nickname adds the first letter of the last name. "Ó" takes
    // two bytes in UTF-8, so cutting after one byte would break it.
    const char* cases[][4] = {{"Ann Mary Lee", "Ann", "Lee", "Ann L"},
                              {"Ann", "Ann", "", "Ann"},
                              {"Zoë Ólafsdóttir", "Zoë", "Ólafsdóttir", "Zoë Ó"}};
    for (const auto& [full, first, last, nickname] : cases) {
        const PlayerName name = splitName(full);
        EXPECT_EQ(name.first, first);
        EXPECT_EQ(name.last, last);
        EXPECT_EQ(name.nickname(), nickname);
    }
}

}  // namespace
}  // namespace game
