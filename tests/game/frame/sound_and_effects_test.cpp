/*
 * Checks the sound and music switches, the muting around an advert, the choice of sound files and
 * the clean-up of the celebration effects. Each test starts without title groups and with all
 * channels stopped, so channel numbers and the images on show come from the test itself.
 */
#include "game/frame/effects.h"
#include "game/frame/soundsandmusic.h"
#include "support/game_test.h"

namespace game {
namespace {

class SoundAndEffects : public GameTest {
protected:
    void SetUp() override {
        launchToTitle();
        clearAllGroups();
        stopAllChannels();
    }
};

TEST_F(SoundAndEffects, EachSwitchSilencesItsOwnKindOnAnyChannel) {
    // Four sounds take channels 1 to 4, which pushes the music to channel 5 and shows that the
    // switches do not rely on a fixed channel.
    for (int sound = 0; sound < 4; ++sound) playSound(V.s_thunder);
    playMusic(V.moneyMusic, looped);
    ASSERT_EQ(V.musicChannel, 5);

    setSoundVolume(0);
    EXPECT_EQ(channelVolume(1), 0);
    EXPECT_NEAR(channelVolume(5), 0.6, 1e-6);
    setMusicVolume(0);
    EXPECT_EQ(channelVolume(5), 0);

    G.soundOn = G.musicOn = 0;
    const std::size_t played = driver->soundsPlayed().size();
    playScore();
    playMusic(V.levelUpMusic);
    EXPECT_EQ(driver->soundsPlayed().size(), played);
    EXPECT_EQ(V.currentMusic, V.moneyMusic);
}

TEST_F(SoundAndEffects, AnAdvertSilencesEverythingAndGivesTheVolumesBack) {
    playMusic(V.moneyMusic, looped);
    saveVolumeLevelsAndSetToZero();
    // The second call finds every volume at 0 already. If it stored those zeros, the reset would
    // bring back silence instead of 0.6.
    saveVolumeLevelsAndSetToZero();
    playSound(V.s_bomb);
    EXPECT_EQ(channelVolume(V.musicChannel), 0);
    resetVolumesLevelsToOriginalLevels();
    EXPECT_NEAR(channelVolume(V.musicChannel), 0.6, 1e-6);
    EXPECT_EQ(timesPlayed("bomb.mp3"), 0);
}

TEST_F(SoundAndEffects, FireworkSoundsAreSpacedAndPraiseWordsGoRound) {
    V.fireworkSound = 4;
    for (int call = 0; call < 10; ++call) playFireworkSound();
    EXPECT_EQ(driver->soundsPlayed().back(), "sounds/firework3.mp3");
    wait(70);
    playFireworkSound();
    EXPECT_EQ(driver->soundsPlayed().back(), "sounds/firework1.mp3");

    // The counter goes from 41 to 42 and plays file 47, then wraps to 1 and plays file 06.
    G.sweetCounter_s = 41;
    playSweetSound();
    playSweetSound();
    EXPECT_EQ(timesPlayed("tobrin-47.mp3"), 1);
    EXPECT_EQ(timesPlayed("tobrin-06.mp3"), 1);
    EXPECT_EQ(savedRecord().sweetCounter_s, 1);
}

TEST_F(SoundAndEffects, CelebrationsCleanUpAfterThemselves) {
    V.answerPane_D = {newRect(stage(), {0, 300, 400, 50})};
    do10Fireworks();
    showLightRays();
    wait(1200);
    EXPECT_EQ(V.G_bigFirework.children().size(), 700U);

    wait(2000);
    EXPECT_TRUE(V.G_bigFirework.children().empty());
    EXPECT_FALSE(V.G_rays);
    // These stars are faded out and not removed, so their alpha is checked instead of their
    // number.
    for (const auto& burst : V.starBursts) {
        for (const auto& star : burst.stars) ASSERT_EQ(star.shape.alpha(), 0);
    }
}

TEST_F(SoundAndEffects, RewardStarsKeepClearOfTheTextsAndEndWithTheirScreen) {
    replaceScreenGroup(V.G_levelUp);
    // The text area is a pixel wider than the screen on both sides and reaches down from 200, so
    // the only free space is above it.
    showRewardFireworks({{-1, 200, V.W + 2, V.H}});
    wait(1000);
    ASSERT_FALSE(V.G_rewardFireworks.children().empty());
    for (const Object& star : V.G_rewardFireworks.children()) EXPECT_LE(star.top(), 200);

    V.G_levelUp.remove();
    wait(200);
    EXPECT_FALSE(showsImage("whitestar.png"));
}

}  // namespace
}  // namespace game
