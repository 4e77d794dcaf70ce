// The fixture for playing the game as a person does: by touches alone, with a tally kept on the side. It
// looks at G and V but never writes them. Whatever turns out otherwise than a player may expect ends the
// test.
#pragma once

#include <map>
#include <random>
#include <string>

#include "game/rules/question.h"
#include "journeys/tally.h"
#include "support/game_test.h"

namespace game {

class Journey : public GameTest {
protected:
    Journey();

    void startAsNewPlayer();
    // From the chooser to the wheel.
    void chooseModule(int number);
    // From the wheel to the next wheel, or after the module's last question to its achievements.
    void playRound();
    bool moduleIsPlayedOut() { return tally.current().answered() == bank_.totalNumberOfQuestions; }
    // From those achievements, past the certificates and the game over, to the chooser.
    void leaveFinishedModule();
    // From the wheel, or from the achievements of a finished module, to the same place in a new process.
    void relaunch();
    // From the wheel to the wheel, by way of the connect screen that a new process begins with.
    void connect();

    void requireTallyAgrees(const SavedRecord& record);
    void requireNothingMissing();

    Tally tally;
    std::map<std::string, int> timesSeen;  // of the turns that a game can take

private:
    // One question, over all its tries.
    struct Asked {
        int slot = 0;
        Question question;
        int panesGone = 0;
        int panesGoneAtStart = 0;  // of this try: the prices follow it, not a bomb used since
        int priceOfNextTry = 7;
    };
    enum class Outcome { right, wrong, timedOut, askedToBeShown };

    // journey.cpp
    void require(bool condition, const std::string& expectation);
    void await(const std::string& expectation, const std::function<bool()>& condition);
    void awaitScreen(const std::string& screen);
    void touchText(const std::string& text);
    void touchImage(const std::string& fileEnding);
    void answerAlert(const std::string& title, const std::string& button);
    bool oneIn(int chances) { return dice_() % chances == 0; }
    void startNewProcess();
    void reachTitle();
    void pressPlay();
    void arriveAtWheel();
    void passProgressScreen();
    void getMoreLives();
    void comeBackTomorrow();
    void levelUp();
    void passAchievements();
    void lookAtCertificates();

    // journey_question.cpp
    Asked spin();
    void requireQuestionIsShown(const Asked& asked);
    void answerUntilContinuing(Asked asked);
    Outcome answer(Asked& asked);
    Outcome answerRight(const Asked& asked);
    Outcome answerWrong(Asked& asked);
    void touchPane(const std::function<bool(const std::string&)>& isWanted);
    bool buy(PowerUp powerUp, const Asked& asked);
    bool payOrDecline(int price);
    void readPassage(const Asked& asked);
    bool triesAgain(const Asked& asked, Outcome outcome);

    bool isConnected_ = false;
    QuestionBank bank_;
    std::mt19937 dice_{1};
};

}  // namespace game
