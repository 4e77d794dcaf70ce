// The way through one question: the spin, the help that is bought, the answer and the further tries.
#include <algorithm>

#include "journeys/journey.h"

namespace game {
namespace {

// The length of `priceByPanesGone` is a rule too: `buy` takes a missing price to mean that the
// help is not on offer.
struct Help {
    const char* image;
    const char* firstUseTitle;
    Numbers priceByPanesGone;  // none, one, two
};

// `buy` looks these up by `PowerUp`, so their order has to follow that enum.
const List<Help> helps{{"bibleicon.png", "Bible Reference", {0, 0, 0}},
                       {"time.png", "Time", {5, 4, 3}},
                       {"bomb.png", "Choices", {7, 6}},
                       {"bolt.png", "Bolt it!", {10, 8, 8}}};

bool liesWithin(Rect inner, Rect outer) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.bottom()});
}

}  // namespace

Journey::Asked Journey::spin() {
    touchImage("wheelnew.png");
    bool wonGold = false;
    await("a question", [&] {
        // By the time a question is up, `spinResult` holds its slot, so free gold has to be caught
        // during the wait; `|=` keeps it once seen.
        wonGold |= V.spinResult == QuestionBank::freeGoldCategoryIndex;
        return V.currentScreen == "questionScreen" && !transitionIsRunning();
    });
    if (wonGold) {
        ++timesSeen["free gold"];
        tally.gold += 3;
    }
    requireTallyAgrees(G);

    const int slot = V.spinResult;
    // Questions in a slot count from 1: with 4 answered, the fifth is due.
    return {slot, bank_.questions[slot][tally.current().answeredPerSlot[slot] + 1]};
}

void Journey::requireQuestionIsShown(const Asked& asked) {
    const Rect screen{0, 0, V.W, V.H};
    const auto texts = driver->texts();
    const auto question = std::ranges::find(texts, asked.question.text, &drive::Shown::content);
    require(question != texts.end() && liesWithin(question->bounds, screen), asked.question.text);

    int answersShown = 0;
    for (int pane = 1; pane <= answerPaneCount; ++pane) {
        const Rect frame = V.answerPane_D[pane].screenBounds();
        require(liesWithin(V.answers_D[pane].screenBounds(), frame) && liesWithin(frame, screen),
                "each answer within its pane");
        if (V.answers_D[pane].alpha() > 0) ++answersShown;
    }
    require(answersShown == answerPaneCount - asked.panesGone, "the answers that were not yet ruled out");
}

// Works on a copy of `asked` that lasts through all the tries, so the panes gone and the price of
// the next try carry over.
void Journey::answerUntilContinuing(Asked asked) {
    while (true) {
        requireQuestionIsShown(asked);
        const Outcome outcome = answer(asked);
        // Each outcome counts as answered, a time-out too. A further try takes this back below, or
        // `spin` would expect the wrong question next time.
        ++tally.current().answeredPerSlot[asked.slot];
        wait(700);

        const bool hasReadButton = outcome == Outcome::right || outcome == Outcome::wrong;
        const bool opensReader = hasReadButton && oneIn(outcome == Outcome::right ? 20 : 2);
        if (opensReader) touchText("Read Answer in Bible");
        if (opensReader || outcome == Outcome::askedToBeShown) readPassage(asked);

        if (!triesAgain(asked, outcome)) {
            touchImage("continue.png");
            if (outcome != Outcome::right) answerAlert("Continue?", "Yes, I'm sure");
            return;
        }
        --tally.current().answeredPerSlot[asked.slot];
        awaitScreen("questionScreen");
    }
}

// The choices here draw on `dice_`, which starts from a fixed seed, so adding, dropping or moving
// a draw changes the choices after it.
Journey::Outcome Journey::answer(Asked& asked) {
    asked.panesGoneAtStart = asked.panesGone;
    if (oneIn(4)) wait(static_cast<double>(dice_() % 5000));
    if (oneIn(40)) buy(timePowerUp, asked);
    // Two panes are gone after a bomb whether none or one was gone before, so this sets the count
    // and does not add to it.
    if (oneIn(30) && buy(bombPowerUp, asked)) asked.panesGone = 2;

    if (oneIn(60)) {
        ++timesSeen["time-out"];
        await("a time-out", [] { return !V.questionIsOpen(); });
        tally.loseLife();
        return Outcome::timedOut;
    }
    if (oneIn(40) && buy(biblePowerUp, asked)) return Outcome::askedToBeShown;
    if (asked.panesGone == 3) return answerRight(asked);

    if (oneIn(40)) {
        ++timesSeen["show me"];
        touchText("Show me, I don't know");
        return Outcome::askedToBeShown;
    }
    return oneIn(asked.panesGone == 0 ? 9 : 2) ? answerWrong(asked) : answerRight(asked);
}

Journey::Outcome Journey::answerRight(const Asked& asked) {
    // A refusal takes time, so the countdown is read anew after it.
    double unitsLeft = V.countDown;
    // A bought bolt answers by itself: no pane is touched, and the count read before the purchase
    // stands.
    if (!oneIn(30) || !buy(boltPowerUp, asked)) {
        unitsLeft = V.countDown;
        const std::string& right = asked.question.answers[asked.question.correctAnswer];
        touchPane([&](const std::string& answer) { return answer == right; });
    }
    if (asked.panesGone == 3) ++timesSeen["last pane"];
    tally.countRightAnswer(unitsLeft, asked.panesGone);
    return Outcome::right;
}

Journey::Outcome Journey::answerWrong(Asked& asked) {
    const std::string& right = asked.question.answers[asked.question.correctAnswer];
    touchPane([&](const std::string& answer) { return answer != right; });
    tally.loseLife();
    // Wrong answers one, two and three make the next try cost 7, 5 and 3. After a bomb the count
    // goes from 2 to 3, so the price is 3 at once.
    asked.priceOfNextTry = Numbers{7, 5, 3}[++asked.panesGone];
    return Outcome::wrong;
}

// Not by its text alone, which may be a number that the icon bar shows too.
void Journey::touchPane(const std::function<bool(const std::string&)>& isWanted) {
    for (int pane = 1; pane <= answerPaneCount; ++pane) {
        const Text label = V.answers_D[pane];
        if (label.alpha() == 1 && isWanted(label.text())) return driver->tap(label.screenBounds().center());
    }
    require(false, "a pane to answer with");
}

// False when it is not on offer, or costs more than the player has.
bool Journey::buy(PowerUp powerUp, const Asked& asked) {
    const Help& help = helps[powerUp];
    if (asked.panesGoneAtStart >= help.priceByPanesGone.size()) return false;
    touchImage(help.image);
    // Prices count from 1, hence the + 1. A bolt after a bomb on a fresh try still costs 10, as no
    // pane was gone when the try began.
    if (!payOrDecline(help.priceByPanesGone[asked.panesGoneAtStart + 1])) return false;

    if (timesSeen[help.image]++ == 0) answerAlert(help.firstUseTitle, "OK");
    if (powerUp == bombPowerUp) wait(500);
    return true;
}

// The tally decides what to expect: with too little gold in it, the shop has to open, and is
// declined.
bool Journey::payOrDecline(int price) {
    if (tally.pay(price)) return true;
    ++timesSeen["out of gold"];
    awaitScreen("displayShop1Screen");
    touchImage("notnow.png");
    wait(1000);
    return false;
}

void Journey::readPassage(const Asked& asked) {
    ++timesSeen["reader"];
    awaitScreen("readBibleScreen");
    require(showsText(asked.question.text) && !showsText("ERROR"), "the question and its passage");
}

// A time-out offers a further try at once, the other failures only from the reader. False also
// means an offer turned down, one time in four, or too little gold, and the caller then continues.
bool Journey::triesAgain(const Asked& asked, Outcome outcome) {
    const bool isOffered =
        outcome == Outcome::timedOut || (outcome != Outcome::right && V.currentScreen == "readBibleScreen");
    if (!isOffered || oneIn(4)) return false;

    touchImage(outcome == Outcome::askedToBeShown ? "nowanswer.png" : "continuetryagain.png");
    if (!payOrDecline(asked.priceOfNextTry)) return false;
    ++timesSeen["try again"];
    wait(100);
    return true;
}

}  // namespace game
