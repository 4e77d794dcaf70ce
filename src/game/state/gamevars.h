// What belongs to this title: its version, names and texts, its economy and its reminders. A part of V.
#pragma once

#include <string>

#include "game/state/list.h"
#include "game/state/modules.h"
#include "game/state/settings.h"

namespace game {

// What the app's package says of itself.
struct AppMetadata {
    static constexpr const char* name = "Orvenda";
    static constexpr const char* version = "5.34";
    static constexpr const char* mode = "release";
};

struct Economy {
    static constexpr int defaultLives = 7;
    static constexpr int defaultGold = 40;
    static constexpr int defaultLivesSimulator = 7;
    static constexpr int defaultGoldSimulator = 40;
    static inline const List<int> goldCostForPowerUps{0, 5, 7, 10};  // Bible, time, bomb, bolt
    static constexpr int resetCostToTryAgain = 7;
    static constexpr int freeLivesTomorrow = 3;
    static constexpr int livesForRegistration = 5;
    static constexpr int goldForRegistration = 10;
    // The trades on offer: this much gold for this many lives.
    static inline const List<int> goldCostForLives{50};
    static inline const List<int> livesForGold{3};
};

struct Reminders {
    std::string notificationTitleText = "Come Play Another Orvenda Question!";
    List<std::string> notificationsTextList{"Feed Your Soul! Answer Another Orvenda Question!",
                                            "Connect with God's Word! Answer Another Orvenda Question!",
                                            "Let God's Word Inspire You! Answer Another Orvenda Question!"};
    // For each reminder after the first: the days since the one before, and which text it shows.
    List<int> notifications_addDays{1, 2, 4, 7, 10, 14, 17, 21, 24, 28, 31, 35, 38, 42, 45};
    List<int> notifications_messageNumber{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
    std::string notificationSound = "sounds/m1001_64.mp3";
};

// After the module's prefix, the name of its question import file.
inline constexpr const char* gameQuestionsTextFilename = "q-velmora.txt";

struct TitleSettings : PublisherSettings, ModuleTables, Economy, Reminders {
    std::string version = AppMetadata::version;
    std::string buildVersion = "1296";
    std::string appName = "Sarelune";
    std::string gameTitle = "Sarelune";
    double gameTitleFontSize = 0;
    std::string gameSubtitle;
    double gameSubtitleFontSize = 0;
    std::string mainGameCertLabel = "Sarelune";

    std::string deviceShareText = "Check this out! The New Sarelune Quiz Game!";
    std::string deviceShareFilename = "deviceshareimage.jpg";
    std::string progressScreenMusic = "m1563_07.mp3";

    std::string accessDatabaseAddress;
    std::string returnIPandLocationAddress;
};

void initializeGameSpecificVariablesOnce();

}  // namespace game
