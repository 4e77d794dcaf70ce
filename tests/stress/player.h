// A player who touches whatever is on the screen, drags, types, leaves the game and comes back, over a
// network whose replies come late, fail or are garbage. Behind that network stands the real server's
// code, so that the replies that do come are those a player would get.
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "stress/stress.h"
#include "support/game_test.h"

namespace game {

// Gold and lives not below 0, and the mirror of the current module as its slot has it, but for the two best
// values, which starting over clears in the mirror alone: those are no higher than the slot's.
void expectSoundRecord(const SavedRecord& record, const std::string& place);

class ChaosNetwork : public engine::Network {
public:
    explicit ChaosNetwork(unsigned seed) : dice_(seed), damage_(seed) {}

    bool isConnected() const override { return connected; }
    void get(const std::string& url, engine::ReplyListener listener) override;
    // Hands over the replies that are due; a frame is the network's unit of time.
    void poll() override;

    // The process that asked has ended, and with it whatever it waited for.
    void forgetRequests() { waiting_.clear(); }
    // From now on every reply is sound and soon, and those that were held back come now, as they were to.
    void settle();
    void unsettle() { settled_ = false; }

    stress::LocalServer& server() { return server_; }
    std::size_t waiting() const { return waiting_.size(); }

    bool connected = true;
    bool garblesEverything = false;  // but while settled
    int requests = 0;
    int answered = 0, failed = 0, garbled = 0, late = 0;

private:
    struct Waiting {
        long due = 0;
        std::optional<std::string> body;
        engine::ReplyListener listener;
    };

    std::optional<std::string> replyTo(const std::string& url);

    std::mt19937 dice_;
    stress::Mutator damage_;
    stress::LocalServer server_;
    std::deque<Waiting> waiting_;
    long frame_ = 0;
    bool settled_ = false;
};

class Player : public GameTest {
protected:
    enum class Start {
        newInstall,
        reinstall,  // the server keeps this device's game, well advanced, and the device has nothing
        advanced,   // the device and the server both have that game, with little gold and one life left
    };

    Player();

    void startAs(Start start);
    // One action and a wait after it, then the record's checks.
    void step();
    // Until the network is sound and the game has come to rest; then there must be one screen, and on it
    // something that answers a touch.
    void settle();
    // Each of these fails the test.
    void requireSoundRecord(const SavedRecord& record, const std::string& where);
    void requireSoundRecords();

    unsigned seed;
    std::shared_ptr<ChaosNetwork> chaos;
    std::mt19937 dice;
    int steps = 0;
    std::map<std::string, int> actions;      // how often each was taken
    std::map<std::string, int> screensSeen;  // after how many steps each was up

private:
    void tapSomethingShown();
    void relaunch();
    std::string workingControl();
    bool oneIn(unsigned chances) { return dice() % chances == 0; }
    int between(int low, int high) {
        return low + static_cast<int>(dice() % static_cast<unsigned>(high - low + 1));
    }

    bool suspended_ = false;
};

}  // namespace game
