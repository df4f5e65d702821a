/*
 * Tests sound playback in two settings. Without a device, time passes only as audio_step is told,
 * so lengths, fades and priorities can be checked to the millisecond. With SDL's disk driver a
 * real mixer writes raw samples to a file, and the tests read back its latest part. Both use
 * generated WAV files of one constant level, which makes the expected output that level times the
 * gains. A sound must be written and registered with sprites() before it is played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <cstdint>
#include <fstream>

#include "engine/audio.hpp"
#include "engine/sprites.hpp"
#include "tests/media_environment.hpp"

using namespace engine;

namespace {

// A mono 16-bit WAV at 8000 Hz in the test folder whose every sample is `level`; its path.
std::string level_wav(const std::string& file, int milliseconds, std::int16_t level) {
    const std::string path = media_test::temp_dir() + "/" + file;
    // Two bytes a sample: 500 ms gives 8000 * 2 * 500 / 1000 = 8000 bytes, or 4000 samples.
    const std::uint32_t rate = 8000, data = rate * 2 * static_cast<std::uint32_t>(milliseconds) / 1000;
    auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so of the 44-byte header 36 are counted.
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    // The format fields must follow in this order: PCM, one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample. rewrite_level relies on the samples starting at
    // byte 44, so adding a chunk here means changing it too.
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    for (std::uint32_t i = 0; i < data / 2; ++i) o.write(reinterpret_cast<const char*>(&level), 2);
    return path;
}

// A silent one of the given length, registered as a sound.
int silent_wav(int id, int milliseconds) {
    const std::string file = "sound" + std::to_string(id) + ".wav";
    level_wav(file, milliseconds, 0);
    sprites().add_sound(SoundInfo{id, "snd_test" + std::to_string(id), file});
    return id;
}

class Audio : public ::testing::Test {
protected:
    // Playbacks left running would otherwise hold places in the mixer during the next test, which
    // matters most after the test that fills it.
    void TearDown() override { audio_stop_all(); }
};

TEST_F(Audio, SilentPlaybackLastsAsLongAsItsFile) {
    ASSERT_FALSE(audio_has_device());
    int snd = silent_wav(7, 500);
    SoundHandle s = audio_play_sound(snd, 1, false);
    ASSERT_NE(s, no_sound);
    EXPECT_GT(s, 0);
    EXPECT_TRUE(audio_is_playing(s));
    // 490 + 20 = 510 ms passes the 500 ms length; the check in between shows that the sound does
    // not end early.
    audio_step(490);
    EXPECT_TRUE(audio_is_playing(s));
    audio_step(20);
    EXPECT_FALSE(audio_is_playing(s));
    SoundHandle looped = audio_play_sound(snd, 1, true);
    // Ten times the file's length, so the playback has to have started over.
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
    // This runs 500 ms past the end of the 3000 ms fade, so the gain must stop at its target and
    // not overshoot to about 1.17.
    audio_step(2000);
    EXPECT_DOUBLE_EQ(audio_sound_get_gain(s), 1);
    // A new fade starts from wherever the old one had got to.
    audio_sound_gain(s, 0, 1000);
    audio_step(500);
    audio_sound_gain(s, 1, 1000);
    audio_step(500);
    // The first fade reached 0.5 halfway down, and half of the way from 0.5 to 1 is 0.75. Starting
    // from the old target, 0, would give 0.5.
    EXPECT_NEAR(audio_sound_get_gain(s), 0.75, 1e-9);
}

TEST_F(Audio, EmittersCarryTheirPlaybacks) {
    int snd = silent_wav(10, 10000);
    int music = audio_emitter_create(), effects = audio_emitter_create();
    audio_emitter_gain(music, 0.4);
    EXPECT_DOUBLE_EQ(audio_emitter_get_gain(music), 0.4);
    // The argument order differs from audio_play_sound: here the loop flag comes before the
    // priority. Swapping them still compiles, because bool and int convert to each other.
    SoundHandle m = audio_play_sound_on(music, snd, true, 1);
    SoundHandle e = audio_play_sound_on(effects, snd, false, 1);
    // Freeing an emitter ends its playbacks, even a looped one, and leaves those of other emitters
    // running.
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
    // Every place is taken at priority 1 by a 10 s sound, and no time is stepped, so none frees
    // itself during the test.
    for (int i = 0; i < audio_max_playbacks; ++i) low.push_back(audio_play_sound(snd, 1, false));
    EXPECT_EQ(audio_play_sound(snd, 0, false), no_sound);  // lower priority: no place
    SoundHandle high = audio_play_sound(snd, 5, false);
    EXPECT_NE(high, no_sound);
    EXPECT_FALSE(audio_is_playing(low.front()));  // the oldest of the lowest gave way
    EXPECT_TRUE(audio_is_playing(low.back()));
    // One went out for the one that came in, so the count stays at the limit.
    EXPECT_EQ(audio_playing_count(), audio_max_playbacks);
}

// ---- sounds streamed from their files, through a real mixer writing to a file ----

void rewrite_level(const std::string& path, double from_s, std::int16_t level) {
    // Opening for reading as well as writing keeps the existing contents; writing alone would
    // empty the file.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekg(0, std::ios::end);
    const std::streamoff end = f.tellg();
    // Skips the 44-byte header and then whole samples, so 6 s starts at 44 + 48000 * 2 = 96044.
    // Stopping at the old end keeps the length stated in the header true. The 8000 must match the
    // rate in level_wav.
    for (std::streamoff at = 44 + static_cast<std::streamoff>(from_s * 8000) * 2; at + 2 <= end; at += 2) {
        f.seekp(at);
        f.write(reinterpret_cast<const char*>(&level), 2);
    }
}

class AudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        out = media_test::temp_dir() + "/mixed.raw";
        // An old file would count as sound already written and make the waits end too soon.
        std::remove(out.c_str());
        // The driver settings must be in place before audio_use_device opens the device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);  // a few times faster than it plays
        audio_use_device(true);
        ASSERT_TRUE(audio_has_device());
        ASSERT_TRUE(audio_device_spec(rate, channels));
    }
    void TearDown() override {
        // Dummy is chosen first so that a later opening does not write to the disk file; then the
        // device is let go, since the Audio tests assert that there is none.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_use_device(false);
    }
    double written_s() const {
        return std::filesystem::exists(out) ? double(std::filesystem::file_size(out)) / (rate * channels * 2) : 0;
    }
    // Waits for that much more sound from the mixer, then gives its last tenth of a second.
    std::vector<std::int16_t> tail_after_more(double seconds) { return tail_after(written_s() + seconds); }
    // Waits until the mixer has written that many seconds of sound; then the first channel's
    // samples over the last tenth of a second.
    std::vector<std::int16_t> tail_after(double seconds) {
        const std::uintmax_t bytes = static_cast<std::uintmax_t>(seconds * rate) * channels * 2;
        // Gives up after 1000 rounds, at least 10 s of sleep, and returns whatever was written.
        // Waiting for 11 s of sound in one call therefore relies on the driver running faster than
        // real time.
        for (int i = 0; i < 1000 && (!std::filesystem::exists(out) || std::filesystem::file_size(out) < bytes); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            audio_step(10);
        }
        std::ifstream in(out, std::ios::binary);
        in.seekg(0, std::ios::end);
        const std::streamoff end = in.tellg(), tenth = static_cast<std::streamoff>(rate / 10) * channels * 2;
        // When less than a tenth of a second has been written, reading starts at the beginning of
        // the file.
        in.seekg(std::max<std::streamoff>(0, end - tenth));
        std::vector<std::int16_t> samples;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), channels * 2)) samples.push_back(frame[0]);
        return samples;
    }
    static bool all_near(const std::vector<std::int16_t>& s, int level) {
        // all_of is true for an empty range, so the empty check keeps a tail without samples from
        // passing.
        return !s.empty() && std::all_of(s.begin(), s.end(), [&](std::int16_t v) { return std::abs(v - level) <= 40; });
    }
    std::string out;
    // Both stay 0 until SetUp asks the device, and written_s divides by them.
    int rate = 0, channels = 0;
};

TEST_F(AudioDevice, ALongSoundIsReadFromItsFileAsItPlaysWithItsGains) {
    const std::string path = level_wav("long_level.wav", 12000, 6000);
    sprites().add_sound(SoundInfo{91, "snd_test_long", "long_level.wav"});
    const int music = audio_emitter_create();
    const SoundHandle s = audio_play_sound_on(music, 91, false, 1);
    ASSERT_NE(s, no_sound);
    // What the file holds later is what plays later: nothing was decoded ahead.
    rewrite_level(path, 6, 9000);
    EXPECT_TRUE(all_near(tail_after_more(0.5), 6000));
    audio_emitter_gain(music, 0.5);
    EXPECT_TRUE(all_near(tail_after_more(0.5), 3000));
    // The sound's gain multiplies the emitter's: 6000 * 0.5 * 0.5 = 1500.
    audio_sound_gain(s, 0.5, 0);
    EXPECT_TRUE(all_near(tail_after_more(0.5), 1500));
    // Makes sure the readings above came before the part rewritten from 6 s on.
    ASSERT_LT(written_s(), 5.5);
    EXPECT_TRUE(all_near(tail_after(7), 2250));  // the rewritten part, at a quarter
    EXPECT_TRUE(audio_is_playing(s));
    // One second more than the 12 s file, which leaves room for the time between opening the
    // device and starting the sound.
    tail_after(13);
    EXPECT_FALSE(audio_is_playing(s));  // it ends with its file
    audio_emitter_free(music);
}

TEST_F(AudioDevice, ALoopedLongSoundStartsAgainAtItsEnd) {
    level_wav("long_loop.wav", 10000, -5000);
    sprites().add_sound(SoundInfo{92, "snd_test_loop", "long_loop.wav"});
    const SoundHandle s = audio_play_sound(92, 1, true);
    ASSERT_NE(s, no_sound);
    // The file lasts 10 s, so without the loop the tail at 11 s would be silence and not -5000.
    EXPECT_TRUE(all_near(tail_after(11), -5000));
    EXPECT_TRUE(audio_is_playing(s));
    audio_stop_sound(s);
    EXPECT_FALSE(audio_is_playing(s));
}

}  // namespace
