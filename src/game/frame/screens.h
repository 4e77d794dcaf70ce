// The map of the game: every screen's entry point, and the few other functions that one screen folder calls
// in another. Screens lead to one another through these, mostly by go2(1, someScreen).
//
//     splash -> router -> consent -> intro -> connect -> title -> tutorial -> chooser
//
//     chooser -> wheel -> question -> (reader) -> progress -> (level-up -> (wisdom break) -> achievements)
//                  ^                                                                              |
//                  +------------------------------------------------------------------------------+
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/timer.h"

namespace game {

// menus/

void splashScreen();
void continueAtStartUp();  // the router: the first screen that applies
void birthdateEntryScreen();
void legalScreen();
void gameIntroLightningAndVerse();
void adScreen(bool doIt = false);
void removeAd();
void titleScreen();
void tutorialPane();
void tutorialPane2();
void chooseQuestionsScreen();

void init_botCheckOnCurrentScreen(engine::Group group, const std::string& screen);
// Takes the e-mail and social-network icons, with their halos, off the title screen.
void removeTitleConnectIcons();

// round/

void spinScreen();
void questionScreen();
void readBibleScreen();

// The continue hub: puts Continue, and whatever goes with it, on the screen that the group belongs to.
void displayAndManageContinueButton(engine::Group group);
// Where the hub puts Continue when it stands in the middle.
engine::Rect continueButtonPlace();
void go2AfterProgressRankingScreen();

enum class Shortage { lives, gold };
void getMoreLivesAndGold(Shortage item);  // the get-more screen
void addLivesEveryDayIfZero();
void getRewardAfterVideoAd(const std::string& rewardName, const std::string& rewardAmount);

// rewards/

void progressAndRankingScreen();
void cancelMeterTransitions();
// Leaves out rows, but not the player's own, to make room for the game-over panel.
void endRankingTableAbove(double y);
void levelUpScreen(int newLevel);
void initializeWisdomBreak();
void wisdomBreakScreen();
void achievementsScreen(engine::Action goNext);
void shareAndPrintCerts();  // the certificate grid

void askForRating();
void askForShare();
void doDeviceShare();
void showSharing();
void addOneToFriendsInvited();

// online/; the server and the outside services are in online.h

void connectScreen();
void emailRegistrationScreen();

}  // namespace game
