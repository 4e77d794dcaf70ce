// The alert that is up, and those that wait behind it.
#pragma once

#include <deque>

#include "engine/dialogs.h"
#include "engine/display.h"

namespace engine {

class Alerts {
public:
    void show(Alert alert);
    // Null when none is up.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    // Closes the current alert and tells its listener.
    void answer(int button);

private:
    void presentCurrent();

    std::deque<Alert> queue_;
    Group view_;
};

}  // namespace engine
