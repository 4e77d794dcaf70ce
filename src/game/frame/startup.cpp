/*
 * Starts the process, and starts or restarts the game within it. startProcess clears everything,
 * takes in the launch, the settings and the saved record, and leaves startGame to a timer.
 * startGame rebuilds the stage and V in an order where later steps lean on earlier ones, and shows
 * the splash screen while Game Center may still be answering; continueGame then does the rest.
 * processFlags outlives a restart and so guards what is done once in a process; V does not.
 */
#include "game/frame/startup.h"

#include <memory>
#include <utility>

#include "game/frame/current_module.h"
#include "game/frame/developer.h"
#include "game/frame/effects.h"
#include "game/frame/framework.h"
#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/systemsetup.h"
#include "game/rules/player_identity.h"
#include "game/rules/reset.h"
#include "game/state/json.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr double longestWaitForGameCenter = 15000;

void openNotifications() {
    services::Notifications& notifications = *processFlags.services.notifications;
    notifications.open({processFlags.settings.cloudMessagingSenderId, {"badge", "sound", "alert"}},
                       notificationListener);
    // G.platform is refreshed only later, in startGame, so the device itself is asked. The
    // permission comes from the saved record, which must be loaded by now.
    if (deviceInfo().platform == "ios" && G.allowNotificaitons == "Yes") notifications.registerForPush();
}

// It needs the question bank, so it cannot be done with the business model.
void completeMigrationFromEarlierGame() {
    if (G.migratedFromOriginalVM != migrationDue) return;
    // Without the questions no certificate can be awarded, so the next start must come here again.
    if (V.hasQuestions()) G.migratedFromOriginalVM = migrationDone;
    raiseLivesAndGoldToDefaults(G);
    checkIfCertificatesEarned();
    saveGame();
    if (G.hasServerId()) return;
    V.noDBrecordYet = true;
    sendCommand(Command::createRecord);
}

void setUpModulesOnce() {
    // The exchange returns the old value: false at the first start, true at each restart until
    // endProcess clears the flags.
    if (std::exchange(processFlags.modulesAreSetUp, true)) return;
    G.isAttPopupShown = "no";
    chooseBurstDistance();
    initFacebook();
}

bool copyFile(const File& source, const File& destination) {
    const auto contents = readFile(source);
    // A source that cannot be read ends it here, before the destination is touched.
    return contents && replaceFile(destination, *contents);
}

// Where the share sheet can reach it. A copy that fails is tried again at the next start.
void copyShareImage() {
    const std::string& name = V.deviceShareFilename;
    if (!copyFile("images_title_specific/" + name + ".txt", {name, Folder::documents})) return;
    G.copiedShareImage = 1;
    saveGame();
}

// The work beside the splash screen.
void continueGame() {
    // A run that saves the questions skips these steps, unless it also plays by itself.
    if (!processFlags.saveQuestions || isSelfPlaying()) {
        if (G.agreeToTerms == "yes") getIPandCountry();
        prepareVectorFireworks();
        checkIfConnectCompletedButNotValidated();
    }
    if (processFlags.testAllQuestionsAutomatically) testAllQuestionAnswers();
    if (!G.copiedShareImage) copyShareImage();
    if (!processFlags.saveQuestions && !processFlags.testAllQuestionsAutomatically) listenToSystem();
    if (isSelfPlaying()) setUpSelfPlay();
    if (processFlags.saveQuestions) importMainModule();
}

void storeGameCenterPlayer(const services::GameCenterReply& reply) {
    // Means only that an answer has come; a refusal sets it too.
    V.gameCenterSignedIn = true;
    if (reply.status == "signed in" && reply.playerId && reply.playerName) {
        G.iOSplayerID = *reply.playerId;
        G.iOSplayerName = *reply.playerName;
        if (G.nickName == "none") G.nickName = G.iOSplayerName;
    } else {
        G.iOSplayerID = G.iOSplayerName = "none";
    }
    saveGame();
}

void initIOSgameCenter(Action goNext) {
    if (!gameCenterSignInIsDue()) {
        // A restart after the sign-in of this process has had its answer or its time has none to wait for.
        if (processFlags.gameCenterWaitIsOver) V.gameCenterSignedIn = true;
        goNext();
        return;
    }
    // Set before the answer comes, so that a restart during the wait does not sign in a second
    // time.
    processFlags.gameCenterLoggedInAlready = true;

    // The answer and the time-out may both come; the first goes on.
    const auto goOnOnce = [pending = std::make_shared<Action>(std::move(goNext))] {
        processFlags.gameCenterWaitIsOver = true;
        // Both callbacks hold a copy of this lambda, so they share one action, and it is emptied
        // before it runs. If the time-out comes at 15 seconds and the reply at 20, the reply finds
        // nothing left to call.
        if (const Action next = std::exchange(*pending, nullptr)) next();
    };
    processFlags.services.gameCenter->signIn([goOnOnce](const services::GameCenterReply& reply) {
        // Stored first, so that continueGame sees the player. A reply that comes after the
        // time-out is still stored.
        storeGameCenterPlayer(reply);
        goOnOnce();
    });
    after(longestWaitForGameCenter, goOnOnce);
}

// The push token stays out of the log.
Json launchArguments(const Launch& launch) {
    const DeveloperSwitches& developer = launch.developer;
    Json arguments = {{"server", launch.server},
                      {"settingsFile", launch.settingsFile.string()},
                      {"saveQuestions", developer.saveQuestions},
                      {"testAllQuestionsAutomatically", developer.testAllQuestionsAutomatically},
                      {"testAllQuestionsByPlayingThem", developer.testAllQuestionsByPlayingThem},
                      {"increaseGoldAndLives", developer.increaseGoldAndLives}};
    if (const auto& notification = launch.notification) {
        arguments["notification"] = {{"type", static_cast<int>(notification->type)},
                                     {"badge", notification->badge}};
    }
    return arguments;
}

}  // namespace

void startProcess(Launch launch) {
    endProcess();
    // Assigns only the base part of processFlags. It has to follow endProcess, which would wipe
    // the switches.
    static_cast<DeveloperSwitches&>(processFlags) = launch.developer;
    printTable(launchArguments(launch));
    processFlags.services = std::move(launch.services);
    processFlags.launchNotification = launch.notification;
    processFlags.settings = loadSettings(launch.settingsFile);
    // Has to follow loadSettings, whose result replaces all the settings, the host included.
    if (!launch.server.empty()) processFlags.settings.serverHost = launch.server;

    loadGame();
    go2(1, startGame);
    openNotifications();
}

void endProcess() {
    G = {};
    A = {};
    V = {};
    // Also drops the services and the once-in-a-process guards, so the next startProcess sets
    // everything up again.
    processFlags = {};
}

void startGame() {
    // A late server reply can restart the game from any screen.
    for (const Object& leftover : stage().children()) leftover.remove();
    dismissKeyboard();
    stopAllChannels();

    loadGame();
    // An empty V knows no icon bar, so displayIcons below builds a new, hidden one in place of the
    // bar just taken off the stage.
    V = {};
    initializeGameSpecificVariablesOnce();
    initializeRegularGlobalVariablesOnce();
    setUnsetGamerVariables();
    if (setBusinessModelAndOptions().sendEarnedRecord) sendCommand(Command::updateGvaluesEarnedOrPurchased);
    // Needs the new V: it shrinks V.mainFontSize in place and sets V.notchAddY, which displayIcons
    // may use to place the bar.
    system_initialize();
    if (!processFlags.saveQuestions) {
        loadJSONquestionFiles();
        completeMigrationFromEarlierGame();
    }
    setUpModulesOnce();
    init_soundAndMusic();
    if (processFlags.launchNotification) notificationListener(*processFlags.launchNotification);
    findServerRowAtStart();
    initializeWisdomBreak();
    displayIcons();
    splashScreen();
    // continueGame runs at once when no sign-in is due, otherwise on the reply or after 15
    // seconds.
    initIOSgameCenter(continueGame);
}

bool gameCenterSignInIsDue() {
    const bool playerIsKnown = isGameCenterId(G.iOSplayerID);
    // Once the sign-in has been started this stays false until endProcess, even if it brought no
    // player.
    return !G.inSimulator() && !G.onAndroid() && !processFlags.gameCenterLoggedInAlready && !playerIsKnown;
}

}  // namespace game
