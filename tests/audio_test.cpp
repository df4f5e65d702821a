#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/audio.hpp"
#include "engine/sprites.hpp"
#include "tests/media_environment.hpp"

using namespace engine;

namespace {

// A mono 16-bit WAV of the given length at 8000 Hz, registered as a sound.
int silent_wav(int id, int milliseconds) {
    std::string file = "sound" + std::to_string(id) + ".wav";
    std::string path = media_test::temp_dir() + "/" + file;
    std::uint32_t rate = 8000, data = rate * 2 * static_cast<std::uint32_t>(milliseconds) / 1000;
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    o << std::string(data, '\0');
    sprites().add_sound(SoundInfo{id, "snd_test" + std::to_string(id), file});
    return id;
}

class Audio : public ::testing::Test {
protected:
    void TearDown() override { audio_stop_all(); }
};

TEST_F(Audio, SilentPlaybackLastsAsLongAsItsFile) {
    ASSERT_FALSE(audio_has_device());
    int snd = silent_wav(7, 500);
    SoundHandle s = audio_play_sound(snd, 1, false);
    ASSERT_NE(s, no_sound);
    EXPECT_GT(s, 0);
    EXPECT_TRUE(audio_is_playing(s));
    audio_step(490);
    EXPECT_TRUE(audio_is_playing(s));
    audio_step(20);
    EXPECT_FALSE(audio_is_playing(s));
    SoundHandle looped = audio_play_sound(snd, 1, true);
    audio_step(5000);
    EXPECT_TRUE(audio_is_playing(looped));
    audio_stop_sound(looped);
    EXPECT_FALSE(audio_is_playing(looped));
}

TEST_F(Audio, NoSoundIsNeverAPlayback) {
    int snd = silent_wav(8, 1000);
    EXPECT_FALSE(audio_is_playing(no_sound));
    EXPECT_FALSE(audio_is_playing(0));
    EXPECT_EQ(audio_play_sound(-1, 1, false), no_sound);
    EXPECT_EQ(audio_play_sound(4242, 1, false), no_sound);  // no such sound
    SoundHandle s = audio_play_sound(snd, 1, false);
    audio_stop_sound(0);  // stopping "nothing" leaves the real one alone
    audio_stop_sound(no_sound);
    EXPECT_TRUE(audio_is_playing(s));
}

TEST_F(Audio, GainMovesOverMillisecondsOrAtOnce) {
    int snd = silent_wav(9, 10000);
    SoundHandle s = audio_play_sound(snd, 1, false);
    audio_sound_gain(s, 0, 0);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(s), 0);
    audio_sound_gain(s, 1, 3000);
    audio_step(1500);
    EXPECT_NEAR(audio_sound_get_gain(s), 0.5, 1e-9);
    audio_step(2000);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(s), 1);
    // A new fade starts from wherever the old one had got to.
    audio_sound_gain(s, 0, 1000);
    audio_step(500);
    audio_sound_gain(s, 1, 1000);
    audio_step(500);
    EXPECT_NEAR(audio_sound_get_gain(s), 0.75, 1e-9);
}

TEST_F(Audio, EmittersCarryTheirPlaybacks) {
    int snd = silent_wav(10, 10000);
    int music = audio_emitter_create(), effects = audio_emitter_create();
    audio_emitter_gain(music, 0.4);
    EXPECT_DOUBLE_EQ(audio_emitter_get_gain(music), 0.4);
    SoundHandle m = audio_play_sound_on(music, snd, true, 1);
    SoundHandle e = audio_play_sound_on(effects, snd, false, 1);
    audio_emitter_free(music);
    EXPECT_FALSE(audio_emitter_exists(music));
    EXPECT_FALSE(audio_is_playing(m));
    EXPECT_TRUE(audio_is_playing(e));
    EXPECT_EQ(audio_play_sound_on(music, snd, false, 1), no_sound);
    audio_emitter_free(effects);
}

TEST_F(Audio, FullMixerGivesWayByPriority) {
    int snd = silent_wav(11, 10000);
    std::vector<SoundHandle> low;
    for (int i = 0; i < audio_max_playbacks; ++i) low.push_back(audio_play_sound(snd, 1, false));
    EXPECT_EQ(audio_play_sound(snd, 0, false), no_sound);  // lower priority: no place
    SoundHandle high = audio_play_sound(snd, 5, false);
    EXPECT_NE(high, no_sound);
    EXPECT_FALSE(audio_is_playing(low.front()));  // the oldest of the lowest gave way
    EXPECT_TRUE(audio_is_playing(low.back()));
    EXPECT_EQ(audio_playing_count(), audio_max_playbacks);
}

}  // namespace
