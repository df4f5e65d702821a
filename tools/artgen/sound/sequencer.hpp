#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/sound/dsp.hpp"
#include "tools/artgen/sound/instruments.hpp"

// A small sequencer: a song is a fixed number of bars fitted exactly to a length in seconds,
// tracks of notes on instruments, a reverb and an echo, and a mastering stage. The song is a loop:
// the end flows into the start without a seam.
namespace artgen::sound {

// Seven-note scales as semitone offsets of each degree.
using ScaleSteps = std::array<int, 7>;
constexpr ScaleSteps major_scale{0, 2, 4, 5, 7, 9, 11};
constexpr ScaleSteps minor_scale{0, 2, 3, 5, 7, 8, 10};
constexpr ScaleSteps dorian_scale{0, 2, 3, 5, 7, 9, 10};
constexpr ScaleSteps harmonic_minor_scale{0, 2, 3, 5, 7, 8, 11};

struct Key {
    int tonic_midi;
    ScaleSteps steps;
    // Degree 0 is the tonic; 7 the octave above, -1 the leading note below.
    int midi(int degree) const;
};

// A chord on a degree of the key, its tones as semitones above its root.
struct Chord {
    int root_degree = 0;
    int root_shift = 0;  // semitones: a borrowed chord such as bVII
    std::vector<int> intervals{0, 4, 7};
    int bass_tone = 0;  // index into intervals: 1 first inversion, 2 second
};

// Chords in a compact text: degree (1-7, optionally prefixed b or #) and quality,
// "" major, "m" minor, "7", "m7", "M7", "d" diminished, "s2", "s4", "a9" (major add 9), "m9", and
// "/3" or "/5" for the third or fifth in the bass.
std::vector<Chord> parse_chords(const std::string& text);

struct TimedChord {
    double beat;
    double beats;
    Chord chord;
    int root_midi;  // the root's pitch in the key's octave
};

class Song {
public:
    // The tempo is whatever makes `bars` bars of beats_per_bar fill length_s exactly.
    Song(int rate, double length_s, int beats_per_bar, int bars, std::uint64_t seed);

    int rate() const { return rate_; }
    int beats_per_bar() const { return beats_per_bar_; }
    int bars() const { return bars_; }
    double beat_s() const { return beat_s_; }
    double bar_beat(int bar) const { return static_cast<double>(bar) * beats_per_bar_; }

    struct TrackSettings {
        double gain_db = 0;
        double reverb = 0.2;        // send level
        double echo = 0;            // send level
        double humanise_s = 0.004;  // random timing spread
        double velocity_spread = 0.1;
    };
    int add_track(Instrument instrument, TrackSettings settings);
    void note(int track, double beat, double beats, double midi, double velocity);

    // Chords laid out from bar `first_bar`, each lasting `bars_each` bars.
    std::vector<TimedChord> chords(const Key& key, int first_bar, const std::string& text, double bars_each) const;

    // Held chords, voice-led: each chord takes the inversion nearest the last one around `centre_midi`.
    void pad(int track, const std::vector<TimedChord>& chords, int centre_midi, double velocity, int tones = 3);
    // Per step (16th note) of each bar: 'R' root, '5' fifth, '3' third, 'O' octave, 'L' fifth below,
    // '-' holds the last note, '.' rests. Upper case a louder hit than lower ('r', 'o').
    void bass(int track, const std::vector<TimedChord>& chords, const std::string& pattern, int octave_shift = -1);
    // Per step: '0'-'3' chord tone from the bottom, '4'-'7' the same an octave up, '-' hold, '.' rest.
    void arpeggio(int track, const std::vector<TimedChord>& chords, const std::string& pattern, int base_midi,
                  double velocity, double step_beats = 0.25);
    // Per step: 'X' accent, 'x' normal, 'o' ghost, '.' nothing; repeated over `bars` bars.
    void drums(int track, int first_bar, int bars, const std::string& pattern, double midi = 60,
               double step_beats = 0.25);
    // Tokens "deg" or "deg:len" (scale degrees, 'r' a rest, '#'/'b' suffixes), '|' ignored; lengths
    // in units of unit_beats. Returns the beat after the last note.
    double melody(int track, const Key& key, double start_beat, const std::string& text, double unit_beats,
                  int octave_shift = 0, double velocity = 0.8, double legato = 0.95);

    ReverbSettings reverb;
    double reverb_return = 0.9;
    double echo_beats = 0.75;
    double echo_feedback = 0.35;
    double echo_tone_hz = 3000;
    double target_rms_db = -19;
    double ceiling_db = -1;

    // Every track mixed, the effects and mastering applied: the finished loop.
    Signal render() const;

private:
    struct Track {
        Instrument instrument;
        TrackSettings settings;
        std::vector<Note> notes;
    };
    int rate_;
    int beats_per_bar_;
    int bars_;
    double beat_s_;
    std::int64_t length_;
    std::vector<Track> tracks_;
    Rng rng_;
};

}  // namespace artgen::sound
