// What the rest of the game asks of online/: the game server and the outside services. Nothing here waits or
// gives a result; whatever follows is done when the reply comes.
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/timer.h"
#include "game/state/server_command.h"
#include "services/ads.h"
#include "services/notifications.h"

namespace game {

// The game server

// The same request handed over again within 250 ms goes no further; another one for the same command does.
void accessDB(ServerCommandRecord record);
// accessDB, that many milliseconds later.
inline void sendCommand(ServerCommandRecord record, double delay = 1) {
    engine::after(delay, [record = std::move(record)] { accessDB(record); });
}

// At every start: asks for the server id if it is due, or offers a restore that is still pending.
void findServerRowAtStart();
void getIPandCountry();
void getRankings();
void unpauseGameForRestoreOrStartOver();

// Accounts and the social network

void checkIfConnectCompletedButNotValidated();
void initFacebook();
void loginToFacebook(engine::Action listener, engine::Action loginFailedListener);
// The button that was pressed, if there is one, is enabled again afterwards.
void fbShare(engine::Object button = {});
void getFBphoto(const std::string& FBid);
void showFBphoto(const std::string& FBid, engine::Group group, engine::Point topLeftCorner, double side);

// Attribution, notifications and ads

void attribution_init();
void notifications_init();
void notificationListener(const services::NotificationEvent& event);
void ironSource_init();
void ironSource_showAd(services::AdType type, engine::Action goNext = {});

}  // namespace game
