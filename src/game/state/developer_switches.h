// What a developer build can turn on before the game starts. The shipped game has no way to set these.
#pragma once

namespace game {

struct DeveloperSwitches {
    bool saveQuestions = false;                  // import the main module's questions instead of playing
    bool testAllQuestionsAutomatically = false;  // look up the passage of every question of the module
    int testAllQuestionsByPlayingThem = 0;       // self-play: the next answer is right at 1, wrong at 2
    bool increaseGoldAndLives = false;           // self-play with plenty, reading the Bible after a miss
    bool debugLog = false;                       // zprint writes to standard error
};

}  // namespace game
