// The parts of V that frame/ keeps: the screen groups, transitions, alerts, icon bar, sounds and effects.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/dialogs.h"
#include "engine/display.h"
#include "engine/system.h"
#include "engine/timer.h"
#include "game/state/list.h"

namespace game {

struct ScreenGroups {
    std::string currentScreen;

    engine::Group G_splash, G_ad, G_intro, G_birthdateEntry, G_legal, G_title, G_chooseQuestions;
    engine::Group G_tutorial, G_tutorial2, G_connect, G_emailReg;
    engine::Group G_spin, G_question, G_readBible, G_shop;
    engine::Group G_progress, G_levelUp, G_achievements, G_certs, G_wisdomBreak;

    std::vector<engine::Group> allScreenGroups() const {
        return {G_splash,          G_ad,         G_intro,     G_birthdateEntry, G_legal,    G_title,
                G_chooseQuestions, G_tutorial,   G_tutorial2, G_connect,        G_emailReg, G_spin,
                G_question,        G_readBible,  G_shop,      G_progress,       G_levelUp,  G_achievements,
                G_certs,           G_wisdomBreak};
    }

    // Behind the screens.
    engine::Object background_D;
    engine::Group G_movingCircles;
    // Over them.
    engine::Group G_pause, G_pleaseWait;
    engine::Text D_pleaseWait;
    engine::Object close_D;
};

// Each status is a timer that runs while groups move, so it ends whatever becomes of the groups.
struct Transitions {
    static constexpr double transitionTime = 650;

    engine::Timer transitionInStatus;
    engine::Timer transitionOutStatus;
    double transitionOutEnd = 0;
};

struct IconBar {
    engine::Group G_icons;
    engine::Object emoji_D, level_D, heart_D, goldCoin_D;
    engine::Text scoreTextObj_D, levelTextObj_D, livesTextObj_D, goldTextObj_D;
    double bottomOfIcons = 0;
    double topLineFontSize = 0;
    double topLineFontY = 0;

    std::optional<double> lastTimeWePlayedHarpSound;
};

struct Sounds {
    engine::Sound s_newselection, s_woosh, s_buzzer, s_coins, s_harp, s_slidedown, s_metal, s_horn;
    engine::Sound s_orchestraHit, s_crowd1, s_crowd2, s_crowdscream, s_thunder, s_gong1, s_gong2;
    engine::Sound s_bomb, s_bolt, s_score;
    List<engine::Sound> fireworkSounds;
    List<engine::Sound> s_tobrinsWords;

    int musicChannel = 1;
    std::string currentMusic;  // the last track started
    int fireworkSound = 0;
    std::optional<double> fireworkSoundTimer;
    std::optional<List<double>> volumeTableSavedBeforeAd;  // while it exists, nothing starts
};

struct Effects {
    struct Star {
        engine::Object shape;
        engine::Point rest;
        engine::Point target;
    };
    struct StarBurst {
        engine::Group group;
        std::vector<Star> stars;
    };

    engine::Group G_stars;
    List<StarBurst> starBursts;
    engine::Group G_bigFirework, G_rays, G_rewardFireworks;
};

struct FrameState : ScreenGroups, Transitions, IconBar, Sounds, Effects {
    std::deque<engine::Alert> nativeAlerts;  // the first is on screen
    std::optional<engine::SystemEvent> lastEventType;
    bool gameCenterSignedIn = false;  // the sign-in has answered, either way

    // Developer aids: self-play reads the Bible after a miss, and the title's three hidden tap counters.
    bool testAnswer100pctRight = false;
    int resetCounter = 0, resetCounter2 = 0, resetCounter3 = 0;
};

}  // namespace game
