// Sounds and streamed music on channels 1 to 32, each with a volume of its own. Without an audio device
// everything here works the same, silently. A file that is missing or broken is named once on standard error
// and plays nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/handle.h"

namespace engine {

inline constexpr int channelCount = 32;

struct Sound {
    Handle handle;
};

// Loading a resource file again gives the same sound.
Sound loadSound(const std::string& file);

struct StreamOptions {
    bool loop = false;
    double fadeIn = 0;
};

[[nodiscard]] std::optional<int> firstFreeChannel();

// Both replace whatever the channel plays. A stream is released when it ends or is stopped.
void playOnChannel(int channel, Sound sound);
void streamOnChannel(int channel, const std::string& file, StreamOptions options);

// Fades work on top of the channel's volume and leave it as it is.
void fadeOutChannel(int channel, double time);
void stopChannel(int channel);
void stopAllChannels();

bool isChannelStreaming(int channel);
double channelVolume(int channel);
void setChannelVolume(int channel, double volume);

}  // namespace engine
