/*
 * Plays sounds through OpenAL, with one Voice for each channel. Short sounds are decoded whole, by
 * SoundLoader's thread or in play() if they are wanted sooner, and kept as buffers in sounds_ for
 * reuse. Streams are decoded piece by piece in Voice::feed(), which update() must call often
 * enough that the second of sound queued ahead does not run out. The loader's thread only decodes;
 * the OpenAL calls are made by the callers of OpenAlOutput, on the context that its constructor
 * makes current.
 */
#include "engine/platform/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio.h"
#include "engine/sound/decoder.h"

namespace engine {
namespace {

// A stream stays a second ahead, in pieces small enough to decode within a frame.
constexpr int piecesPerSecond = 10;
// Ten pieces of a tenth of a second; at 44,100 Hz each piece is 4,410 frames.
constexpr int piecesAhead = 10;

// OpenAL wants the size in bytes and copies the samples, so the vector may go afterwards. The
// caller owns the buffer and must delete it.
ALuint newBuffer(bool stereo, int sampleRate, const std::vector<std::int16_t>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate);
    return buffer;
}

ALuint newBuffer(const Decoder& decoder, const std::vector<std::int16_t>& samples) {
    return newBuffer(decoder.isStereo(), decoder.sampleRate(), samples);
}

struct DecodedSound {
    bool stereo = false;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // none for a file that cannot be decoded
};

DecodedSound decode(const std::filesystem::path& path) {
    const auto decoder = Decoder::open(path);
    if (!decoder) return {};
    return {decoder->isStereo(), decoder->sampleRate(), decoder->readAll()};
}

// Decodes the sounds that the game has loaded on a thread of its own, so that no frame waits for one.
class SoundLoader {
public:
    SoundLoader() : thread_([this](std::stop_token stop) { decodeQueued(stop); }) {}
    // The members are destroyed in reverse order, so thread_ is joined while the mutex and the
    // maps that it uses still exist.
    ~SoundLoader() {
        thread_.request_stop();
        waiting_.notify_all();
    }
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    void add(const SoundFile& file) {
        const std::scoped_lock lock(mutex_);
        // A sound that is queued or decoded already is not queued twice.
        if (!queued_.contains(file.name) && !decoded_.contains(file.name)) queued_[file.name] = file.path;
        waiting_.notify_all();
    }

    // The sound, decoded here if it has not been yet.
    DecodedSound take(const SoundFile& file) {
        std::unique_lock lock(mutex_);
        // Taken off the queue so that the thread does not start on it as well. If the thread is
        // already at work on this very sound, waiting for it is quicker than decoding it again; a
        // sound that was still queued is decoded here, with the lock released.
        queued_.erase(file.name);
        waiting_.wait(lock, [&] { return working_ != file.name; });
        if (auto found = decoded_.extract(file.name)) return std::move(found.mapped());
        lock.unlock();
        return decode(file.path);
    }

    std::map<std::string, DecodedSound> takeDecoded() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(decoded_, {});
    }

private:
    void decodeQueued(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // The wait gives up the lock and returns false only when a stop is requested and the queue
        // is empty, which ends the loop.
        while (waiting_.wait(lock, stop, [&] { return !queued_.empty(); })) {
            auto next = queued_.extract(queued_.begin());
            // Set before the lock is released, so that take() can tell that this sound is under
            // way. It is cleared in the same locked stretch that stores the result, so take()
            // never finds it neither under way nor decoded.
            working_ = next.key();
            lock.unlock();
            DecodedSound sound = decode(next.mapped());
            lock.lock();
            decoded_[next.key()] = std::move(sound);
            working_.reset();
            waiting_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any waiting_;
    std::map<std::string, std::filesystem::path> queued_;
    std::map<std::string, DecodedSound> decoded_;
    std::optional<std::string> working_;
    std::jthread thread_;  // last, so that it starts after the rest
};

int property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

struct Voice {
    ALuint source = 0;
    bool streams = false;
    bool loops = false;
    std::unique_ptr<Decoder> decoder;  // while there is more to read

    void dropPlayedPieces() const {
        // OpenAL hands back the oldest buffers first, and a buffer can be deleted only once it is
        // off the queue.
        for (int played = property(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    void queuePiece() {
        const int frames = decoder->sampleRate() / piecesPerSecond;
        auto samples = decoder->read(frames);
        // An empty read means the end. A loop starts over and reads once more; if that is empty
        // too, the file has nothing to play, and dropping the decoder keeps feed() from trying for
        // ever.
        if (samples.empty() && loops) {
            decoder->rewind();
            samples = decoder->read(frames);
        }
        if (samples.empty()) return decoder.reset();
        const ALuint buffer = newBuffer(*decoder, samples);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    void feed() {
        // Asked first: a source that runs dry after the dropping would play its last piece again.
        const bool playing = property(source, AL_SOURCE_STATE) == AL_PLAYING;
        dropPlayedPieces();
        while (decoder && property(source, AL_BUFFERS_QUEUED) < piecesAhead) queuePiece();
        // A source that is not playing has either just been filled or run dry while update() was
        // late, so it is started; with nothing left to queue, the stream is over.
        if (playing) return;
        if (property(source, AL_BUFFERS_QUEUED) > 0) {
            alSourcePlay(source);
        } else {
            stop();
        }
    }

    void stop() {
        alSourceStop(source);
        // Stopping marks each queued piece as played, so this deletes them all. The buffer of a
        // short sound belongs to sounds_ and is only detached below.
        if (streams) dropPlayedPieces();
        alSourcei(source, AL_BUFFER, 0);
        streams = false;
        decoder.reset();
    }
};

class OpenAlOutput : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context);
        for (Voice& voice : voices_) {
            alGenSources(1, &voice.source);
            // Sends stereo channels straight to their speakers, without OpenAL's placing of them
            // in space.
            alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    ~OpenAlOutput() override {
        // Sources go before the buffers, since OpenAL refuses to delete a buffer that is still
        // attached. The context must no longer be current when it is destroyed, and the device
        // closes last.
        for (Voice& voice : voices_) {
            voice.stop();
            alDeleteSources(1, &voice.source);
        }
        for (const auto& [name, buffer] : sounds_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void prepare(const SoundFile& file) override {
        if (!sounds_.contains(file.name)) loader_.add(file);
    }

    // The channel should be at rest, because OpenAL does not change the buffer of a source that is
    // playing or paused.
    void play(int channel, const SoundFile& file) override {
        if (!sounds_.contains(file.name)) keep(file.name, loader_.take(file));
        alSourcei(voiceOf(channel).source, AL_BUFFER, static_cast<ALint>(sounds_[file.name]));
        alSourcePlay(voiceOf(channel).source);
    }

    void stream(int channel, const SoundFile& file, bool loop) override {
        Voice& voice = voiceOf(channel);
        voice.streams = true;
        voice.loops = loop;
        // The decoder is null for a file that cannot be opened; feed() then finds nothing queued
        // and stops the voice.
        voice.decoder = Decoder::open(file.path);
        voice.feed();
    }

    void stop(int channel) override { voiceOf(channel).stop(); }

    void setGain(int channel, double gain) override {
        alSourcef(voiceOf(channel).source, AL_GAIN, static_cast<float>(gain));
    }

    void setPaused(bool paused) override {
        // Only sources caught playing are paused and only paused ones resume, so a finished sound
        // does not start again.
        for (const Voice& voice : voices_) {
            const int state = property(voice.source, AL_SOURCE_STATE);
            if (paused && state == AL_PLAYING) alSourcePause(voice.source);
            if (!paused && state == AL_PAUSED) alSourcePlay(voice.source);
        }
    }

    void update() override {
        for (auto& [name, sound] : loader_.takeDecoded()) keep(name, sound);
        for (Voice& voice : voices_) {
            if (voice.streams) voice.feed();
        }
    }

private:
    void keep(const std::string& name, const DecodedSound& sound) {
        // A sound that cannot be decoded keeps the entry 0, so it is not tried again, and playing
        // it attaches no buffer. A sound that has its buffer already keeps it.
        ALuint& buffer = sounds_[name];
        if (buffer == 0 && !sound.samples.empty())
            buffer = newBuffer(sound.stereo, sound.sampleRate, sound.samples);
    }

    // Channels count from 1 to channelCount, and the number is not checked here.
    Voice& voiceOf(int channel) { return voices_[channel - 1]; }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Voice, channelCount> voices_;
    std::map<std::string, ALuint> sounds_;  // decoded by the loader, or when first played
    SoundLoader loader_;
};

// Each sound system that OpenAL tries in vain complains on standard error, at length.
ALCdevice* openDeviceQuietly() {
    // Standard error belongs to the whole process, so what other threads write during the opening
    // is lost too.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

}  // namespace

std::shared_ptr<AudioOutput> openSpeakers() {
    auto output = openAudioOutput(openDeviceQuietly(), nullptr);
    if (!output) std::fputs("There is no audio device, so the game plays silently\n", stderr);
    return output;
}

// The device is this function's to close from here on: at once if no context can be made,
// otherwise when the output is destroyed.
std::shared_ptr<AudioOutput> openAudioOutput(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_shared<OpenAlOutput>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace engine
