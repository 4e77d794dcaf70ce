// Sound effects, music and the spoken praise words, under the player's two switches.
#pragma once

#include <string>

#include "engine/audio.h"

namespace game {

void init_soundAndMusic();

void playSound(engine::Sound sound, double volume = 1);
void playClick();  // a button was pressed
void playScore();
void playFireworkSound();  // at most one in 60 ms
void playSweetSound();     // the next praise word

struct MusicOptions {
    bool loop = false;
    double fadeIn = 0;
    double fadeOut = 0;  // of the track before; 0 stops it at once
};

inline constexpr MusicOptions looped{.loop = true};
inline constexpr MusicOptions loopedWithCrossFade{.loop = true, .fadeIn = 3000, .fadeOut = 2000};
inline constexpr MusicOptions onceAfterFadeOut{.fadeOut = 2000};

// Every track starts from its beginning.
void playMusic(const std::string& track, MusicOptions options = {});
void loopUnlessPlaying(const std::string& track);
// The progress screen's music again; the read-answer button also works again.
void restartMainMusic();

// Each reaches its own kind, on whatever channel it plays.
void setMusicVolume(double volume);
void setSoundVolume(double volume);

// Around an advert: silence, in which nothing new starts.
void saveVolumeLevelsAndSetToZero();
void resetVolumesLevelsToOriginalLevels();

}  // namespace game
