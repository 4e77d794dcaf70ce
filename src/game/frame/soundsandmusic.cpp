/*
 * Plays effects and music on one shared set of numbered channels, once init_soundAndMusic has
 * loaded the sounds. An effect takes a free channel or is dropped; music streams, and that is how
 * the volume functions tell the two apart. V.musicChannel and V.currentMusic remember the last
 * track started. While V.volumeTableSavedBeforeAd holds volumes nothing new starts, so the silence
 * lasts until resetVolumesLevelsToOriginalLevels or a new V.
 */
#include "game/frame/soundsandmusic.h"

#include <fmt/core.h>

#include "game/frame/framework.h"

namespace game {
namespace {

constexpr double effectLevel = 0.85;

// The voice files: five greetings, the praise words from "Amazing" to "Yeah", then months and numbers.
constexpr int voiceFileCount = 91;
constexpr int filesBeforePraiseWords = 5;
constexpr int praiseWordCount = 42;

void init_tobrin() {
    for (int file = 1; file <= voiceFileCount; ++file)
        V.s_tobrinsWords.add(loadSound(fmt::format("sounds/tobrin/tobrin-{:02}.mp3", file)));
}

void playAtVolume(Sound sound, double volume) {
    if (V.volumeTableSavedBeforeAd || G.soundOn != 1) return;
    if (const auto channel = firstFreeChannel()) {
        // The channel may still have the level of its last use, so the volume is set before the
        // sound starts.
        setChannelVolume(*channel, volume);
        playOnChannel(*channel, sound);
    }
}

void endCurrentMusic(double fadeOut) {
    // After a track has ended, a sound may have taken its channel.
    if (!isChannelStreaming(V.musicChannel)) return;
    // A fading track keeps its channel for the moment, so the new one can start on another and the
    // two overlap.
    if (fadeOut > 0) {
        fadeOutChannel(V.musicChannel, fadeOut);
    } else {
        stopChannel(V.musicChannel);
    }
}

void setVolumeOfKind(bool music, double volume) {
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (isChannelStreaming(channel) == music) setChannelVolume(channel, volume);
    }
}

}  // namespace

void init_soundAndMusic() {
    for (int channel = 1; channel <= 3; ++channel) setChannelVolume(channel, V.defaultMusicLevel * G.musicOn);

    V.s_newselection = loadSound("sounds/newselection2.mp3");
    V.s_woosh = loadSound("sounds/swipe1.mp3");
    V.s_buzzer = loadSound("sounds/buzz.mp3");
    V.s_coins = loadSound("sounds/coins.mp3");
    V.s_harp = loadSound("sounds/harp.mp3");
    V.s_slidedown = loadSound("sounds/slidedown.mp3");
    V.s_metal = loadSound("sounds/metal.mp3");
    V.s_horn = loadSound("sounds/m1001_64.mp3");
    V.s_orchestraHit = V.s_bolt = loadSound("sounds/m1199_11.mp3");
    V.s_crowd1 = loadSound("sounds/newcrowd1.mp3");
    V.s_crowd2 = loadSound("sounds/newcrowd2.mp3");
    V.s_crowdscream = loadSound("sounds/newcrowdscream.mp3");
    V.s_thunder = loadSound("sounds/thunder2.mp3");
    V.s_gong1 = loadSound("sounds/gong-a.mp3");
    V.s_gong2 = loadSound("sounds/gong-b.mp3");
    V.s_bomb = loadSound("sounds/bomb.mp3");
    V.s_score = loadSound("sounds/scorebeep3.mp3");
    for (int number = 1; number <= 4; ++number)
        V.fireworkSounds.add(loadSound(fmt::format("sounds/firework{}.mp3", number)));
    init_tobrin();
}

void playSound(Sound sound, double volume) { playAtVolume(sound, effectLevel * volume); }

// Comes out at 0.425, half of effectLevel.
void playClick() { playSound(V.s_newselection, 0.5); }

void playScore() { playAtVolume(V.s_score, 1); }

void playFireworkSound() {
    if (V.fireworkSoundTimer && clockTime() <= *V.fireworkSoundTimer + 60) return;
    const List<int> cycle{1, 2, 3, 4, 3};
    // This is a place in the cycle, counted from 1, not a sound number. Place 5 leads back to 1,
    // so the sounds go 1, 2, 3, 4, 3 and round again.
    V.fireworkSound = V.fireworkSound % cycle.size() + 1;
    V.fireworkSoundTimer = clockTime();
    playSound(V.fireworkSounds[cycle[V.fireworkSound]]);
}

void playSweetSound() {
    const int last = G.sweetCounter_s.value_or(0);
    // With nothing saved yet, or after word 42, it begins at word 1, which is voice file 6; word
    // 42 is file 47.
    const int word = last < praiseWordCount ? last + 1 : 1;
    G.sweetCounter_s = word;
    saveGame();
    playSound(V.s_tobrinsWords[filesBeforePraiseWords + word]);
}

void playMusic(const std::string& track, MusicOptions options) {
    if (V.volumeTableSavedBeforeAd || G.musicOn != 1) return;
    // Set only when the track is about to start. A call turned away above leaves the old name, so
    // loopUnlessPlaying can try the new track again later.
    V.currentMusic = track;
    endCurrentMusic(options.fadeOut);
    // With every channel busy, the new track cuts the old one short.
    V.musicChannel = firstFreeChannel().value_or(V.musicChannel);
    setChannelVolume(V.musicChannel, V.defaultMusicLevel);
    streamOnChannel(V.musicChannel, "sounds/" + track, {.loop = options.loop, .fadeIn = options.fadeIn});
}

void loopUnlessPlaying(const std::string& track) {
    if (V.currentMusic != track) playMusic(track, looped);
}

void restartMainMusic() {
    playMusic(V.progressScreenMusic, loopedWithCrossFade);
    V.hilightTryAgain_D.setEnabled(true);
}

void setMusicVolume(double volume) { setVolumeOfKind(true, volume); }

// A sound started later sets its own level in playAtVolume, whatever was set here.
void setSoundVolume(double volume) { setVolumeOfKind(false, volume); }

void saveVolumeLevelsAndSetToZero() {
    // A second call would keep the silence in place of the volumes.
    if (V.volumeTableSavedBeforeAd) return;
    List<double> volumes;
    for (int channel = 1; channel <= channelCount; ++channel) {
        volumes.add(channelVolume(channel));
        setChannelVolume(channel, 0);
    }
    // From here on the table is also the flag that turns away new sounds and music.
    V.volumeTableSavedBeforeAd = volumes;
}

void resetVolumesLevelsToOriginalLevels() {
    if (!V.volumeTableSavedBeforeAd) return;
    for (int channel = 1; channel <= channelCount; ++channel)
        setChannelVolume(channel, (*V.volumeTableSavedBeforeAd)[channel]);
    // Emptying the table lets new sounds start and makes the next save possible.
    V.volumeTableSavedBeforeAd.reset();
}

}  // namespace game
