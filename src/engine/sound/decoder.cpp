#include "engine/sound/decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace engine {

std::unique_ptr<Decoder> Decoder::open(const std::filesystem::path& path) {
    constexpr std::int64_t mostFrames = 200'000'000;  // over an hour; a damaged header can claim any length
    auto decoder = std::make_unique<Decoder>();
    SF_INFO info{};
    decoder->file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (!decoder->file_ || info.channels > 2 || info.frames <= 0 || info.frames > mostFrames) return nullptr;
    decoder->sampleRate_ = info.samplerate;
    decoder->channels_ = info.channels;
    decoder->frames_ = info.frames;
    return decoder;
}

Decoder::~Decoder() {
    if (file_) sf_close(file_);
}

// Read as floats, because a loud MP3 overshoots full scale, and the library's own conversion wraps around.
std::vector<std::int16_t> Decoder::read(std::int64_t frames) {
    std::vector<float> levels(frames * channels_);
    std::vector<std::int16_t> samples(sf_readf_float(file_, levels.data(), frames) * channels_);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(std::clamp(levels[i], -1.0F, 1.0F) * INT16_MAX);
    }
    return samples;
}

void Decoder::rewind() { sf_seek(file_, 0, SEEK_SET); }

}  // namespace engine
