/*
 * Passes the game's sound calls on to the current engine's channels. Calls whose outcome depends
 * on the moment also get clockTime(), so Channels itself never reads a clock.
 */
#include "engine/audio.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

Channels& channels() { return Engine::current().channels; }

}  // namespace

Sound loadSound(const std::string& file) { return {channels().load(file)}; }
std::optional<int> firstFreeChannel() { return channels().firstFree(clockTime()); }
void playOnChannel(int channel, Sound sound) { channels().play(channel, sound.handle, clockTime()); }

void streamOnChannel(int channel, const std::string& file, StreamOptions options) {
    channels().stream(channel, file, options, clockTime());
}

// The first time is the length of the fade, the second the present moment; both are doubles, so
// the compiler cannot catch a swap.
void fadeOutChannel(int channel, double time) { channels().fadeOut(channel, time, clockTime()); }
void stopChannel(int channel) { channels().stop(channel); }
void stopAllChannels() { channels().stopAll(); }

bool isChannelStreaming(int channel) { return channels().isStreaming(channel, clockTime()); }
double channelVolume(int channel) { return channels().volume(channel); }
void setChannelVolume(int channel, double volume) { channels().setVolume(channel, volume, clockTime()); }

}  // namespace engine
