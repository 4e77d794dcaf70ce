/*
 * Measures what the engine's audio sends to each side of a rendered mix. The fixture writes the
 * tones, opens a loopback device and restarts the engine on it; listen() then moves the engine's
 * time and the device's together, 10 ms at a time, and returns the peak of the last step. The
 * macro has to precede alext.h, which declares the loopback functions only with it.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>

#include "engine/audio.h"
#include "engine/engine_test.h"
#include "engine/platform/openal_output.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;

// Listens to the real mix on a loopback device. "left.mp3" and "right.mp3" are half a second of tone on one
// side.
class AudioTest : public EngineTest {
protected:
    struct Loudness {
        double left = 0;
        double right = 0;
    };

    AudioTest() {
        writeTone("left.mp3", 0);
        writeTone("right.mp3", 1);
        // Pairs of key and value, ended by 0. listen() counts on this format: two floats a frame
        // at sampleRate.
        const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  sampleRate,
                                  0};
        setup.audio = openAudioOutput(device_, attributes);
        restart();
    }

    // Of the last hundredth of a second, where the tone at full volume is 1.
    Loudness listen(int milliseconds) {
        constexpr int frames = sampleRate / 100;
        std::vector<float> mix(2 * frames);
        // Each pass overwrites the mix, so only the last 441 frames are measured.
        for (; milliseconds > 0; milliseconds -= 10) {
            wait(10);
            alcRenderSamplesSOFT(device_, mix.data(), frames);
        }
        Loudness peak;
        for (int frame = 0; frame < frames; ++frame) {
            // A sample of 0.2 counts as 0.5. The tone repeats about every 105 frames, so the
            // window holds four full waves and their crests.
            peak.left = std::max<double>(peak.left, mix[2 * frame] / amplitude);
            peak.right = std::max<double>(peak.right, mix[2 * frame + 1] / amplitude);
        }
        return peak;
    }

private:
    static constexpr double amplitude = 0.4;

    void writeTone(const char* name, int side) const {
        constexpr int frames = sampleRate / 2;
        std::vector<double> samples(2 * frames);
        for (int frame = 0; frame < frames; ++frame)
            samples[2 * frame + side] = amplitude * std::sin(frame * 0.06);
        SF_INFO info{
            .samplerate = sampleRate, .channels = 2, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
        SNDFILE* file = sf_open((setup.files.resources / name).c_str(), SFM_WRITE, &info);
        sf_writef_double(file, samples.data(), frames);
        sf_close(file);
    }

    // Opened by the member's initialiser, which runs before the constructor's body needs it.
    ALCdevice* device_ = alcLoopbackOpenDeviceSOFT(nullptr);
};

auto near(double left, double right) {
    return testing::FieldsAre(testing::DoubleNear(left, 0.08), testing::DoubleNear(right, 0.08));
}

TEST_F(AudioTest, ASoundPlaysAtItsChannelsVolumeAndThenFreesIt) {
    setChannelVolume(1, 0.5);
    playOnChannel(1, loadSound("left.mp3"));
    EXPECT_THAT(listen(200), near(0.5, 0));
    EXPECT_EQ(firstFreeChannel(), 2);

    // The tone lasts 500 ms and 200 have been heard; had it run on while suspended, nothing would
    // be left after resume().
    engine->suspend();
    EXPECT_THAT(listen(1000), near(0, 0));
    engine->resume();
    EXPECT_THAT(listen(100), near(0.5, 0));

    EXPECT_THAT(listen(400), near(0, 0));
    EXPECT_EQ(firstFreeChannel(), 1);
}

// Sounds are decoded on a thread of their own once loaded; one played before that is decoded at once.
TEST_F(AudioTest, ASoundSoundsTheSameWhetherItWasMadeReadyAheadOrNot) {
    const Sound early = loadSound("left.mp3");
    EXPECT_THAT(listen(300), near(0, 0));
    playOnChannel(1, early);
    playOnChannel(2, loadSound("right.mp3"));
    EXPECT_THAT(listen(100), near(1, 1));
}

TEST_F(AudioTest, LoopingStreamsCrossFade) {
    streamOnChannel(1, "left.mp3", {.loop = true});
    // Four and a half rounds of the tone, so without looping it would be silent here.
    EXPECT_THAT(listen(2250), near(1, 0));

    fadeOutChannel(1, 1000);
    streamOnChannel(2, "right.mp3", {.loop = true, .fadeIn = 1000});
    // At 400 of the 1000 ms, left has fallen to 0.6 and right risen to 0.4; 850 more pass the end
    // of the fade.
    EXPECT_THAT(listen(400), near(0.6, 0.4));
    EXPECT_THAT(listen(850), near(0, 1));
    EXPECT_FALSE(isChannelStreaming(1));

    streamOnChannel(1, "left.mp3", {});
    stopChannel(2);
    EXPECT_THAT(listen(250), near(1, 0));
    EXPECT_THAT(listen(500), near(0, 0));
    EXPECT_FALSE(isChannelStreaming(1));
}

TEST_F(AudioTest, ChannelsFillWithoutADeviceTooButNotWithBrokenFiles) {
    setup.audio = nullptr;
    restart();
    std::ofstream(setup.files.resources / "broken.wav") << "no sound";
    testing::internal::CaptureStderr();
    // Each file is tried twice but reported once.
    for (const char* file : {"broken.wav", "none.mp3", "broken.wav", "none.mp3"})
        playOnChannel(1, loadSound(file));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot load the sound broken.wav\nCannot load the sound none.mp3\n");
    EXPECT_EQ(firstFreeChannel(), 1);

    // Goes one past either end of the channels; those numbers must do no harm, and the rest fill
    // up.
    for (int channel = 0; channel <= channelCount + 1; ++channel)
        playOnChannel(channel, loadSound("left.mp3"));
    EXPECT_FALSE(firstFreeChannel());
}

}  // namespace
}  // namespace engine
