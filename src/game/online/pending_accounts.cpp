// Not built yet.
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"

namespace game {

// Gives these entry points bodies that do nothing, so an Action passed to loginToFacebook or
// ironSource_showAd is dropped without being run; connectScreen alone acts, by going on to
// titleScreen.
void connectScreen() { go2(1, titleScreen); }
void emailRegistrationScreen() {}
void initFacebook() {}
void loginToFacebook(Action, Action) {}
void fbShare(Object) {}
void getFBphoto(const std::string&) {}
void showFBphoto(const std::string&, Group, Point, double) {}
void attribution_init() {}
void notifications_init() {}
void notificationListener(const services::NotificationEvent&) {}
void ironSource_init() {}
void ironSource_showAd(services::AdType, Action) {}

}  // namespace game
