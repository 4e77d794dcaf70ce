// What makes the channels heard. Which channel is busy, and how loud, is worked out above this, on the game's
// clock; so this class as it stands, doing nothing, is the silent back end.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct SoundFile {
    std::string name;  // as the game gave it
    std::filesystem::path path;
    double duration = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // A sound that will be played, and may be made ready ahead of its first play.
    virtual void prepare(const SoundFile& /*file*/) {}
    virtual void play(int /*channel*/, const SoundFile& /*file*/) {}
    virtual void stream(int /*channel*/, const SoundFile& /*file*/, bool /*loop*/) {}
    virtual void stop(int /*channel*/) {}
    virtual void setGain(int /*channel*/, double /*gain*/) {}
    virtual void setPaused(bool /*paused*/) {}
    // Called once a frame, to feed the streams.
    virtual void update() {}
};

}  // namespace engine
