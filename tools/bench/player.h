// The real game, offline and with its sound mixed but unheard, and a player who goes through its screens by
// touch. One exists at a time.
#pragma once

#include <filesystem>
#include <memory>

#include "drive/driver.h"

namespace bench {

class Player {
public:
    // Starts the game on these documents, and stops before its first step.
    Player(const std::filesystem::path& documents, std::shared_ptr<engine::Renderer> renderer);

    // Writes the record of a connected player who has seen the first screens and answered nothing yet.
    static void enrol(const std::filesystem::path& documents);

    // From wherever the game is, drawing each screen on the way once. Throws when it gets stuck.
    void reachQuestion();
    void answer(bool rightly);

    // As the window does it: one step of the clock, drawn and presented.
    void playFrame();
    // Only the last frame is drawn.
    void skip(double milliseconds);

private:
    void moveOn();

    drive::Driver driver_;
};

}  // namespace bench
