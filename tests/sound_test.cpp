/*
 * Checks the sound data at three levels: the track records and the list of sound ids, the WAV
 * files that the generator writes, and the samples of loops and plucked notes. File tests write
 * into temporary folders and read the result back with a small parser defined here, so the writer
 * is not judged by its own code. The sound list is the common reference: the written files are
 * matched with it one by one and the loop cases are built from it. Looping music is also held
 * against the length in its track record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/sound_ids.hpp"
#include "data/tracks.hpp"
#include "engine/value.hpp"
#include "tests/support/temp_dir.hpp"
#include "tools/artgen/sound/instruments.hpp"
#include "tools/artgen/sound/sound_gen.hpp"

namespace fs = std::filesystem;
using test_support::TempDir;

namespace {

// --- Track records ---------------------------------------------------------------------------

struct TrackCase {
    // The number passed to scr_sound_data_get. The row must give it back as track_index, which is
    // the last of the eight values.
    int record;
    // In the order of the row's columns, starting with the sound id and the length in seconds:
    // record 2 is the day piece with 237.
    double fields[8];
};

// Record 1 has -4 where the others have a sound id, so it names no piece; the check of the sound
// list skips it for that reason.
const TrackCase track_cases[] = {
    {0, {snd::mus_menu, 84, 0, 1, 1, 0, 1, 0}},         {1, {-4, 0, 0, 1, 1, 1, 1, 1}},
    {2, {snd::mus_day, 237, 1, 1, 1, 0, 1, 2}},         {3, {snd::mus_night, 185, 1, 1, 1, 0, 1, 3}},
    {4, {snd::mus_credits, 126, 0, 0, 1, 1, 0, 4}},     {5, {snd::mus_combat, 190, 0, 1, 1, 1, 0, 5}},
    {6, {snd::mus_underground, 240, 0, 1, 1, 0, 1, 6}}, {7, {snd::mus_death, 35, 0, 1, 1, 0, 1, 7}},
};

// Used by GoogleTest to print a parameter, which would otherwise appear as raw bytes. It is found
// only if it stands in the namespace of its type.
void PrintTo(const TrackCase& c, std::ostream* os) { *os << "record " << c.record; }

class TrackRecord : public ::testing::TestWithParam<TrackCase> {};

TEST_P(TrackRecord, HasEveryField) {
    const TrackCase& c = GetParam();
    const engine::Value row = scr_sound_data_get(c.record);
    // These two stop the test on failure, since the loop below indexes eight columns.
    ASSERT_TRUE(row.is_row());
    ASSERT_EQ(row.size(), 8u);
    for (std::size_t f = 0; f < 8; ++f) EXPECT_EQ(row[f].real(), c.fields[f]) << "field " << f;
    EXPECT_EQ(row[td::track_index].whole(), c.record);
}

INSTANTIATE_TEST_SUITE_P(Records, TrackRecord, ::testing::ValuesIn(track_cases),
                         [](const auto& p) { return "record_" + std::to_string(p.param.record); });

TEST(TrackRecords, AnyOtherNumberGivesMinusOne) {
    // 2.5 and 7.0000001 must not be cut to a valid record, nor -0.0001 to 0. 1e300, infinity and
    // NaN fit no int, so converting before checking the range would be undefined behaviour.
    const double others[] = {8,
                             -1,
                             2.5,
                             0.5,
                             -0.0001,
                             7.0000001,
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double n : others) {
        const engine::Value v = scr_sound_data_get(n);
        // The answer is a plain number and not a row, so callers can tell the two apart by type.
        EXPECT_TRUE(v.is_real()) << n;
        EXPECT_EQ(v.real(), -1) << n;
    }
}

// The returned row can be written to, so a second lookup has to show the table's own 237 and not
// the 1 stored in the copy.
TEST(TrackRecords, CopiesDoNotReachTheTable) {
    engine::Value row = scr_sound_data_get(2);
    row[td::track_length] = 1;
    EXPECT_EQ(scr_sound_data_get(2)[td::track_length].real(), 237);
}

// --- The sound list --------------------------------------------------------------------------

TEST(SoundIds, EachNumberAndNameOnceInItsRange) {
    std::set<int> ids;
    std::set<std::string> names;
    for (const snd::SoundName& s : snd::all_sound_names()) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(ids.insert(s.id).second) << "number used twice";
        EXPECT_TRUE(names.insert(s.name).second) << "name used twice";
        EXPECT_NE(s.id, snd::none);
        EXPECT_GE(s.id, 1);
        EXPECT_LE(s.id, 399);
        const std::string prefix = snd::is_music(s.id) ? "mus_" : "snd_";
        // rfind with position 0 can match only at the start, so a result of 0 means that the name
        // begins with the prefix.
        EXPECT_EQ(std::string(s.name).rfind(prefix, 0), 0u);
    }
    // Runs after the loop above because it needs the full set of ids: each record's sound must be
    // in the list and count as music.
    for (const data::TrackRecord& t : data::track_records()) {
        if (t.track_sound == -4) continue;
        EXPECT_TRUE(ids.count(t.track_sound) && snd::is_music(t.track_sound)) << t.track_sound;
    }
}

// --- Files -----------------------------------------------------------------------------------

std::vector<std::uint8_t> read_bytes(const fs::path& p) {
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // vector, which parse_wav reports as not RIFF/WAVE.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number by starting at its highest byte: 0x22 0x56 gives 0x56, then 0x5622,
// which is 22050. There is no bounds check, so the caller must know that the bytes exist.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

struct Wav {
    // Stays false until a data chunk has been read after a valid format chunk.
    bool ok = false;
    std::string problem;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// Walks the chunks as a player would, rather than trusting a fixed header layout.
Wav parse_wav(const std::vector<std::uint8_t>& b) {
    Wav w;
    // The length test comes first and guards the two slices, which need twelve bytes.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        w.problem = "not RIFF/WAVE";
        return w;
    }
    // The RIFF size leaves out the first eight bytes, so a file of 1044 bytes must say 1036.
    if (le(b, 4, 4) != b.size() - 8) {
        w.problem = "RIFF size disagrees with the file";
        return w;
    }
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string tag(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = le(b, at + 4, 4);
        // Has to come before anything in the chunk is read, because le() would run past the buffer
        // on a false size.
        if (at + 8 + size > b.size()) {
            w.problem = "chunk " + tag + " runs past the end";
            return w;
        }
        if (tag == "fmt ") {
            // Counted from the chunk's data, the fields are format at 0, channels at 2, rate at 4,
            // bytes per second at 8, block size at 12 and bits at 14. At 22050 samples a second,
            // two-byte mono needs 44100 bytes per second.
            if (size < 16 || le(b, at + 8, 2) != 1 || le(b, at + 10, 2) != 1 || le(b, at + 22, 2) != 16 ||
                le(b, at + 20, 2) != 2 || le(b, at + 16, 4) != le(b, at + 12, 4) * 2) {
                w.problem = "not 16-bit mono PCM";
                return w;
            }
            w.rate = le(b, at + 12, 4);
            have_format = true;
        } else if (tag == "data") {
            // Samples are two bytes each, and their layout is known only once the format has been
            // checked.
            if (!have_format || size % 2) {
                w.problem = "data before format, or odd";
                return w;
            }
            // The cast restores the sign: bytes FF FF are read as 65535 and stored as -1.
            for (std::size_t i = 0; i < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
            w.ok = true;
        }
        // Chunks are padded to an even length that their size leaves out: one of size 5 takes 8 +
        // 5 + 1 = 14 bytes. Chunks with other tags are passed over here.
        at += 8 + size + (size & 1);
    }
    if (!w.ok && w.problem.empty()) w.problem = "no data chunk";
    return w;
}

TEST(SoundFiles, EverySoundIsWrittenAsAValidWav) {
    const TempDir dir("quorlan_sound_all");
    const auto entries = artgen::write_sounds(dir.path());
    const auto names = snd::all_sound_names();
    // The loop pairs entries with names by index, so the counts must agree first. The order must
    // agree too.
    ASSERT_EQ(entries.size(), names.size());
    std::uintmax_t total_bytes = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].name);
        EXPECT_EQ(entries[i].id, names[i].id);
        EXPECT_EQ(entries[i].name, names[i].name);
        const fs::path file = dir / entries[i].file;
        ASSERT_TRUE(fs::is_regular_file(file));
        const Wav w = parse_wav(read_bytes(file));
        ASSERT_TRUE(w.ok) << w.problem;
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        EXPECT_GE(w.samples.size(), w.rate / 100) << "shorter than 10 ms";
        // The comparison takes int, so the absolute value of -32768 does not overflow.
        const auto loudest = std::max_element(w.samples.begin(), w.samples.end(),
                                              [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 3000) << "nearly silent";
        total_bytes += fs::file_size(file);
    }
    EXPECT_LT(total_bytes, 60'000'000u);
}

TEST(SoundFiles, SameBytesOnEveryRun) {
    // Two folders keep both results on disk, so the second run cannot overwrite the first before
    // they are compared.
    const TempDir a("quorlan_sound_first"), b("quorlan_sound_second");
    const auto first = artgen::write_sounds(a.path(), artgen::SoundSet::effects);
    const auto second = artgen::write_sounds(b.path(), artgen::SoundSet::effects);
    ASSERT_EQ(first.size(), second.size());
    // With no entries the loop would compare nothing and the test would pass.
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(snd::is_music(first[i].id));
        EXPECT_EQ(read_bytes(a / first[i].file), read_bytes(b / second[i].file)) << first[i].name;
    }
}

TEST(SoundFiles, AnUnwritableFolderIsReported) {
    const TempDir dir("quorlan_sound_blocked");
    // A file where the sounds folder should be.
    std::ofstream(dir / "sounds") << "x";
    // An exception from std::filesystem would also be accepted, since its type derives from
    // std::runtime_error.
    EXPECT_THROW(artgen::write_sounds(dir.path(), artgen::SoundSet::effects), std::runtime_error);
}

// --- Loops -----------------------------------------------------------------------------------

struct LoopCase {
    int id;
    const char* name;
};

// Runs while tests are registered, before any test starts. A sound that is made to loop gets its
// test without an edit here.
std::vector<LoopCase> looping_sounds() {
    std::vector<LoopCase> out;
    for (const snd::SoundName& s : snd::all_sound_names())
        if (artgen::sound_loops(s.id)) out.push_back({s.id, s.name});
    return out;
}

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopingSound : public ::testing::TestWithParam<LoopCase> {};

// One synthesis per piece (the music takes seconds), checked for the seam and, for music, against
// its track record and the limiter.
TEST_P(LoopingSound, LoopsWithoutAClickAndLastsItsTrack) {
    const artgen::Pcm pcm = artgen::synthesise_sound(GetParam().id);
    const auto& s = pcm.samples;
    // Keeps the 63 steps checked at each end apart and their indices in range: with 1001 samples
    // the lowest index at the far end is 937.
    ASSERT_GT(s.size(), 1000u);
    // A seam that clicks is a jump from the last sample to the first far larger than the steps
    // between neighbouring samples on either side of it.
    int local = 0;
    for (std::size_t i = 1; i < 64; ++i) {
        local = std::max(local, std::abs(s[i] - s[i - 1]));
        local = std::max(local, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    const int jump = std::abs(s.front() - s.back());
    // With local steps up to 300, a jump of 700 passes. The added 100 keeps very quiet seams,
    // where the steps are near zero, from failing.
    EXPECT_LE(jump, 2 * local + 100) << "local steps up to " << local;

    if (!snd::is_music(GetParam().id)) return;
    // Stays -1 when no record names this piece, and the length check then fails because a real
    // length is more than 1.0 away.
    double length_s = -1;
    for (const data::TrackRecord& t : data::track_records())
        if (t.track_sound == GetParam().id) length_s = t.track_length_s;
    EXPECT_NEAR(static_cast<double>(s.size()) / pcm.sample_rate, length_s, 1.0);
    // 1 dB under 32767 is about 29204, so the limit of 29300 leaves a little room above the
    // ceiling.
    int loudest = 0;
    for (std::int16_t v : s) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    // The limiter's ceiling is 1 dB under full scale.
    EXPECT_LT(loudest, 29300);
    EXPECT_GT(loudest, 8000) << "far too quiet";
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopingSound, ::testing::ValuesIn(looping_sounds()),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Instruments -----------------------------------------------------------------------------

// The plucked string's pitch comes from a delay line plus a fractional all-pass; a mistake there
// puts every guitar and harp out of tune with the pads.
TEST(Pluck, PlaysInTune) {
    constexpr int rate = 22050;
    // High notes are the hardest: 1318.5 Hz has a period of only 16.72 samples, so rounding it to
    // 17 would already be about 28 cents off.
    const double pitches[] = {82.41, 220.0, 440.0, 987.77, 1318.5};
    for (double hz : pitches) {
        SCOPED_TRACE(hz);
        artgen::sound::LoopBuffer out(rate);
        // A fixed seed makes the note the same on each run.
        artgen::sound::Rng rng(7);
        artgen::sound::Pluck{.release_s = 0.1}(out, rate, {0, 0.9, hz, 1}, rng);
        const auto& s = out.data();
        // Autocorrelation around the expected period, over a settled stretch of the note.
        const std::size_t from = rate / 10, span = rate / 4;
        const double period = rate / hz;
        auto correlation = [&](double lag) {
            const auto l = static_cast<std::size_t>(lag);
            double sum = 0;
            for (std::size_t i = from; i < from + span; ++i) sum += static_cast<double>(s[i]) * s[i + l];
            return sum;
        };
        int best = 0;
        double best_value = -1e300;
        // For 440 Hz the period is 50.11 samples and lags 45 to 56 are tried. Staying within a
        // tenth keeps out twice the period, where the wave matches itself again.
        for (int lag = static_cast<int>(period * 0.9); lag <= static_cast<int>(period * 1.1) + 1; ++lag) {
            const double c = correlation(lag);
            if (c > best_value) {
                best_value = c;
                best = lag;
            }
        }
        const double left = correlation(best - 1), right = correlation(best + 1);
        // Puts a parabola through the best lag and its neighbours to find the peak between whole
        // samples. With 0.8, 1 and 0.9 the shift is 0.5 * -0.1 / -0.3, about 0.17 towards the
        // right.
        const double measured = best + 0.5 * (left - right) / (left - 2 * best_value + right);
        // Positive when the measured period is too short, so the note is sharp. Four cents are
        // about 0.23 percent.
        const double cents = 1200 * std::log2(period / measured);
        EXPECT_LT(std::abs(cents), 4.0) << "measured period " << measured << " of " << period;
    }
}

}  // namespace
