#pragma once

#include <cstdint>
#include <functional>

#include "tools/artgen/sound/dsp.hpp"

// The synthesiser's instruments. Each renders one note, adding it into a loop buffer; a note that
// rings past the end of the buffer wraps to its start.
namespace artgen::sound {

struct Note {
    std::int64_t start;  // sample
    double gate_s;       // how long the key is held
    double hz;
    double velocity;  // 0..1
};

using Instrument = std::function<void(LoopBuffer&, int rate, const Note&, Rng&)>;

// Plucked string (Karplus-Strong): a noise burst circulating in a tuned, lossy delay line.
struct Pluck {
    double brightness = 0.5;  // 0 dull .. 1 bright pick
    double ring_s = 3;        // time to fall 60 dB in the low register
    double damping = 0.5;     // 0.5 the classic string; lower rings brighter and longer
    double release_s = 0.15;  // damping of the string when the note ends
    double body_hz = 0;       // >0 adds a low-pass "body" at this cutoff
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};

// Soft pad: detuned band-limited saws through a slowly opening low-pass.
struct Pad {
    int voices = 3;
    double detune_cents = 9;
    double sub_level = 0;        // sine one octave down
    double cutoff_hz = 1200;     // resting cutoff
    double cutoff_env_hz = 800;  // added at the top of the envelope
    double resonance = 0.7;
    double vibrato_cents = 0;
    double vibrato_hz = 5;
    double lfo_cutoff_hz = 0;  // slow sweep depth of the cutoff
    double lfo_rate_hz = 0.1;
    Adsr env{0.6, 1.0, 0.8, 1.2};
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};

// Two-operator FM: bells, glassy keys and electric-piano tines.
struct FmBell {
    double ratio = 3.5;  // modulator frequency / carrier
    double index = 3;    // modulation depth at the strike
    double index_decay_s = 0.6;
    double decay_s = 2.5;  // amplitude time constant
    double attack_s = 0.002;
    double release_s = 0.3;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};

// Bass: a sine with a filtered saw on top, plucked envelope.
struct Bass {
    double saw_level = 0.4;
    double cutoff_hz = 400;
    double cutoff_env_hz = 600;
    double filter_decay_s = 0.15;
    Adsr env{0.004, 0.4, 0.6, 0.08};
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};

// Breathy flute-like lead: near-sine tone, delayed vibrato and a little air.
struct Flute {
    double breath = 0.08;
    double vibrato_cents = 14;
    Adsr env{0.06, 0.3, 0.85, 0.18};
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};

// Drums ignore the pitch except where noted.
struct Kick {
    double start_hz = 140, end_hz = 48;
    double sweep_s = 0.05, decay_s = 0.35;
    double click = 0.3;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};
struct Snare {
    double tone_hz = 185;
    double noise_hz = 3500;  // band centre of the wires
    double decay_s = 0.16;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};
struct Hat {
    double decay_s = 0.04;  // closed; longer is an open hat
    double cutoff_hz = 7000;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};
// Shaker: soft noise grain with a swelling attack.
struct Shaker {
    double centre_hz = 6000;
    double length_s = 0.07;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};
// Tom or big drum: the note's pitch, falling a little.
struct Tom {
    double drop = 0.35;  // fraction of the pitch lost during the hit
    double decay_s = 0.4;
    double noise = 0.2;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};
// Water drop in a cave: a rising sine blip.
struct Drip {
    double rise = 1.8;  // pitch ratio over the blip
    double length_s = 0.05;
    void operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const;
};

}  // namespace artgen::sound
