// What the tests of the progress and reward screens share.
#pragma once

#include <algorithm>

#include "game/frame/icon_bar.h"
#include "support/game_test.h"

namespace game {

class RewardsTest : public GameTest {
protected:
    // On the title screen, with that many answers behind the player.
    void start(int answered, int right, bool connected = false) {
        launchToTitle([&](SavedRecord& record) {
            record.setNumberOfQuestionsAnswered(answered);
            record.setNumberOfQuestionsAnsweredRight(right);
            if (!connected) return;
            record.registration = 1;
            record.auth_type = "email";
            record.firstName = "Ruth";
            record.lastName = "Harlow";
            record.nickName = "Ruthie";
            record.score = 1200;
        });
    }

    void open(const Action& screen) {
        screen();
        wait(2000);
    }
    void openAchievements() {
        open([] { achievementsScreen(titleScreen); });
    }
    void pressContinue() { tapImage("continue.png"); }

    // Of the topmost such text.
    Rect boundsOf(const std::string& text) const {
        const auto texts = driver->texts();
        const auto found = std::ranges::find(texts.rbegin(), texts.rend(), text, &drive::Shown::content);
        if (found != texts.rend()) return found->bounds;
        ADD_FAILURE() << "no text \"" << text << '"';
        return {};
    }
};

}  // namespace game
