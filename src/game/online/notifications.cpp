// The push token, and the reminders that bring a player back. Analytics starts once these are settled.
#include "game/frame/alerts.h"
#include "game/frame/current_module.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Gets a push token and schedules local reminders. notifications_init reschedules when a token is
// stored, asks the player first on iOS, and otherwise reads the token directly. If the device has
// none yet, readToken registers for one, which reaches notificationListener later. Analytics is
// started on each of these paths, after the player's answer where a question is asked.
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;

services::Notifications& notifications() { return *processFlags.services.notifications; }
// At least nine characters, so an empty text or "none" does not pass.
bool isToken(const std::string& text) { return text.size() > 8; }
void init_firebaseAnalytics() { processFlags.services.analytics->start(); }

void clearBadgeOnIos() {
    if (G.onIos() && appBadge() > 0) setAppBadge(0);
}

std::string scheduleReminder(int secondsFromNow, const std::string& text) {
    return notifications().schedule(
        {.secondsFromNow = secondsFromNow, .text = text, .badge = 1, .sound = V.notificationSound});
}

void scheduleReminders() {
    int seconds = secondsPerHour;
    // Only the first reminder's id is kept. It serves as the sign that reminders exist, since they
    // are cancelled all together.
    G.localNotifications = scheduleReminder(seconds, V.notificationTitleText);
    // Runs from 1 up to and including size(), so these lists must be indexed from one.
    for (int reminder = 1; reminder <= V.notifications_addDays.size(); ++reminder) {
        // The days add up from one reminder to the next: steps of 1 and 2 days give 90000 and then
        // 262800 seconds, counting the first hour.
        seconds += V.notifications_addDays[reminder] * secondsPerDay;
        scheduleReminder(seconds, V.notificationsTextList[V.notifications_messageNumber[reminder]]);
    }
    saveGame();
    zprint('N', "reminders scheduled");
}

void setLocalNotificationForLivesRegenerate() {
    // The old reminders go before new ones are scheduled, so repeated launches do not pile them
    // up. A finished module gets no new ones.
    if (G.localNotifications != "none") {
        notifications().cancelAll();
        G.localNotifications = "none";
    }
    clearBadgeOnIos();
    if (!moduleIsFinished() && !G.inSimulator()) go2(G.onIos() ? 1000 : 1, scheduleReminders);
}

// The next update of the whole record carries it to the server.
void takeToken(const std::string& token) {
    G.notificationsToken = token;
    processFlags.updateNotificationsTokenInDB = true;
}

void readToken() {
    if (const std::string token = notifications().deviceToken(); isToken(token)) {
        takeToken(token);
        G.notificationsAccepted = "yes";
        saveGame();
        setLocalNotificationForLivesRegenerate();
    } else {
        // No reminders are scheduled on this branch; a later launch does so once a token is
        // stored.
        notifications().registerForPush();
    }
    go2(500, init_firebaseAnalytics);
}

void askForNotifications() {
    showAlert("Notifications", "Keep up with Fun Happenings?", {"Yes", "Later"}, [](int button) {
        // Buttons are numbered from 1, so this is "Yes". Any other answer starts analytics without
        // asking for a token.
        if (button == 1) {
            G.allowNotificaitons = "Yes";
            readToken();
        } else {
            G.allowNotificaitons = "Later";
            init_firebaseAnalytics();
        }
        saveGame();
    });
}

}  // namespace

void notifications_init() {
    if (isToken(G.notificationsToken)) {
        go2(2000, setLocalNotificationForLivesRegenerate);
        init_firebaseAnalytics();
    } else if (G.onIos()) {
        askForNotifications();
    } else {
        readToken();
    }
}

void notificationListener(const services::NotificationEvent& event) {
    using Type = services::NotificationEvent::Type;
    if (event.type == Type::remoteRegistration && isToken(event.token)) {
        zprint('N', "a push token arrived");
        processFlags.notificationsToken = event.token;
        takeToken(event.token);
    }
    if (event.type == Type::remote && event.badge > 0) setAppBadge(0);
    if (event.type == Type::local) clearBadgeOnIos();
}

}  // namespace game
