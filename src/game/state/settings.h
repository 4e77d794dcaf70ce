// What a publisher sets: hosts, links, ids, keys and names, from resources/settings.json.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct PublisherSettings {
    std::string serverHost;
    int lengthCheckMultiplier = 0;
    std::string locationAccessMarker;

    std::string certificateSignerName;
    std::string verseListCreditName;

    std::string packageIdentifier;
    std::string iOSAppId;
    std::string androidAppPackageName;
    std::string deviceShareURLlink;

    std::string evangelismLink;
    std::string jesusFilmLink;
    std::string termsOfServiceLink;
    std::string privacyPolicyLink;
    std::string helpDeskLink;

    std::string adAtStartOfGame;  // "on" or "off"
    std::string adFilename;
    std::string adLink1;
    std::string adLink2;

    std::string googleClientIdIOS;
    std::string googleClientIdAndroid;
    std::string appleRelayLabel;
    std::string socialGraphHost;
    std::string attributionDevKey;
    std::string cloudMessagingSenderId;
    std::string iOSAppKey;
    std::string androidAppKey;
    std::vector<std::string> adTestNicknames;
    std::vector<std::string> adTestEmails;
};

// The shipped settings, with those of `overrides` in their place when that names a file. Throws
// std::runtime_error, with one line that says what is wrong.
PublisherSettings loadSettings(const std::filesystem::path& overrides);

}  // namespace game
