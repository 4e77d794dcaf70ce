// What a player gives to connect: the five entries of the e-mail form, and the names that a provider
// supplies.
#pragma once

#include <optional>
#include <string>

#include "game/state/savedgame.h"

namespace game {

// In the order asked, numbered as their labels in V.inquiryEmailList.
enum FormEntry { firstNameEntry = 1, lastNameEntry, nicknameEntry, emailEntry, confirmationEntry };

std::string& storedEntry(SavedRecord& record, FormEntry entry);
// Without blanks around it; an address also in lower case.
std::string tidyEntry(FormEntry entry, const std::string& typed);
// What to tell the player when a tidied entry cannot be accepted.
std::optional<std::string> refusalOf(FormEntry entry, const std::string& text);

// Whether the record holds all that an e-mail registration needs.
bool checkRegistrationFieldsAtStart(const SavedRecord& record);

struct PlayerName {
    std::string first;
    std::string last;

    // "Ann L" for Ann Lee.
    std::string nickname() const;
};

// The first and the last word. A single word is a first name.
PlayerName splitName(const std::string& fullName);

}  // namespace game
