/*
 * Synthesises game sound effects from sine partials, gliding tones, filtered noise and FM bells.
 * make_effect maps a sound id to a builder, and a typical builder creates an Fx, adds layers to
 * its buffer with modes, tone, noise and grains, and ends with finish, which sets the peak, fades
 * the end and moves the buffer out. Noise layers draw from the one generator in Fx, so the order
 * and length of earlier layers decide which random numbers a later one gets. campfire takes a
 * separate path through a wrapping LoopBuffer and has no end fade, because it must loop.
 */
#include "tools/artgen/sound/effects.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/sound_ids.hpp"
#include "tools/artgen/sound/instruments.hpp"

namespace artgen::sound {

namespace {

// A canvas for one effect: a buffer of a fixed length and its own noise.
struct Fx {
    int rate;
    Signal s;
    // Adding, removing or resizing a noise or grains layer shifts this stream and so alters the
    // noise of the layers after it. modes and tone draw nothing from it.
    Rng rng;
    Fx(int sample_rate, double seconds, std::uint64_t seed)
        : rate(sample_rate), s(static_cast<std::size_t>(seconds * sample_rate), 0.0f), rng(seed) {}
    // Truncates to a whole sample: 0.045 s at 44100 Hz is 1984.5, which gives 1984.
    std::int64_t at(double t) const { return static_cast<std::int64_t>(t * rate); }
    void add(std::int64_t i, double v) {
        // Samples outside the buffer are dropped, so a layer may be longer than the room left for
        // it. LoopBuffer::add would wrap them to the start instead.
        if (i >= 0 && i < static_cast<std::int64_t>(s.size())) s[static_cast<std::size_t>(i)] += static_cast<float>(v);
    }
};

// Ringing modes of a struck object: wood, stone, metal.
struct Mode {
    // decay_s is the time to fall to 1/e, about 37 percent, and must be above zero because modes
    // divides by it.
    double hz, decay_s, amp;
};
// Partials are not checked against half the sample rate as they are in tone. The highest one used,
// 1550 * 8.93 = about 13840 Hz in equip_hand, needs a rate above 27.7 kHz or it folds back to a
// wrong pitch.
void modes(Fx& fx, double t0, std::initializer_list<Mode> list, double amp) {
    for (const Mode& m : list) {
        // After seven time constants a partial is at e^-7, about 0.0009 or 61 dB down, so it is
        // simply stopped there without a fade.
        const std::int64_t n = fx.at(m.decay_s * 7);
        const std::int64_t start = fx.at(t0);
        // Multiplying e by this factor once per sample gives the exponential decay without calling
        // exp in the loop.
        const double k = std::exp(-1.0 / (m.decay_s * fx.rate));
        double e = 1;
        for (std::int64_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / fx.rate;
            // Ramps in over 0.4 ms, about 18 samples at 44100 Hz, which softens the onset of the
            // partials.
            const double rise = std::min(1.0, t / 0.0004);
            fx.add(start + i, amp * m.amp * e * rise * sine(m.hz * t));
            e *= k;
        }
    }
}

enum class Band { low, band, high };
// Field order matters, since callers fill this with positional braces. Both frequencies must be
// above zero because the sweep takes their ratio, and decay_s must not be zero.
struct NoiseShape {
    Band band = Band::band;
    double hz_from = 1000, hz_to = 1000;  // swept exponentially over the burst
    double q = 0.8;
    double attack_s = 0.001;
    double decay_s = 0.05;  // time constant after the attack
};
// Filters one random number per sample, then shapes it with an attack, a decay and a closing fade.
// Each call starts with an empty filter, so bursts don't influence each other's filter state.
void noise(Fx& fx, double t0, double length_s, const NoiseShape& shape, double amp) {
    Svf f;
    const std::int64_t n = fx.at(length_s);
    const std::int64_t start = fx.at(t0);
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / fx.rate;
        const double u = static_cast<double>(i) / static_cast<double>(std::max<std::int64_t>(n, 1));
        // The sweep is even in pitch: from 250 to 2200 Hz the halfway point is about 742 Hz, not
        // 1225. Coefficients are refreshed every eighth sample, and since that includes sample 0
        // the filter is set before its first use.
        if (i % 8 == 0) f.set(shape.hz_from * std::pow(shape.hz_to / shape.hz_from, u), shape.q, fx.rate);
        // One process call yields all three outputs. Calling low, band and high in turn would
        // advance the filter state three times per sample.
        const auto out = f.process(fx.rng.bipolar());
        const double y = shape.band == Band::low ? out.low : shape.band == Band::band ? out.band : out.high;
        // An attack_s of zero is fine: t < 0 is then false from the first sample, so the division
        // is not reached.
        const double env = t < shape.attack_s ? t / shape.attack_s : std::exp(-(t - shape.attack_s) / shape.decay_s);
        // The fade covers the last 5 percent of the burst: (1 - u) * 20 drops below 1 once u
        // passes 0.95.
        const double tail = std::min(1.0, (1 - u) * 20);  // no step at the cut
        fx.add(start + i, amp * y * env * tail);
    }
}

// A tone gliding from hz0 to hz1 (time constant sweep_s), with odd harmonics for a hollow, reedy voice.
struct ToneShape {
    // sweep_s is a time constant, not the glide's length: from 80 to 52 Hz with 0.03 s, the pitch
    // is still about 62 Hz after 0.03 s.
    double hz0 = 440, hz1 = 440, sweep_s = 0.05;
    double attack_s = 0.002, decay_s = 0.1;
    int odd_harmonics = 1;
};
void tone(Fx& fx, double t0, double length_s, const ToneShape& shape, double amp) {
    const std::int64_t n = fx.at(length_s);
    const std::int64_t start = fx.at(t0);
    double phase = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / fx.rate;
        const double hz = shape.hz1 + (shape.hz0 - shape.hz1) * std::exp(-t / shape.sweep_s);
        // Phase is summed from the momentary frequency. Computing it as hz * t would bend the
        // glide wrongly, because a change in hz would also rescale all the time already elapsed.
        phase += hz / fx.rate;
        double y = 0;
        // An odd_harmonics of 4 gives h = 1, 3, 5, 7 at levels 1/h, the start of a square wave's
        // series. Harmonics at or above 45 percent of the rate are left out so that they don't
        // alias.
        for (int h = 1; h <= 2 * shape.odd_harmonics - 1; h += 2)
            if (hz * h < fx.rate * 0.45) y += sine(phase * h) / h;
        const double env = t < shape.attack_s ? t / shape.attack_s : std::exp(-(t - shape.attack_s) / shape.decay_s);
        // Fades the last 3 ms in a straight line, whatever the tone's length.
        const double tail = std::min(1.0, static_cast<double>(n - i) / (0.003 * fx.rate));
        fx.add(start + i, amp * y * env * tail);
    }
}

// Many tiny noise grains: crunching, scraping, crackling.
void grains(Fx& fx, double t0, double length_s, int count, double lo_hz, double hi_hz, double amp) {
    // Each grain draws its position, level, pitch and decay, then its noise samples, all from the
    // shared generator. Later grains are quieter: the factor 1 - 0.6 * u falls from 1 at the start
    // of the span to 0.4 at its end.
    for (int g = 0; g < count; ++g) {
        const double u = fx.rng.uniform();
        const double t = t0 + u * length_s;
        const double a = amp * (0.3 + 0.7 * fx.rng.uniform()) * (1 - 0.6 * u);
        // Spreads pitches evenly by ratio, so a draw of 0.5 between 800 and 2500 Hz gives about
        // 1414 Hz rather than 1650.
        const double hz = lo_hz * std::pow(hi_hz / lo_hz, fx.rng.uniform());
        noise(fx, t, 0.006, {Band::band, hz, hz, 1.5, 0.0003, 0.0015 + 0.002 * fx.rng.uniform()}, a);
    }
}

// Filters everything mixed so far, so it belongs after the last layer. It also has to precede
// finish, because filtering changes the peak that finish sets.
void low_pass_all(Fx& fx, double hz) {
    OnePole lp;
    lp.set_cutoff(hz, fx.rate);
    for (float& v : fx.s) v = static_cast<float>(lp.low(v));
}

// Must be the last use of the Fx, whose buffer is moved out. Because the peak is normalised here,
// the amp values in a builder only set the balance between its layers, not the final loudness.
Signal finish(Fx& fx, double peak_db, double fade_s = 0.02) {
    finish_one_shot(fx.s, fx.rate, peak_db, fade_s);
    return std::move(fx.s);
}

Signal click(int rate) {
    Fx fx(rate, 0.05, 0xC11C);
    modes(fx, 0, {{2300, 0.006, 1}, {3600, 0.004, 0.5}, {1250, 0.01, 0.35}}, 1);
    noise(fx, 0, 0.004, {Band::high, 4000, 4000, 0.7, 0.0002, 0.0008}, 0.5);
    return finish(fx, -4, 0.01);
}

Signal tick(int rate) {
    Fx fx(rate, 0.03, 0x71C);
    modes(fx, 0, {{3900, 0.003, 1}, {5400, 0.002, 0.5}}, 1);
    return finish(fx, -8, 0.008);
}

// The text box's voices: soft reedy blips, one per few typed characters.
Signal voice(int rate, double hz, std::uint64_t seed) {
    Fx fx(rate, 0.07, seed);
    // Starts 6 percent sharp and settles within a few hundredths of a second, so 262 Hz begins
    // near 278 Hz.
    tone(fx, 0, 0.07, {hz * 1.06, hz, 0.01, 0.004, 0.03, 4}, 1);
    low_pass_all(fx, 2400);
    return finish(fx, -8, 0.02);
}

Signal textbox_shock(int rate) {
    Fx fx(rate, 0.6, 0x5C0C);
    tone(fx, 0, 0.09, {300, 1300, 0.03, 0.002, 0.2, 3}, 0.5);
    // The bells render into a LoopBuffer, so they need one of their own, as long as the effect, to
    // be mixed in sample by sample. Anything added past its end lands at the start of the sound.
    LoopBuffer ring(fx.s.size());
    FmBell{.ratio = 1.41, .index_decay_s = 0.08, .decay_s = 0.18, .attack_s = 0.001, .release_s = 0.2}(
        ring, rate, {fx.at(0.07), 0.4, 1320, 1}, fx.rng);
    FmBell{.ratio = 1.0, .index = 1.5, .index_decay_s = 0.1, .decay_s = 0.2, .attack_s = 0.001, .release_s = 0.2}(
        ring, rate, {fx.at(0.07), 0.4, 1397, 0.6}, fx.rng);
    for (std::size_t i = 0; i < fx.s.size(); ++i) fx.s[i] += 0.6f * ring.data()[i];
    noise(fx, 0.07, 0.25, {Band::high, 3000, 3000, 0.7, 0.001, 0.05}, 0.3);
    return finish(fx, -3, 0.05);
}

Signal two_notes(int rate, double first_hz, double second_hz, double level_db, std::uint64_t seed) {
    Fx fx(rate, 0.22, seed);
    tone(fx, 0, 0.08, {first_hz, first_hz, 0.01, 0.003, 0.05, 2}, 1);
    // Begins 10 ms before the first note ends, so the two overlap without a gap, and finishes
    // exactly at the end of the 0.22 s buffer.
    tone(fx, 0.07, 0.15, {second_hz, second_hz, 0.01, 0.003, 0.06, 2}, 1);
    low_pass_all(fx, 5000);
    return finish(fx, level_db, 0.03);
}

Signal pickup(int rate) {
    Fx fx(rate, 0.3, 0x91C);
    tone(fx, 0, 0.07, {420, 950, 0.02, 0.002, 0.035, 1}, 0.8);
    LoopBuffer chime(fx.s.size());
    FmBell{.ratio = 2.0, .index = 1.0, .index_decay_s = 0.06, .decay_s = 0.12, .attack_s = 0.001, .release_s = 0.1}(
        chime, rate, {fx.at(0.045), 0.2, 1568, 1}, fx.rng);
    for (std::size_t i = 0; i < fx.s.size(); ++i) fx.s[i] += 0.6f * chime.data()[i];
    return finish(fx, -3, 0.04);
}

Signal drop(int rate) {
    Fx fx(rate, 0.28, 0xD809);
    tone(fx, 0, 0.25, {190, 85, 0.04, 0.002, 0.07, 1}, 1);
    noise(fx, 0, 0.15, {Band::low, 1800, 700, 0.7, 0.002, 0.04}, 0.6);
    grains(fx, 0.01, 0.08, 12, 800, 2500, 0.25);
    return finish(fx, -3, 0.04);
}

// Taking a tool or weapon in hand: a grip knock, the scrape of metal and its ring.
struct EquipHand {
    // The knock has a fixed level of 0.6, so ring_amount and scrape_amount set how loud the ring
    // and scrape are relative to it.
    double ring_hz, ring_amount, knock_hz, scrape_amount, scrape_to_hz;
};
Signal equip_hand(int rate, const EquipHand& v, std::uint64_t seed) {
    Fx fx(rate, 0.7, seed);
    modes(fx, 0, {{v.knock_hz, 0.03, 1}, {v.knock_hz * 2.3, 0.015, 0.5}}, 0.6);
    noise(fx, 0.01, 0.25, {Band::band, 1800, v.scrape_to_hz, 3.0, 0.06, 0.06}, v.scrape_amount);
    const double r = v.ring_hz;
    // The ratios 2.76, 5.40 and 8.93 are those of a freely vibrating bar, which is not a harmonic
    // series and so sounds metallic. Higher partials die sooner.
    modes(fx, 0.05, {{r, 0.25, 1}, {r * 2.76, 0.12, 0.5}, {r * 5.40, 0.06, 0.3}, {r * 8.93, 0.03, 0.2}},
          0.35 * v.ring_amount);
    return finish(fx, -3, 0.1);
}

// Clothing and armour: fabric swishes, a flap.
Signal equip_cloth(int rate, double centre_hz, double second_at_s, std::uint64_t seed) {
    Fx fx(rate, 0.5, seed);
    // The first swish sweeps upward through centre_hz and the second sweeps back down, so the pair
    // sounds like a movement and its return.
    noise(fx, 0, 0.22, {Band::band, centre_hz * 0.7, centre_hz * 1.3, 0.9, 0.06, 0.05}, 1);
    noise(fx, second_at_s, 0.2, {Band::band, centre_hz * 1.2, centre_hz * 0.8, 0.9, 0.04, 0.05}, 0.8);
    noise(fx, second_at_s + 0.02, 0.1, {Band::low, 500, 300, 0.7, 0.005, 0.03}, 0.8);
    grains(fx, 0, second_at_s + 0.15, 25, 2000, 6000, 0.12);
    return finish(fx, -5, 0.05);
}

Signal place(int rate) {
    Fx fx(rate, 0.35, 0x91ACE);
    modes(fx, 0, {{140, 0.08, 1}, {315, 0.05, 0.6}, {640, 0.03, 0.35}, {1280, 0.015, 0.2}}, 1);
    noise(fx, 0, 0.01, {Band::band, 2500, 2500, 0.7, 0.0003, 0.002}, 0.6);
    grains(fx, 0.02, 0.15, 18, 700, 2500, 0.18);
    return finish(fx, -3, 0.05);
}

Signal remove(int rate) {
    Fx fx(rate, 0.45, 0x2E30E);
    noise(fx, 0, 0.2, {Band::band, 700, 1500, 1.2, 0.03, 0.06}, 0.7);
    grains(fx, 0, 0.3, 60, 600, 3000, 0.35);
    noise(fx, 0.18, 0.2, {Band::band, 1400, 600, 1.2, 0.01, 0.05}, 0.5);
    modes(fx, 0.16, {{110, 0.05, 1}, {240, 0.03, 0.5}}, 0.6);
    return finish(fx, -3, 0.06);
}

Signal fire_light(int rate) {
    Fx fx(rate, 1.1, 0xF12E);
    noise(fx, 0, 0.03, {Band::high, 3500, 5000, 0.8, 0.001, 0.008}, 0.8);
    noise(fx, 0.08, 0.04, {Band::high, 3000, 6000, 0.8, 0.001, 0.01}, 1);
    grains(fx, 0.09, 0.15, 20, 3000, 9000, 0.3);
    // The flame catching: a swelling, opening rush.
    noise(fx, 0.12, 0.95, {Band::low, 250, 2200, 0.8, 0.3, 0.3}, 1.4);
    grains(fx, 0.3, 0.7, 25, 1500, 5000, 0.25);
    return finish(fx, -3, 0.2);
}

// Crackling fire, a seamless loop: a low roar with pops and crackles scattered around the loop.
Signal campfire(int rate) {
    constexpr double length_s = 6;
    const auto n = static_cast<std::size_t>(length_s * rate);
    Rng rng(0xCA3F);
    // Roar: filtered noise whose loudness sways with slow waves that fit the loop a whole number
    // of times, so the sway has no seam either.
    Signal raw(n);
    // Drawn up front because both passes below must hear the same noise.
    for (float& v : raw) v = static_cast<float>(rng.bipolar());
    Svf roar, hiss;
    roar.set(450, 0.6, rate);
    hiss.set(2200, 0.9, rate);
    Signal bed(n);
    // The first pass only settles the filters and its output is discarded. The second then starts
    // from the state the filters have at the end of the loop, so sample 0 follows the last sample
    // without a jump.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            // Swings between 0.5 and 1 at most. The 2 and 5 are cycles per loop and have to stay
            // whole numbers.
            const double sway = 0.75 + 0.15 * sine(t / length_s * 2 + 0.1) + 0.1 * sine(t / length_s * 5 + 0.6);
            const double y = roar.low(raw[i]) * 0.9 + hiss.band(raw[i]) * 0.12;
            if (pass == 1) bed[i] = static_cast<float>(y * sway);
        }
    }
    LoopBuffer out(n);
    for (std::size_t i = 0; i < n; ++i) out.add(static_cast<std::int64_t>(i), bed[i]);
    // Crackles: short resonant ticks with a heavy-tailed loudness, about a dozen a second.
    for (double t = rng.uniform() * 0.05; t < length_s; t += 0.01 + rng.uniform() * 0.15) {
        const bool pop = rng.chance(0.08);
        const double hz = pop ? rng.range(500, 1200) : rng.range(1500, 6500);
        // The power of 2.5 makes most crackles faint and a few loud: a draw of 0.5 gives 0.18, a
        // draw of 0.9 gives 0.77.
        const double amp = (pop ? 2.0 : 0.6) * std::pow(rng.uniform(), 2.5);
        const double decay = pop ? rng.range(0.004, 0.012) : rng.range(0.0008, 0.003);
        Svf f;
        f.set(hz, pop ? 3 : 2, rate);
        const auto start = static_cast<std::int64_t>(t * rate);
        const auto len = static_cast<std::int64_t>(decay * 7 * rate);
        for (std::int64_t i = 0; i < len; ++i) {
            const double e = std::exp(-static_cast<double>(i) / (decay * rate));
            // The first four samples are six times stronger, striking the filter so that it rings
            // at hz. A crackle that starts near the end wraps round to the start of the loop.
            out.add(start + i, amp * f.band(rng.bipolar() * (i < 4 ? 6.0 : 1.0)) * e);
        }
    }
    Signal s = std::move(out.data());
    // The offset goes first, since it would otherwise count towards the RMS level that master_loop
    // sets. finish is not used here because its fade would leave a gap at the seam.
    dc_block_loop(s, rate);
    master_loop(s, rate, -18, -2);
    return s;
}

Signal chop(int rate) {
    Fx fx(rate, 0.4, 0xC809);
    noise(fx, 0, 0.006, {Band::high, 3000, 3000, 0.7, 0.0002, 0.0015}, 1);
    modes(fx, 0, {{210, 0.06, 1}, {470, 0.045, 0.7}, {990, 0.025, 0.45}, {1850, 0.014, 0.3}}, 1);
    noise(fx, 0.003, 0.1, {Band::band, 3000, 2000, 1.2, 0.001, 0.025}, 0.5);
    grains(fx, 0.01, 0.12, 15, 1500, 4500, 0.25);
    return finish(fx, -2, 0.05);
}

Signal mine(int rate) {
    Fx fx(rate, 0.5, 0x3143);
    // The 2150 Hz partial would last 0.63 s, longer than the buffer. Fx::add drops the excess and
    // the fade in finish covers the cut.
    modes(fx, 0, {{2150, 0.09, 1}, {3470, 0.07, 0.7}, {5230, 0.04, 0.5}, {7310, 0.025, 0.35}}, 0.55);
    noise(fx, 0, 0.004, {Band::high, 5000, 5000, 0.7, 0.0002, 0.001}, 0.8);
    modes(fx, 0, {{95, 0.04, 1}, {230, 0.02, 0.4}}, 0.5);
    grains(fx, 0.005, 0.14, 40, 800, 3500, 0.4);
    return finish(fx, -2, 0.06);
}

Signal swing(int rate) {
    Fx fx(rate, 0.32, 0x5E1E);
    const auto n = static_cast<std::int64_t>(0.3 * rate);
    Svf f;
    for (std::int64_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        // The centre rises from 500 to 2300 Hz and falls back, which noise can't do with its
        // one-way sweep. The power of 0.8 puts the peak early, at u = 0.42.
        if (i % 8 == 0) f.set(500 + 1800 * std::sin(pi * std::pow(u, 0.8)), 1.8, rate);
        const double env = std::pow(std::sin(pi * u), 2) * (1 - 0.4 * u);
        fx.add(i, f.band(fx.rng.bipolar()) * env);
    }
    return finish(fx, -5, 0.02);
}

Signal hurt(int rate) {
    Fx fx(rate, 0.4, 0x4C27);
    tone(fx, 0, 0.3, {120, 55, 0.05, 0.002, 0.09, 1}, 1);
    noise(fx, 0, 0.04, {Band::low, 2200, 900, 0.7, 0.0005, 0.012}, 0.9);
    // A short gasp: a buzzy voice through two formants.
    Fx voice(rate, 0.18, 0x4C28);
    // Six odd harmonics reach the 11th, 1320 Hz or more, so there is energy at both formants, 650
    // and 1100 Hz. This local Fx hides the voice function inside hurt.
    tone(voice, 0, 0.18, {170, 120, 0.1, 0.015, 0.07, 6}, 1);
    Svf f1, f2;
    f1.set(650, 4, rate);
    f2.set(1100, 5, rate);
    // The formants ring on after the buzz; the last 40 ms fade so the gasp never stops dead.
    const std::size_t fade = static_cast<std::size_t>(0.04 * rate);
    for (std::size_t i = 0; i < voice.s.size(); ++i) {
        const double v = voice.s[i];
        const std::size_t left = voice.s.size() - i;
        // left counts down to 1, so the gain ends at 1 / fade rather than reaching zero.
        const double g = left < fade ? static_cast<double>(left) / static_cast<double>(fade) : 1.0;
        fx.add(static_cast<std::int64_t>(i) + fx.at(0.02), g * 0.35 * (f1.band(v) + 0.6 * f2.band(v)));
    }
    return finish(fx, -2, 0.05);
}

Signal eat(int rate, bool crunchy, std::uint64_t seed) {
    Fx fx(rate, 0.6, seed);
    const double bites[] = {0.0, 0.19, 0.36};
    for (int b = 0; b < 3; ++b) {
        // Soft bites drift later by 20 ms each, so the third falls at 0.40 s instead of 0.36 s.
        const double t = bites[b] + (crunchy ? 0 : 0.02 * b);
        const double a = 1.0 - 0.25 * b;
        if (crunchy)
            grains(fx, t, 0.07, 45, 1800, 6000, 0.6 * a);
        else
            grains(fx, t, 0.09, 25, 700, 2200, 0.45 * a);
        noise(fx, t, 0.12, {Band::low, crunchy ? 400.0 : 300.0, 250, 0.8, 0.01, 0.035}, (crunchy ? 0.5 : 0.9) * a);
    }
    return finish(fx, -4, 0.05);
}

Signal step(int rate, double grit_hz, double thump_hz, std::uint64_t seed) {
    Fx fx(rate, 0.2, seed);
    tone(fx, 0, 0.12, {thump_hz * 1.5, thump_hz, 0.02, 0.002, 0.03, 1}, 0.8);
    noise(fx, 0, 0.1, {Band::band, grit_hz, grit_hz * 0.7, 0.9, 0.004, 0.025}, 0.6);
    grains(fx, 0.005, 0.07, 20, grit_hz * 0.6, grit_hz * 2.2, 0.25);
    return finish(fx, -4, 0.03);
}

Signal splash(int rate, double size, std::uint64_t seed) {
    Fx fx(rate, 0.7, seed);
    noise(fx, 0, 0.4, {Band::band, 1200 * size, 3000, 0.7, 0.01, 0.09 * size}, 1);
    noise(fx, 0, 0.12, {Band::low, 500, 300, 0.7, 0.003, 0.04}, 0.7);
    for (int b = 0; b < 14; ++b) {
        // The power of 1.5 crowds the bubbles towards the impact: a draw of 0.5 gives 0.16 s, not
        // 0.22 s.
        const double t = 0.02 + 0.4 * std::pow(fx.rng.uniform(), 1.5);
        // A larger size lowers the bubbles: at 1.3 they start between about 346 and 1077 Hz.
        const double hz = fx.rng.range(450, 1400) / size;
        tone(fx, t, 0.04, {hz, hz * 1.6, 0.02, 0.001, 0.012, 1}, 0.3 * (1 - t));
    }
    return finish(fx, -3, 0.08);
}

Signal heartbeat(int rate) {
    Fx fx(rate, 0.9, 0x4EA2);
    tone(fx, 0.03, 0.3, {80, 52, 0.03, 0.008, 0.07, 2}, 1);
    tone(fx, 0.31, 0.3, {92, 60, 0.03, 0.008, 0.06, 2}, 0.7);
    low_pass_all(fx, 300);
    return finish(fx, -2, 0.1);
}

Signal thunder(int rate) {
    constexpr double length_s = 5.5;
    Fx fx(rate, length_s, 0x7A0D);
    // The crack: a few bright tearing bursts.
    for (int c = 0; c < 4; ++c)
        noise(fx, 0.03 + 0.05 * c + 0.02 * fx.rng.uniform(), 0.2, {Band::high, 1200, 700, 0.7, 0.002, 0.04 + 0.02 * c},
              1 - 0.2 * c);
    // The rumble: deep brown noise rolling in swells that die away.
    Svf low;
    low.set(160, 0.8, rate);
    double brown = 0, sway = 0.5, target = 1;
    const auto n = static_cast<std::int64_t>(fx.s.size());
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The 0.995 leak pulls the running sum back towards zero. A plain sum of random steps
        // would wander off without limit.
        brown = 0.995 * brown + 0.1 * fx.rng.bipolar();
        // Picks a new loudness between 0.4 and 1.4 every fifth of a second, including at sample 0,
        // so the initial target of 1 is replaced at once. rate must be at least 5 or the divisor
        // is zero.
        if (i % (rate / 5) == 0) target = 0.4 + fx.rng.uniform();
        // Moves a small fraction of the way per sample, so the swells glide instead of stepping.
        // The time constant is 2500 samples, about 57 ms at 44100 Hz.
        sway += (target - sway) * 0.0004;
        const double env = std::min(1.0, t / 0.15) * std::exp(-t / 1.5);
        fx.add(i, 2.2 * low.low(brown) * sway * env);
    }
    return finish(fx, -1, 1.0);
}

struct ArrowHit {
    // shaft_hz also sets the speed of the quiver, as its two close partials are 3 percent apart:
    // 240 and 247.2 Hz beat about 7 times a second. dirt scales the grains.
    double shaft_hz, wood_hz, dirt;
};
Signal arrow_hit(int rate, const ArrowHit& v, std::uint64_t seed) {
    Fx fx(rate, 0.35, seed);
    noise(fx, 0, 0.006, {Band::high, 3500, 3500, 0.7, 0.0002, 0.0012}, 0.9);
    modes(fx, 0, {{v.wood_hz, 0.04, 1}, {v.wood_hz * 2.4, 0.02, 0.5}}, 0.8);
    // The shaft quivering: two close partials beat against each other.
    modes(fx, 0.004, {{v.shaft_hz, 0.12, 0.5}, {v.shaft_hz * 1.03, 0.1, 0.4}, {v.shaft_hz * 2.9, 0.04, 0.2}}, 0.7);
    grains(fx, 0.002, 0.06, 12, 900, 3000, 0.3 * v.dirt);
    return finish(fx, -3, 0.05);
}

Signal fish_cast(int rate) {
    Fx fx(rate, 0.8, 0xF15C);
    const auto n = static_cast<std::int64_t>(0.45 * rate);
    Svf body, whistle;
    for (std::int64_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        if (i % 8 == 0) {
            body.set(600 + 1500 * std::sin(pi * u), 1.5, rate);
            whistle.set(1800 + 2200 * u, 9, rate);
        }
        // One random number feeds both filters, so the whistle and the body are coloured from the
        // same noise.
        const double x = fx.rng.bipolar();
        const double env = std::pow(std::sin(pi * u), 2);
        fx.add(i, (body.band(x) + 0.5 * whistle.band(x)) * env);
    }
    // The line running off the reel: ticks slowing down.
    double t = 0.25, gap = 0.012;
    // Each gap is 9 percent longer than the last, which gives 19 ticks, the final one near 0.746
    // s. The tick level falls from 0.25 to about 0.06 and would reach zero only at 0.92 s, beyond
    // this limit.
    while (t < 0.75) {
        modes(fx, t, {{3200, 0.002, 1}, {5100, 0.0015, 0.5}}, 0.25 * (1 - (t - 0.25) * 1.5));
        t += gap;
        gap *= 1.09;
    }
    return finish(fx, -4, 0.05);
}

Signal fish_bite(int rate) {
    Fx fx(rate, 0.45, 0xB17E);
    tone(fx, 0, 0.09, {280, 720, 0.03, 0.002, 0.04, 1}, 1);
    noise(fx, 0.01, 0.2, {Band::band, 1500, 2500, 0.8, 0.005, 0.04}, 0.5);
    tone(fx, 0.15, 0.07, {360, 800, 0.025, 0.002, 0.03, 1}, 0.5);
    return finish(fx, -2, 0.05);
}

Signal fish_bite_over(int rate) {
    Fx fx(rate, 0.4, 0xB170);
    tone(fx, 0, 0.12, {650, 300, 0.05, 0.004, 0.045, 1}, 0.8);
    noise(fx, 0.02, 0.3, {Band::band, 2500, 1200, 0.8, 0.02, 0.07}, 0.35);
    return finish(fx, -6, 0.08);
}

Signal craft(int rate) {
    Fx fx(rate, 1.3, 0xC2AF);
    // The loop bound of 4 must match this list. The gaps shrink from 0.33 to 0.29 to 0.24 s, so
    // the knocking speeds up.
    const double knocks[] = {0.0, 0.33, 0.62, 0.86};
    for (int k = 0; k < 4; ++k) {
        const double hz = 300 + 40 * fx.rng.bipolar();
        modes(fx, knocks[k], {{hz, 0.05, 1}, {hz * 2.2, 0.03, 0.5}, {hz * 4.9, 0.012, 0.3}}, 1 - 0.1 * k);
        noise(fx, knocks[k], 0.01, {Band::band, 2500, 2500, 0.7, 0.0003, 0.002}, 0.5);
    }
    grains(fx, 0.05, 0.9, 30, 1500, 5000, 0.12);
    // Done: a small bright ring.
    modes(fx, 1.05, {{1760, 0.12, 1}, {2640, 0.08, 0.5}, {4400, 0.04, 0.3}}, 0.4);
    return finish(fx, -3, 0.1);
}

}  // namespace

// Has to agree with how the builder ends: a sound that goes through finish fades to silence and
// would not loop smoothly.
bool effect_loops(int id) { return id == snd::campfire; }

// Variants of one sound share a builder and differ in their parameters and seed. The seeds are
// constants, so a given id and rate start from the same noise on every run.
Signal make_effect(int id, int rate) {
    switch (id) {
        case snd::pickup: return pickup(rate);
        case snd::drop: return drop(rate);
        case snd::equip_hand_1: return equip_hand(rate, {1250, 1.0, 420, 0.5, 5500}, 0xE01);
        case snd::equip_hand_2: return equip_hand(rate, {900, 0.3, 300, 0.2, 3000}, 0xE02);
        case snd::equip_hand_3: return equip_hand(rate, {1550, 0.8, 500, 0.7, 6500}, 0xE03);
        case snd::equip_hand_4: return equip_hand(rate, {700, 1.0, 260, 0.35, 4000}, 0xE04);
        case snd::equip_hand_5: return equip_hand(rate, {1100, 0.6, 380, 0.6, 5000}, 0xE05);
        case snd::equip_cloth_1: return equip_cloth(rate, 2200, 0.14, 0xE11);
        case snd::equip_cloth_2: return equip_cloth(rate, 1500, 0.19, 0xE12);
        case snd::place: return place(rate);
        case snd::remove: return remove(rate);
        case snd::fire_light: return fire_light(rate);
        case snd::campfire: return campfire(rate);
        case snd::chop: return chop(rate);
        case snd::mine: return mine(rate);
        case snd::swing: return swing(rate);
        case snd::hurt: return hurt(rate);
        case snd::eat_1: return eat(rate, true, 0xEA1);
        case snd::eat_2: return eat(rate, false, 0xEA2);
        case snd::step_1: return step(rate, 1800, 70, 0x571);
        case snd::step_2: return step(rate, 1300, 60, 0x572);
        case snd::splash_1: return splash(rate, 1.0, 0x5B1);
        case snd::splash_2: return splash(rate, 1.3, 0x5B2);
        case snd::heartbeat: return heartbeat(rate);
        case snd::thunder: return thunder(rate);
        case snd::arrow_hit_1: return arrow_hit(rate, {240, 520, 0.4}, 0xA01);
        case snd::arrow_hit_2: return arrow_hit(rate, {290, 380, 1.0}, 0xA02);
        case snd::arrow_hit_3: return arrow_hit(rate, {200, 640, 0.6}, 0xA03);
        case snd::fish_cast: return fish_cast(rate);
        case snd::fish_bite: return fish_bite(rate);
        case snd::fish_bite_over: return fish_bite_over(rate);
        case snd::craft: return craft(rate);
        case snd::click: return click(rate);
        case snd::tick: return tick(rate);
        // The three voices are about a fifth apart, each roughly 1.5 times the pitch of the one
        // before.
        case snd::voicelow: return voice(rate, 175, 0x701);
        case snd::voicemed: return voice(rate, 262, 0x702);
        case snd::voicehigh: return voice(rate, 392, 0x703);
        case snd::textbox_sfx_shock: return textbox_shock(rate);
        // Select and apply step up by about a fifth, while close steps down by one.
        case snd::textbox_select: return two_notes(rate, 659, 988, -6, 0x5E1);
        case snd::textbox_close: return two_notes(rate, 880, 587, -7, 0xC10);
        case snd::apply: return two_notes(rate, 523, 784, -6, 0xA99);
        // An unknown id yields an empty signal rather than an error, so callers must be ready for
        // zero samples.
        default: return {};
    }
}

}  // namespace artgen::sound
