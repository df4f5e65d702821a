/*
 * Turns text patterns and chord symbols into timed notes, then mixes those notes into one looping
 * signal. Tracks are added first, because writing notes needs the index that adding a track
 * returns. Chord text becomes a list of timed chords, which the pad, bass and arpeggio writers
 * turn into pitches, while drums and melody work from their own text. All of them place notes in
 * beats through one function that converts to samples and draws from the song's random generator,
 * so the order of calls affects the result. Rendering comes last and leaves the song unchanged.
 */
#include "tools/artgen/sound/sequencer.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace artgen::sound {

// Degrees count from 0 at the tonic and may be negative. Division in C++ truncates toward zero, so
// the negative branch rounds down by hand: degree -1 gives octave -1 and step 6, and -7 gives
// octave -1 and step 0. This keeps the index into steps within 0 to 6.
int Key::midi(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int within = degree - octave * 7;
    return tonic_midi + 12 * octave + steps[static_cast<std::size_t>(within)];
}

namespace {
struct Quality {
    const char* name;
    std::vector<int> intervals;
};
// Semitones above the root, in rising order. Entries need at least three tones, since a slash bass
// can pick index 2 and the bass writer reads index 1 for its '3' step.
const Quality qualities[] = {
    {"", {0, 4, 7}},  {"m", {0, 3, 7}},  {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}},
    {"d", {0, 3, 6}}, {"s2", {0, 2, 7}}, {"s4", {0, 5, 7}},    {"a9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}},
};
}  // namespace

// Each token is an optional accidental, a degree from 1 to 7, a quality and an optional slash
// bass; bar lines are skipped. For example "b7M7/5" gives root_shift -1, root_degree 6, intervals
// 0 4 7 11 and bass_tone 2. Empty text gives an empty list.
std::vector<Chord> parse_chords(const std::string& text) {
    std::vector<Chord> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        Chord c;
        std::size_t i = 0;
        if (token[i] == 'b' || token[i] == '#') c.root_shift = token[i++] == 'b' ? -1 : 1;
        if (i >= token.size() || token[i] < '1' || token[i] > '7') throw std::invalid_argument("bad chord " + token);
        c.root_degree = token[i++] - '1';
        std::string quality = token.substr(i);
        const auto slash = quality.find('/');
        if (slash != std::string::npos) {
            const std::string bass = quality.substr(slash + 1);
            // This is an index into the chord's intervals, not a number of semitones; anything
            // other than 3 or 5 after the slash leaves the root in the bass.
            c.bass_tone = bass == "3" ? 1 : bass == "5" ? 2 : 0;
            quality = quality.substr(0, slash);
        }
        const auto known = std::find_if(std::begin(qualities), std::end(qualities),
                                        [&](const Quality& q) { return quality == q.name; });
        if (known == std::end(qualities)) throw std::invalid_argument("bad chord quality " + token);
        c.intervals = known->intervals;
        out.push_back(c);
    }
    return out;
}

// Tempo is derived from the length so that the bars fill the loop exactly: 60 seconds over 30 bars
// of 4 beats makes a beat 0.5 seconds.
Song::Song(int rate, double length_s, int beats_per_bar, int bars, std::uint64_t seed)
    : rate_(rate),
      beats_per_bar_(beats_per_bar),
      bars_(bars),
      beat_s_(length_s / (static_cast<double>(bars) * beats_per_bar)),
      length_(static_cast<std::int64_t>(std::llround(length_s * rate))),
      rng_(seed) {}

int Song::add_track(Instrument instrument, TrackSettings settings) {
    tracks_.push_back({std::move(instrument), settings, {}});
    return static_cast<int>(tracks_.size()) - 1;
}

// Each note takes two random draws, timing then velocity, even when the track's settings are zero.
// Adding or moving a call therefore changes the variation of every later note on all tracks. The
// spread only ever lowers the velocity. An unknown track index throws from at().
void Song::note(int track, double beat, double beats, double midi, double velocity) {
    Track& t = tracks_.at(static_cast<std::size_t>(track));
    const double jitter = t.settings.humanise_s * rng_.bipolar();
    const double vel = velocity * (1 - t.settings.velocity_spread * rng_.uniform());
    const double start_s = beat * beat_s_ + jitter;
    t.notes.push_back({static_cast<std::int64_t>(std::llround(start_s * rate_)), beats * beat_s_, midi_hz(midi), vel});
}

// Lays the chords end to end from the given bar. With 4 beats to the bar and bars_each 0.5, each
// lasts 2 beats.
std::vector<TimedChord> Song::chords(const Key& key, int first_bar, const std::string& text, double bars_each) const {
    std::vector<TimedChord> out;
    double beat = bar_beat(first_bar);
    const double beats = bars_each * beats_per_bar_;
    for (const Chord& c : parse_chords(text)) {
        out.push_back({beat, beats, c, key.midi(c.root_degree) + c.root_shift});
        beat += beats;
    }
    return out;
}

// Tries each inversion in six octaves and keeps the cheapest voicing, judged by closeness to
// centre_midi and by how far the voices move from the previous chord. If tones is smaller than the
// chord, the inversion also decides which tones are left out.
void Song::pad(int track, const std::vector<TimedChord>& chords, int centre_midi, double velocity, int tones) {
    std::vector<int> previous;
    for (const TimedChord& tc : chords) {
        const auto& iv = tc.chord.intervals;
        const int n = std::min<int>(tones, static_cast<int>(iv.size()));
        std::vector<int> best;
        double best_cost = std::numeric_limits<double>::max();
        for (int inversion = 0; inversion < static_cast<int>(iv.size()); ++inversion) {
            for (int octave = -3; octave <= 2; ++octave) {
                std::vector<int> v;
                int last = std::numeric_limits<int>::min();
                for (int k = 0; k < n; ++k) {
                    // Tones that wrap round to the start of the chord are lifted above the last
                    // one, so voices always rise: root 60 with intervals 0 4 7 in inversion 1
                    // gives 64, 67, 72.
                    int p = tc.root_midi + iv[static_cast<std::size_t>((inversion + k) % iv.size())] + 12 * octave;
                    while (p <= last) p += 12;
                    v.push_back(p);
                    last = p;
                }
                double mean = 0;
                for (int p : v) mean += p;
                mean /= n;
                double cost = 0.6 * std::abs(mean - centre_midi);
                // Movement counts only when both chords have the same number of voices; the first
                // chord, or one after a change of size, is placed by its centre alone.
                if (previous.size() == v.size())
                    for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - previous[k]);
                // The strict comparison keeps the earliest candidate on a tie, so the choice is
                // repeatable.
                if (cost < best_cost) {
                    best_cost = cost;
                    best = v;
                }
            }
        }
        for (int p : best) note(track, tc.beat, tc.beats, p, velocity);
        previous = best;
    }
}

namespace {
// Both edges are shifted by the same tiny amount, so a step that rounding puts just before a chord
// change still gets the new chord, and adjoining chords never both match. The result points into
// the caller's vector.
const TimedChord* chord_at(const std::vector<TimedChord>& chords, double beat) {
    for (const TimedChord& tc : chords)
        if (beat >= tc.beat - 1e-9 && beat < tc.beat + tc.beats - 1e-9) return &tc;
    return nullptr;
}

// The steps a note starting at step s lasts: itself and the holds after it, not past its chord.
int held_steps(const std::string& pattern, const std::vector<TimedChord>& chords, double first_beat, double step_beats,
               std::size_t s, std::size_t total) {
    const TimedChord* own = chord_at(chords, first_beat + static_cast<double>(s) * step_beats);
    int steps = 1;
    for (std::size_t k = s + 1; k < total; ++k) {
        if (pattern[k % pattern.size()] != '-') break;
        // Compares addresses, not contents, so a hold also ends where the same chord is written
        // twice in a row.
        if (chord_at(chords, first_beat + static_cast<double>(k) * step_beats) != own) break;
        ++steps;
    }
    return steps;
}
}  // namespace

// The pattern covers one bar and repeats: 16 characters in a 4-beat bar are 0.25 beats each, and
// two 4-beat chords make 32 steps. A hold that falls on the start of a new chord is silent,
// because it neither extends the old note nor starts one.
void Song::bass(int track, const std::vector<TimedChord>& chords, const std::string& pattern, int octave_shift) {
    if (chords.empty() || pattern.empty()) return;
    const double first = chords.front().beat;
    const double span = chords.back().beat + chords.back().beats - first;
    const double step_beats = static_cast<double>(beats_per_bar_) / static_cast<double>(pattern.size());
    const auto total = static_cast<std::size_t>(std::llround(span / step_beats));
    for (std::size_t s = 0; s < total; ++s) {
        const char c = pattern[s % pattern.size()];
        if (c == '.' || c == '-') continue;
        const TimedChord* tc = chord_at(chords, first + static_cast<double>(s) * step_beats);
        if (!tc) continue;
        const auto& iv = tc->chord.intervals;
        // Despite its name this is the chord's bass tone, so with a slash chord the offsets below
        // count from that tone.
        const int root = tc->root_midi + iv[static_cast<std::size_t>(tc->chord.bass_tone)] + 12 * octave_shift;
        int offset = 0;
        switch (c) {
            case 'R':
            case 'r': offset = 0; break;
            case '5': offset = 7; break;
            // Takes the bass tone back out to land on the chord's second interval: for 0 4 7 the
            // offset is 4 with the root in the bass, 0 over the third and -3 over the fifth.
            case '3': offset = iv[1] - iv[static_cast<std::size_t>(tc->chord.bass_tone)]; break;
            case 'O':
            case 'o': offset = 12; break;
            case 'L':
            case 'l': offset = -5; break;
            default: continue;
        }
        const double velocity = (c == 'r' || c == 'o' || c == 'l') ? 0.6 : 0.9;
        const int steps = held_steps(pattern, chords, first, step_beats, s, total);
        // Sounding for 92% of the held steps leaves a small gap before the next note.
        note(track, first + static_cast<double>(s) * step_beats, steps * step_beats * 0.92, root + offset, velocity);
    }
}

// Digits pick chord tones from the bottom up. Unlike the bass, the pattern's length is free of the
// bar: it repeats every pattern.size() steps of step_beats, counted from the first chord.
void Song::arpeggio(int track, const std::vector<TimedChord>& chords, const std::string& pattern, int base_midi,
                    double velocity, double step_beats) {
    if (chords.empty() || pattern.empty()) return;
    const double first = chords.front().beat;
    const double span = chords.back().beat + chords.back().beats - first;
    const auto total = static_cast<std::size_t>(std::llround(span / step_beats));
    for (std::size_t s = 0; s < total; ++s) {
        const char c = pattern[s % pattern.size()];
        if (c < '0' || c > '7') continue;
        const TimedChord* tc = chord_at(chords, first + static_cast<double>(s) * step_beats);
        if (!tc) continue;
        const auto& iv = tc->chord.intervals;
        // Moves the root into the octave starting at base_midi, so the figure stays in one
        // register whatever the chord.
        int low = tc->root_midi;
        while (low < base_midi) low += 12;
        while (low >= base_midi + 12) low -= 12;
        const auto index = static_cast<std::size_t>(c - '0');
        // Digits beyond the chord's size carry on an octave up: on a triad, '3' is the root plus
        // 12 and '5' the fifth plus 12, while on a four-note chord '3' is its fourth tone.
        const int pitch = low + iv[index % iv.size()] + 12 * static_cast<int>(index / iv.size());
        const int steps = held_steps(pattern, chords, first, step_beats, s, total);
        // Accent the first step of each beat a little, as a player would.
        const bool on_beat = std::fmod(static_cast<double>(s) * step_beats, 1.0) < 1e-9;
        note(track, first + static_cast<double>(s) * step_beats, steps * step_beats, pitch,
             velocity * (on_beat ? 1.0 : 0.8));
    }
}

// The letter sets only the loudness, and any character other than X, x or o is a rest. Each hit
// lasts one step, at the same pitch.
void Song::drums(int track, int first_bar, int bars, const std::string& pattern, double midi, double step_beats) {
    if (pattern.empty()) return;
    const double first = bar_beat(first_bar);
    const auto total = static_cast<std::size_t>(std::llround(bars * beats_per_bar_ / step_beats));
    for (std::size_t s = 0; s < total; ++s) {
        const char c = pattern[s % pattern.size()];
        const double velocity = c == 'X' ? 1.0 : c == 'x' ? 0.7 : c == 'o' ? 0.4 : 0.0;
        if (velocity > 0) note(track, first + static_cast<double>(s) * step_beats, step_beats, midi, velocity);
    }
}

// Tokens are a scale degree with optional accidentals and an optional length in units, or r for a
// rest; "4#:1.5" is degree 4 raised a semitone for 1.5 units. The returned beat is where the
// phrase ends, rests included, so the next one can start there.
double Song::melody(int track, const Key& key, double start_beat, const std::string& text, double unit_beats,
                    int octave_shift, double velocity, double legato) {
    std::istringstream in(text);
    std::string token;
    double beat = start_beat;
    while (in >> token) {
        if (token == "|") continue;
        double units = 1;
        const auto colon = token.find(':');
        std::string pitch = token;
        if (colon != std::string::npos) {
            units = std::stod(token.substr(colon + 1));
            pitch = token.substr(0, colon);
        }
        if (pitch != "r") {
            int shift = 0;
            while (!pitch.empty() && (pitch.back() == '#' || pitch.back() == 'b')) {
                shift += pitch.back() == '#' ? 1 : -1;
                pitch.pop_back();
            }
            // Degrees here start at 0 for the tonic, while chord symbols start at 1. Text that
            // doesn't begin with a number makes stoi throw.
            const int degree = std::stoi(pitch);
            note(track, beat, units * unit_beats * legato, key.midi(degree) + shift + 12 * octave_shift, velocity);
        }
        // Legato changes only how long a note sounds, so the rhythm advances by the full length.
        beat += units * unit_beats;
    }
    return beat;
}

Signal Song::render() const {
    const auto n = static_cast<std::size_t>(length_);
    Signal dry(n, 0.0f), reverb_send(n, 0.0f), echo_send(n, 0.0f);
    // Working on a copy lets this method be const and makes repeated renders start from the same
    // noise. Tracks share it in order, so a track that draws from it affects the noise of those
    // after it.
    Rng noise(rng_);  // each song's own noise, continuing its seed
    for (const Track& t : tracks_) {
        LoopBuffer buffer(n);
        for (const Note& nt : t.notes) t.instrument(buffer, rate_, nt, noise);
        const double g = db_gain(t.settings.gain_db);
        const auto& b = buffer.data();
        for (std::size_t i = 0; i < n; ++i) {
            // The sends are taken after the track's gain, so turning a track down lowers its echo
            // and reverb as well.
            const double v = b[i] * g;
            dry[i] += static_cast<float>(v);
            reverb_send[i] += static_cast<float>(v * t.settings.reverb);
            echo_send[i] += static_cast<float>(v * t.settings.echo);
        }
    }
    // The delay is given in beats and so follows the tempo. Echoes must be ready before the reverb
    // runs, because half their level is fed into it.
    const Signal echoes = echo_loop(echo_send, rate_, echo_beats * beat_s_, echo_feedback, echo_tone_hz);
    for (std::size_t i = 0; i < n; ++i) {
        dry[i] += echoes[i];
        reverb_send[i] += 0.5f * echoes[i];
    }
    const Signal wet = reverb_loop(reverb_send, rate_, reverb);
    for (std::size_t i = 0; i < n; ++i) dry[i] += static_cast<float>(wet[i] * reverb_return);
    dc_block_loop(dry, rate_);
    // Levelling comes after the effects are mixed in, so the RMS target and ceiling apply to the
    // whole mix; anything added later would bypass them.
    master_loop(dry, rate_, target_rms_db, ceiling_db);
    return dry;
}

}  // namespace artgen::sound
