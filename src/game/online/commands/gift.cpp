// Gifts that the server holds for a player: gold, lives, modules or a link. Each is given once, however often
// the title screen asks and in whatever order the replies come.
#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "game/frame/counters.h"
#include "game/frame/screens.h"
#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"
#include "game/online/restore_prompt.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game::commands {
namespace {

Gift giftIn(const Reply& reply) {
    constexpr std::size_t longestText = 2000;
    const auto text = [&](std::string_view column) {
        return cutAtCharacter(valueOf(column, reply).value_or(""), longestText);
    };
    const auto amount = [&](std::string_view column) {
        return std::max(0, toWholeNumber(text(column)).value_or(0));
    };

    Gift found{text("giftMessage"), amount("giftGold"), amount("giftLives"), text("giftUnlocked"),
               text("giftURL")};
    std::erase_if(found.modules, [](unsigned char c) { return std::isspace(c) != 0; });
    return found;
}

bool pays(const Gift& given) { return given.gold > 0 || given.lives > 0; }

// What tells a gift that was paid from another, kept in the record so that a gift which the server still
// holds after a quit or a crash is not paid again at the next start.
std::string fingerprintOf(const Gift& given) {
    constexpr char separator = '\x1f';
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}", separator, given.message, given.gold, given.lives,
                       given.modules, given.link);
}

// An "&" separates names only after the last comma.
std::vector<std::string> moduleNamesIn(const std::string& text) {
    std::vector<std::string> names = split(upperCase(text), ',');
    if (names.empty()) return names;
    const std::vector<std::string> last = split(names.back(), '&');
    names.pop_back();
    names.insert(names.end(), last.begin(), last.end());
    return names;
}

// True when one of them was locked.
bool unlockModules(const std::string& text) {
    const int before = G.questionModulesUnlocked.size();
    for (const std::string& name : moduleNamesIn(text)) {
        const auto slot = V.questionModulesAvailable_names.positionOf(name);
        if (!slot || G.questionModulesUnlocked.contains(V.questionModulesAvailable[*slot])) continue;
        G.questionModulesUnlocked.add(V.questionModulesAvailable[*slot]);
        saveGame();
    }
    return G.questionModulesUnlocked.size() > before;
}

bool isWebLink(const std::string& link) {
    const std::string lower = lowerCase(link);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void L_closedGiftAlert(const Gift& given, bool hasUnlocked, int button, const Action& flyTheGift) {
    processFlags.giftAlertIsUp = false;
    leaveHouseAd();
    flyTheGift();

    if (hasUnlocked && V.currentScreen == "chooseQuestionsScreen") {
        V.G_chooseQuestions.remove();
        followUp(Command::updateMainGameVariables);
        go2(1, chooseQuestionsScreen);
    } else if (button != alertCancelled && isWebLink(given.link)) {
        gotoURL(given.link, pays(given) ? 2500 : 1);
    }
}

void giftAlert(const Gift& given, bool hasUnlocked, const Action& flyTheGift) {
    Alert alert{.title = "Message from Brenmoor!", .text = given.message, .buttons = {"OK"}};
    if (pays(given) || !given.modules.empty()) {
        alert.title = "Brenmoor Bonus!";
        alert.text = (given.message.empty() ? "This is for you!" : given.message) + "\n";
        if (given.gold > 0) alert.text += "\nGold Coins:" + std::to_string(given.gold);
        if (given.lives > 0) alert.text += "\nNew Lives:" + std::to_string(given.lives);
        if (hasUnlocked) alert.text += "\nUnlocked Bible Questions: " + given.modules;
    }
    if (!given.link.empty()) alert.text += "\n\n" + given.link;
    alert.listener = [given, hasUnlocked, flyTheGift](int button) {
        L_closedGiftAlert(given, hasUnlocked, button, flyTheGift);
    };

    processFlags.giftAlertIsUp = true;
    showNativeAlert(std::move(alert));
}

void give(const Gift& given) {
    zprint('W', "a gift has come");
    const bool hasUnlocked = unlockModules(given.modules);
    G.giftPaidNotCleared = fingerprintOf(given);
    // Paid before the alert, which the player may never close: the server forgets the gift meanwhile. The
    // payment and the mark that it was paid are saved together.
    const Action flyTheGift = giveNowFlyLater(given.gold, given.lives);
    followUp(Command::clearGift);
    followUp(Command::updateGvaluesEarnedOrPurchased);
    giftAlert(given, hasUnlocked, flyTheGift);
}

void L_gotGift(const Reply& reply) {
    learnFirstPlayedDate(reply);
    if (processFlags.giftAlertIsUp) return;
    // Paid before a restore has ended, it would be lost under the restored amounts. It waits on the server.
    if (G.restorePending) return;

    const Gift found = giftIn(reply);
    if (G.giftPaidNotCleared == fingerprintOf(found)) {
        followUp(Command::clearGift);
    } else if (pays(found) || !found.modules.empty() || !found.link.empty()) {
        give(found);
    }
}

}  // namespace

Request gift() {
    // A request that was open while a gift was cleared may still bring that gift.
    const auto onReply = [cleared = processFlags.giftsCleared](const Reply& reply) {
        if (cleared == processFlags.giftsCleared) L_gotGift(reply);
    };
    return {
        readPlayerRow({"giftMessage", "giftGold", "giftLives", "giftUnlocked", "giftURL", "dateFirstPlayed"}),
        onReply};
}

Request clearGift() {
    const protocol::Value empty = literal("");
    const auto onReply = [](const Reply& reply) {
        if (!reply.resultNonEmpty()) return;
        G.giftPaidNotCleared.reset();
        saveGame();
        ++processFlags.giftsCleared;
    };
    return {updatePlayerRow({{"giftMessage", empty},
                             {"giftGold", empty},
                             {"giftLives", empty},
                             {"giftUnlocked", empty},
                             {"giftURL", empty}}),
            onReply};
}

}  // namespace game::commands
