/*
 * Builds the publisher's settings from the shipped file and, when a path is given, a second file
 * laid over it. The two are merged while still JSON and turned into the struct afterwards, so the
 * second needs to name just the members it changes.
 */
#include "game/state/settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/files.h"
#include "game/state/json.h"

namespace game {

// Reading requires each member listed here, and one that is absent throws. A new setting must be
// added to this list as well as to the struct and the shipped file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PublisherSettings, serverHost, lengthCheckMultiplier, locationAccessMarker,
                                   certificateSignerName, verseListCreditName, packageIdentifier, iOSAppId,
                                   androidAppPackageName, deviceShareURLlink, evangelismLink, jesusFilmLink,
                                   termsOfServiceLink, privacyPolicyLink, helpDeskLink, adAtStartOfGame,
                                   adFilename, adLink1, adLink2, googleClientIdIOS, googleClientIdAndroid,
                                   appleRelayLabel, socialGraphHost, attributionDevKey,
                                   cloudMessagingSenderId, iOSAppKey, androidAppKey, adTestNicknames,
                                   adTestEmails)

namespace {

Json settingsIn(const std::string& text, const std::string& fileName) {
    Json settings = parseJson(text);
    if (!settings.is_object()) throw std::runtime_error(fileName + " is missing or is not a JSON object");
    return settings;
}

}  // namespace

PublisherSettings loadSettings(const std::filesystem::path& overrides) {
    Json settings = settingsIn(engine::readFile("settings.json").value_or(""), "settings.json");
    if (!overrides.empty()) {
        std::ostringstream text;
        text << std::ifstream(overrides).rdbuf();
        // Members are replaced whole: an overriding adTestEmails takes the place of the shipped
        // list and is not joined to it.
        settings.update(settingsIn(text.str(), overrides.string()));
    }
    try {
        return settings.get<PublisherSettings>();
    } catch (const Json::exception& error) {
        throw std::runtime_error(std::string("a setting is missing or has the wrong type: ") + error.what());
    }
}

}  // namespace game
