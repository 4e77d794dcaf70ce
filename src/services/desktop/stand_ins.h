// What the stand-ins share, and how each group of them is put into a set of services.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/services.h"

namespace services {

struct Choice {
    std::string button;
    std::function<void()> outcome;
};

// Dismissing the sheet is the same as its last choice.
void showStandInSheet(const std::string& service, const std::string& text, std::vector<Choice> choices,
                      std::optional<engine::File> picture = {});

// What a real service keeps on the device from one launch to the next, such as a login or the player's
// answer to a permission prompt. It is kept in the documents folder, so a fresh install forgets it.
std::optional<std::string> recall(const std::string& name);
void remember(const std::string& name, const std::string& value);

// Digits that are the same on every run on this device and differ between devices, for made-up ids.
std::string digitsOfThisDevice();

void addSignInStandIns(Services& services);
void addSocialNetworkStandIn(Services& services);
void addBackgroundStandIns(Services& services);
void addAdStandIns(Services& services);
void addSharingStandIns(Services& services);

}  // namespace services
