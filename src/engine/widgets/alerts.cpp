#include "engine/widgets/alerts.h"

#include "engine/core/engine.h"
#include "engine/widgets/alert_view.h"

namespace engine {

void showNativeAlert(Alert alert) { Engine::current().alerts.show(std::move(alert)); }

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1) presentCurrent();
}

void Alerts::answer(int button) {
    if (queue_.empty()) return;
    const AlertListener listener = std::move(queue_.front().listener);
    queue_.pop_front();
    view_.remove();
    if (!queue_.empty()) presentCurrent();
    if (listener) listener(button);
}

void Alerts::presentCurrent() {
    Engine& engine = Engine::current();
    view_ = newAlertView(Group(engine.scene.overlay().handle), queue_.front(),
                         [this](int button) { answer(button); });
    // Not at once: the holder of the focus may be the very listener that is asking for this alert.
    after(0, [holder = touchFocus()] {
        if (holder && touchFocus() == holder) Engine::current().touches.cancel();
    });
}

}  // namespace engine
