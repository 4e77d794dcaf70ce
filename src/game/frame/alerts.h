// The alert queue, for alerts that replies may bring close together: each waits for the one before.
#pragma once

#include <string>
#include <vector>

#include "engine/dialogs.h"

namespace game {

// The completion runs just after the alert has closed.
void showAlert(std::string title, std::string body, std::vector<std::string> optionsList,
               engine::AlertListener complete = {});

// The listener of an alert whose answer needs no action.
inline void nothingListenerCallback(int /*button*/) {}

// An alert with one button that only closes it, shown at once and outside the queue.
inline void showNotice(std::string title, std::string text, std::string button) {
    engine::showNativeAlert(
        {std::move(title), std::move(text), {std::move(button)}, nothingListenerCallback});
}

}  // namespace game
