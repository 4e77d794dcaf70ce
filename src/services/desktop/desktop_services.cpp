#include "services/desktop/desktop_services.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "engine/system.h"
#include "services/desktop/stand_ins.h"

namespace services {
namespace {

// Both showStandInSheet() and isStandInSheet() depend on it: a title must end with it to be
// recognised.
constexpr const char* standInMark = " (stand-in)";

engine::File keptFile(const std::string& name) { return {"stand-in-" + name, engine::Folder::documents}; }

}  // namespace

void showStandInSheet(const std::string& service, const std::string& text, std::vector<Choice> choices,
                      std::optional<engine::File> picture) {
    engine::Alert sheet{.title = service + standInMark,
                        .text = text + "\n\nThis is a stand-in: no real service is reached.",
                        .picture = std::move(picture)};
    for (const Choice& choice : choices) sheet.buttons.push_back(choice.button);
    sheet.listener = [choices = std::move(choices)](int button) {
        // Buttons count from 1, so 2 picks choices[1]. A dismissal picks the last, so choices must
        // not be empty.
        const Choice& chosen = button == engine::alertCancelled ? choices.back() : choices.at(button - 1);
        if (chosen.outcome) chosen.outcome();
    };
    engine::showNativeAlert(std::move(sheet));
}

bool isStandInSheet(const engine::Alert& alert) { return alert.title.ends_with(standInMark); }

std::optional<std::string> recall(const std::string& name) { return engine::readFile(keptFile(name)); }

void remember(const std::string& name, const std::string& value) {
    engine::replaceFileSoon(keptFile(name), value);
}

std::string digitsOfThisDevice() {
    // Always 16 digits, as the remainder is padded to 15: 42 gives 1000000000000042.
    return fmt::format("1{:015}",
                       std::hash<std::string>{}(engine::deviceInfo().deviceId) % 1'000'000'000'000'000);
}

Services desktopServices() {
    Services services;
    addSignInStandIns(services);
    addSocialNetworkStandIn(services);
    addBackgroundStandIns(services);
    addAdStandIns(services);
    addSharingStandIns(services);
    return services;
}

}  // namespace services
