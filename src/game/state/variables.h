// The run-time table V: everything of one start of the game that is not saved. A restart replaces it, so a
// callback captures handles and values, never a reference into it. Each part has one owner and its own
// header.
#pragma once

#include "engine/system.h"
#include "game/state/books.h"
#include "game/state/businessmodel.h"
#include "game/state/frame_state.h"
#include "game/state/gamevars.h"
#include "game/state/menus_state.h"
#include "game/state/online_state.h"
#include "game/state/process_flags.h"
#include "game/state/program_tables.h"
#include "game/state/question_bank.h"
#include "game/state/rewards_state.h"
#include "game/state/round_state.h"

namespace game {

struct RunTimeTable : TitleSettings,
                      ScreenMetrics,
                      Fonts,
                      Palette,
                      MusicTracks,
                      WordLists,
                      BookTables,
                      BusinessModelOptions,
                      QuestionBank,
                      FrameState,
                      RoundState,
                      RewardsState,
                      MenusState,
                      OnlineState {};

extern RunTimeTable V;

// Measures the screen. The tables have their values from the start.
void initializeRegularGlobalVariablesOnce();

}  // namespace game
