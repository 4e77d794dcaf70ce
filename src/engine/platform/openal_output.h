// Sound through OpenAL.
#pragma once

#include <memory>

#include "engine/sound/audio_output.h"

struct ALCdevice_struct;

namespace engine {

// Null when there is no audio device.
std::shared_ptr<AudioOutput> openSpeakers();

// Takes over a device that is open already, such as a loopback device; `attributes` are its context's.
std::shared_ptr<AudioOutput> openAudioOutput(ALCdevice_struct* device, const int* attributes);

}  // namespace engine
