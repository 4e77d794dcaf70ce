// Aids for developers: what the developer switches turn on, and the hidden gestures that every build has.
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/timer.h"

namespace game {

// Self-play: each screen presses its own control after a while, if that still exists. Otherwise does nothing.
void inSelfPlay(double delay, engine::Object control, engine::Action press);
void setUpSelfPlay();

// Writes the main module's question files to the documents folder.
void importMainModule();

// Looks up the passage of every question of the loaded module, and reports in the debug log.
void testAllQuestionAnswers();
void showBytesInString(const std::string& text);

// Twelve taps on the title leave one life and no gold; on the version line or the subtitle, they leave 1 or
// 15 questions in each category.
void addHiddenGestures(engine::Object title, engine::Object versionLine, engine::Object subtitle);
void setUpGameToTestFinish(int questionsToLeave);

}  // namespace game
