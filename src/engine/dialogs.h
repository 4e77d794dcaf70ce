// What a phone's system would show, drawn by the engine above the whole scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"

namespace engine {

inline constexpr int alertCancelled = 0;

// Receives the number of the button, counted from 1, or alertCancelled.
using AlertListener = std::function<void(int button)>;

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    AlertListener listener;       // may be empty
    std::optional<File> picture;  // shown under the title
};

// An alert takes every touch and key (Escape cancels it), but does not stop the clock. Alerts that are asked
// for while one is up follow it in order.
void showNativeAlert(Alert alert);

// In the system's browser.
void openWebPage(const std::string& url);

}  // namespace engine
