/*
 * Shows queued alerts one at a time: the front entry is the one that is up, and its answer removes
 * it and calls for the next.
 */
#include "game/frame/alerts.h"

#include "game/frame/framework.h"

namespace game {
namespace {

void showFirstQueuedAlert() {
    if (V.nativeAlerts.empty()) return;
    // A copy, since the entry must stay in the queue while its alert is up: that is how
    // showAlert() knows to wait.
    Alert alert = V.nativeAlerts.front();
    alert.listener = [complete = alert.listener](int button) {
        if (complete) go2(1, [complete, button] { complete(button); });
        // A restart empties the queue under an alert that is still up.
        if (!V.nativeAlerts.empty()) V.nativeAlerts.pop_front();
        if (!V.nativeAlerts.empty()) go2(1, showFirstQueuedAlert);
    };
    showNativeAlert(std::move(alert));
}

}  // namespace

void showAlert(std::string title, std::string body, std::vector<std::string> optionsList,
               AlertListener complete) {
    V.nativeAlerts.push_back(
        {std::move(title), std::move(body), std::move(optionsList), std::move(complete)});
    if (V.nativeAlerts.size() == 1) showFirstQueuedAlert();
}

}  // namespace game
