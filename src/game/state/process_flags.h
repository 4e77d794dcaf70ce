// What lives for the whole process: it is not saved, and a restart of the game keeps it. Nothing of the kind
// is kept anywhere else, so a test can end the process and launch it again.
#pragma once

#include <optional>

#include "game/state/developer_switches.h"
#include "game/state/menus_state.h"
#include "game/state/online_state.h"
#include "game/state/rewards_state.h"
#include "game/state/round_state.h"
#include "game/state/settings.h"
#include "services/services.h"

namespace game {

// What the record holds already and the icon bar does not show yet.
struct InFlight {
    int landing = 0;  // gains whose coins or hearts are on their way in
    int leaving = 0;  // losses whose coins or hearts have not left yet
};

struct FrameFlags {
    services::Services services;
    PublisherSettings settings;
    std::optional<services::NotificationEvent> launchNotification;

    bool modulesAreSetUp = false;
    bool systemListenersRun = false;
    bool noGameFileToLoadYet = false;  // some load found no record: a fresh install
    bool gameCenterLoggedInAlready = false;
    bool gameCenterWaitIsOver = false;  // that sign-in has answered, or its time is up
    bool notReportedYet = false;        // despite its name, set once a page has been reported
    bool adTest = false;

    InFlight goldInFlight;
    InFlight livesInFlight;

    double burstDistance = 0;  // how far a firework's stars fly
    int lastFireworkGroup = 0;
};

struct ProcessFlags : DeveloperSwitches, FrameFlags, RoundFlags, RewardsFlags, MenusFlags, OnlineFlags {};

extern ProcessFlags processFlags;

inline bool isSelfPlaying() { return processFlags.testAllQuestionsByPlayingThem != 0; }

}  // namespace game
