// What a question's one answer does: to the panes, the counters and the record, and where it leads.
#pragma once

#include "game/rules/question.h"

namespace game {

// "Show me, I don't know" stands below the answers. Like the Bible power-up, it answers with no pane.
inline constexpr int showMePane = answerPaneCount + 1;
inline constexpr int noPane = 0;

// Does nothing once the question has its answer, or its time has run out.
void L_questionAnswered(int pane);
void timeOut();

// It takes no touch from now on.
void fadePaneOut(int pane, double time);

}  // namespace game
