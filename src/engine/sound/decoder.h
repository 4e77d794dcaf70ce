// Reads a sound file as 16-bit samples, mono or stereo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace engine {

class Decoder {
public:
    // Null for a file that is missing, broken or empty.
    static std::unique_ptr<Decoder> open(const std::filesystem::path& path);

    Decoder() = default;
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int sampleRate() const { return sampleRate_; }
    bool isStereo() const { return channels_ == 2; }
    double duration() const { return 1000.0 * static_cast<double>(frames_) / sampleRate_; }

    // Fewer frames at the end of the file, and none after it.
    std::vector<std::int16_t> read(std::int64_t frames);
    std::vector<std::int16_t> readAll() { return read(frames_); }
    void rewind();

private:
    sf_private_tag* file_ = nullptr;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace engine
