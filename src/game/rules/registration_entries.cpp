/*
 * Tidies and checks what a player types to register, and splits a full name into first and last.
 * Text should pass through tidyEntry before refusalOf, whose blank checks look for an empty text
 * and would let mere spaces through. storedEntry gives the field where an entry belongs, and
 * checkRegistrationFieldsAtStart judges the stored fields together.
 */
#include "game/rules/registration_entries.h"

#include "game/state/program_tables.h"
#include "game/state/text.h"

namespace game {
namespace {

constexpr std::size_t shortestNickname = 4;

bool looksLikeAnAddress(const std::string& text) {
    return contains(text, "@") && contains(text, ".") && !contains(text, " ");
}

bool isGiven(const std::string& text) { return !text.empty() && text != "none"; }

}  // namespace

// The reference points into the record, so writing through it changes the record, and it lasts no
// longer than the record does.
std::string& storedEntry(SavedRecord& record, FormEntry entry) {
    if (entry == firstNameEntry) return record.firstName;
    if (entry == lastNameEntry) return record.lastName;
    if (entry == nicknameEntry) return record.nickName;
    return entry == emailEntry ? record.email : record.emailConfirmation;
}

std::string tidyEntry(FormEntry entry, const std::string& typed) {
    const std::string text = trimBlanks(typed);
    return entry == emailEntry || entry == confirmationEntry ? lowerCase(text) : text;
}

// A confirmation entry gets no refusal here; checkRegistrationFieldsAtStart is what compares it
// with the address.
std::optional<std::string> refusalOf(FormEntry entry, const std::string& text) {
    if (entry == firstNameEntry && text.empty()) return "Your First Name cannot be blank";
    if (entry == lastNameEntry && text.empty()) return "Your Last Name cannot be blank";
    if (entry == emailEntry && !looksLikeAnAddress(text)) return "You must type a valid Email Address";
    if (entry == nicknameEntry) {
        if (WordLists::badWords.contains(text)) {
            return "Sorry, we cannot accept an inappropriate word. Please try again.";
        }
        if (text.empty()) return "Your Nickname cannot be blank";
        if (text.size() < shortestNickname) return "Your Nickname must have at least 4 characters";
    }
    return std::nullopt;
}

bool checkRegistrationFieldsAtStart(const SavedRecord& record) {
    const bool hasAddress = record.email.size() > 4 && looksLikeAnAddress(record.email);
    const bool hasNickname = isGiven(record.nickName) && record.nickName.size() >= shortestNickname;
    return hasAddress && record.email == record.emailConfirmation && isGiven(record.firstName) &&
           isGiven(record.lastName) && hasNickname;
}

// Without a last name the nickname is the first name alone, with no blank after it.
std::string PlayerName::nickname() const { return last.empty() ? first : first + " " + firstCharacter(last); }

PlayerName splitName(const std::string& fullName) {
    const std::size_t firstBlank = fullName.find(' ');
    if (firstBlank == std::string::npos) return {fullName, ""};
    // "Ann Mary Lee" gives Ann and Lee. A blank is known to exist here, so rfind finds one.
    return {fullName.substr(0, firstBlank), fullName.substr(fullName.rfind(' ') + 1)};
}

}  // namespace game
