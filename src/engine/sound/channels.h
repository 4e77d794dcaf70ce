// What each channel plays, until when, and how loud. A channel number out of range is ignored.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio.h"
#include "engine/core/slot_map.h"
#include "engine/core/warnings.h"
#include "engine/sound/audio_output.h"
#include "engine/storage/file_store.h"

namespace engine {

class Channels {
public:
    Channels(std::shared_ptr<AudioOutput> output, const FileStore& files, Warnings& warnings);

    // Notes the file, and lets the output make it ready while the game goes on: the start of a game stays
    // short, and a first play has nothing to wait for.
    Handle load(const std::string& file);

    void play(int number, Handle sound, double now);
    void stream(int number, const std::string& file, StreamOptions options, double now);
    void fadeOut(int number, double time, double now);
    void stop(int number);
    void stopAll();

    std::optional<int> firstFree(double now) const;
    bool isStreaming(int number, double now) const;
    double volume(int number) const;
    void setVolume(int number, double volume, double now);

    void setPaused(bool paused) { output_->setPaused(paused); }
    void update(double now);

private:
    struct LoadedSound {
        Handle handle;
        SoundFile file;
        bool examined = false;
    };

    struct Fade {
        double start = 0;
        double time = 0;
        double from = 1;
        double to = 1;

        double levelAt(double now) const;
    };

    struct Channel {
        double volume = 1;
        double busyUntil = -std::numeric_limits<double>::infinity();
        bool streams = false;
        std::optional<Fade> fade;
    };

    static bool exists(int number) { return number >= 1 && number <= channelCount; }
    Handle note(const std::string& file);
    // Null when the sound cannot be played.
    const SoundFile* playable(Handle sound);
    void applyGain(int number, double now);

    std::shared_ptr<AudioOutput> output_;
    const FileStore& files_;
    Warnings& warnings_;
    SlotMap<LoadedSound> sounds_;
    std::map<std::string, Handle> soundsByFile_;
    std::array<Channel, channelCount + 1> channels_;  // by number; the first is unused
};

}  // namespace engine
