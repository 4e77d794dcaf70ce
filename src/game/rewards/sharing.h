// Sharing the game or a certificate. What other folders use of it is declared in frame/screens.h.
#pragma once

#include "engine/display.h"

namespace game {

// Lets a player of the social network choose between that and the device's share sheet.
void doDeviceShareButIfFBthenChooseDeviceOrFBshare();

// Saves a big certificate, and hands the file to the share sheet.
void doDeviceShare(engine::Group certificate);

}  // namespace game
