/*
 * Turns one note into sound for each instrument and mixes it into the loop buffer. A render fixes
 * its length in samples first, then makes one sample at a time and adds it at note.start + i,
 * scaled by the velocity. Oscillator phases are counted in cycles, not radians, and advance by
 * frequency / rate. Filters, phases and envelopes live only for the call, so notes share just the
 * buffer and the Rng: changing the number of draws in one note alters the noise of those rendered
 * after it.
 */
#include "tools/artgen/sound/instruments.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::sound {

namespace {
// Filters are retuned every few samples: tan() per sample would dominate the cost of a pad.
constexpr int control_interval = 16;

std::int64_t samples_of(double seconds, int rate) { return static_cast<std::int64_t>(seconds * rate); }

// A 1 ms rise on every note: a note that starts on the loop's first sample must not click.
double onset(std::int64_t i, int rate) {
    // At 44100 Hz the ramp is 44.1 samples: sample 0 is silent, sample 22 is at half level and
    // sample 45 is the first at full level.
    const double ramp = 0.001 * rate;
    return static_cast<double>(i) < ramp ? static_cast<double>(i) / ramp : 1.0;
}

// exp(-t / time) advanced one sample at a time by multiplying.
struct Decay {
    // Factor per sample. After time_s the product is 1/e, about 0.37; after five times that it is
    // 0.007, where the drums below stop (decay_s * 5).
    double k;
    Decay(double time_s, int rate) : k(std::exp(-1.0 / (time_s * rate))) {}
};

// Holds 1 up to the gate, then falls as the cube of the time left: halfway through the release the
// gain is 0.125. The 1e-4 floor avoids dividing by a zero release.
double cubic_release(double t, double gate_s, double release_s) {
    if (t < gate_s) return 1;
    const double u = (t - gate_s) / std::max(release_s, 1e-4);
    if (u >= 1) return 0;
    const double r = 1 - u;
    return r * r * r;
}
}  // namespace

// Fills the line with filtered noise, then reads it round and round, putting back each value
// smoothed, delayed by a fraction and slightly reduced. For 440 Hz at 44100 Hz the period is
// 100.23 samples; with s = 0.5 the line holds 99 and the all-pass delays the other 0.73.
void Pluck::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const double period = rate / note.hz;
    const double s = std::clamp(damping, 0.05, 0.5);
    // The averaging filter delays by s samples and the all-pass supplies the fraction, so the
    // loop is exactly one period long and the string is in tune.
    const double loop = period - s;
    auto whole = static_cast<int>(std::floor(loop));
    double frac = loop - whole;
    // Borrowing a sample keeps frac between 0.3 and 1.3, so c stays between about -0.13 and 0.54.
    // With frac near 0, c would approach 1 and the all-pass itself would ring.
    if (frac < 0.3) {
        whole -= 1;
        frac += 1;
    }
    whole = std::max(whole, 2);
    const double c = (1 - frac) / (1 + frac);

    std::vector<double> line(static_cast<std::size_t>(whole));
    OnePole pick;
    pick.set_cutoff(150 + brightness * brightness * 0.4 * rate, rate);
    // The averaging filter and the all-pass both pass a constant unchanged, so an offset in the
    // noise would circulate with the string and fade only as slowly as rho allows. Hence the mean
    // goes first, and the peak is measured afterwards.
    double mean = 0;
    for (double& v : line) {
        v = pick.low(rng.bipolar());
        mean += v;
    }
    mean /= static_cast<double>(line.size());
    double peak = 1e-9;
    for (double& v : line) {
        v -= mean;
        peak = std::max(peak, std::abs(v));
    }
    for (double& v : line) v /= peak;

    // The loop is passed hz times a second, so ring_s * hz passes bring the level to 0.001, or -60
    // dB. For 3 s at 110 Hz that is 330 passes at 0.979 each; the averaging takes a further share
    // of the high partials.
    const double rho = std::pow(0.001, 1.0 / (ring_s * note.hz));
    const double mute = std::pow(0.001, 1.0 / (std::max(release_s, 0.01) * note.hz));
    const double length_s = std::min(note.gate_s + release_s, ring_s * 1.3);
    const std::int64_t length = samples_of(length_s, rate);
    OnePole body;
    if (body_hz > 0) body.set_cutoff(body_hz, rate);
    double prev = 0, ap_x = 0, ap_y = 0;
    std::size_t p = 0;
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double s0 = line[p];
        const double avg = (1 - s) * s0 + s * prev;
        prev = s0;
        const double ap = c * (avg - ap_y) + ap_x;
        ap_x = avg;
        ap_y = ap;
        line[p] = ap * (t < note.gate_s ? rho : mute);
        if (++p == line.size()) p = 0;
        // The body filter sits outside the loop, so it colours the tone without detuning the
        // string.
        double y = body_hz > 0 ? body.low(s0) : s0;
        // The fade is laid against the end of length_s, so it reaches zero there whether the key
        // or the string ended the note. With ring_s 0.8, a long gate and a release of 0.06 s, the
        // length is 1.04 s and the fade starts at 0.98 s.
        y *= onset(i, rate) * cubic_release(t, length_s - std::min(release_s, length_s), std::min(release_s, length_s));
        out.add(note.start + i, y * note.velocity);
    }
}

void Pad::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const double length_s = env.length_s(note.gate_s);
    const std::int64_t length = samples_of(length_s, rate);
    const int n = std::max(voices, 1);
    std::vector<double> phase(static_cast<std::size_t>(n));
    std::vector<double> ratio(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) {
        phase[static_cast<std::size_t>(v)] = rng.uniform();
        // Three voices at 9 cents get spreads -1, 0 and 1, so ratios 0.9948, 1 and 1.0052. One
        // voice is split off because n - 1 is the divisor.
        const double spread = n == 1 ? 0.0 : (2.0 * v / (n - 1) - 1.0);
        ratio[static_cast<std::size_t>(v)] = std::pow(2.0, detune_cents * spread / 1200.0);
    }
    double sub_phase = 0;
    const double lfo_phase = rng.uniform();
    Svf f1, f2;
    double vib = 1;
    // The envelope is exact at each control point and straight between: an exp per sample per
    // note was a tenth of the whole synthesis.
    double e_from = 0, e_step = 0;
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i % control_interval == 0) {
            e_from = env.at(t, note.gate_s);
            e_step = (env.at(t + static_cast<double>(control_interval) / rate, note.gate_s) - e_from) / control_interval;
            const double lfo = sine(lfo_phase + t * lfo_rate_hz);
            const double cutoff = cutoff_hz + cutoff_env_hz * e_from + lfo_cutoff_hz * lfo;
            f1.set(cutoff, resonance, rate);
            f2.set(cutoff * 1.5, 0.6, rate);
            if (vibrato_cents > 0) {
                const double depth = vibrato_cents * std::min(1.0, t / 0.8);
                vib = std::pow(2.0, depth * sine(t * vibrato_hz) / 1200.0);
            }
        }
        double sum = 0;
        for (std::size_t v = 0; v < phase.size(); ++v) {
            const double step = note.hz * ratio[v] * vib / rate;
            sum += saw_blep(phase[v], step);
            phase[v] += step;
            if (phase[v] >= 1) phase[v] -= 1;
        }
        // Voices at unrelated phases add in power, so the square root keeps the loudness about
        // equal for any voice count.
        sum /= std::sqrt(static_cast<double>(n));
        double y = f2.low(f1.low(sum));
        if (sub_level > 0) {
            y += sub_level * sine(sub_phase);
            sub_phase += 0.5 * note.hz * vib / rate;
        }
        const double e = e_from + e_step * static_cast<double>(i % control_interval);
        out.add(note.start + i, y * e * note.velocity * onset(i, rate));
    }
}

void FmBell::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    // Seven time constants are about -61 dB, so a long gate ends there.
    const double length_s = std::min(note.gate_s + release_s, decay_s * 7);
    const std::int64_t length = samples_of(length_s, rate);
    const double amp_step = std::exp(-1.0 / (decay_s * rate));
    const double index_step = std::exp(-1.0 / (index_decay_s * rate));
    // Radians to cycles: an index of 3 becomes 0.477. It decays separately from amp, and as it
    // fades the tone thins towards a plain sine.
    double amp = 1, idx = index / two_pi;
    double pc = 0, pm = 0;
    const double dc = note.hz / rate, dm = note.hz * ratio / rate;
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double attack = t < attack_s ? t / attack_s : 1.0;
        const double y = sine(pc + idx * sine(pm));
        pc += dc;
        pm += dm;
        out.add(note.start + i, y * amp * attack * cubic_release(t, length_s - release_s, release_s) * note.velocity);
        amp *= amp_step;
        idx *= index_step;
    }
}

void Bass::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const double length_s = env.length_s(note.gate_s);
    const std::int64_t length = samples_of(length_s, rate);
    double phase = 0;
    Svf lp;
    const double step = note.hz / rate;
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        // With the defaults the cutoff starts at 1000 Hz, is 621 Hz after 0.15 s and closes on 400
        // Hz.
        if (i % control_interval == 0) lp.set(cutoff_hz + cutoff_env_hz * std::exp(-t / filter_decay_s), 0.9, rate);
        const double saw = lp.low(saw_blep(phase, step));
        const double y = sine(phase) * (1 - 0.5 * saw_level) + saw * saw_level;
        phase += step;
        if (phase >= 1) phase -= 1;
        out.add(note.start + i, y * env.at(t, note.gate_s) * note.velocity * onset(i, rate));
    }
}

void Flute::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const double length_s = env.length_s(note.gate_s);
    const std::int64_t length = samples_of(length_s, rate);
    Svf air;
    air.set(note.hz * 2, 1.5, rate);
    double phase = 0;
    double vib = 1;
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i % control_interval == 0) {
            // No vibrato for 0.25 s and full depth from 0.55 s, so short notes stay straight.
            const double depth = vibrato_cents * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
            vib = std::pow(2.0, depth * sine(t * 5.2) / 1200.0);
        }
        const double tone = sine(phase) + 0.18 * sine(2 * phase) + 0.05 * sine(3 * phase);
        phase += note.hz * vib / rate;
        const double chiff = 1 + 2.5 * std::exp(-t / 0.04);
        const double y = tone + breath * chiff * air.band(rng.bipolar());
        out.add(note.start + i, y * env.at(t, note.gate_s) * note.velocity * onset(i, rate));
    }
}

void Kick::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const std::int64_t length = samples_of(decay_s * 5, rate);
    const Decay body(decay_s, rate), sweep(sweep_s, rate), snap(0.003, rate);
    double phase = 0, e = 1, s = 1, c = 1;
    OnePole click_tone;
    click_tone.set_cutoff(3000, rate);
    for (std::int64_t i = 0; i < length; ++i) {
        // Summing the swept frequency keeps the phase continuous; sine(f * t) with a changing f
        // would give the wrong pitch. The default falls from 140 Hz to 82 Hz in 0.05 s, on its way
        // to 48 Hz.
        phase += (end_hz + (start_hz - end_hz) * s) / rate;
        double y = sine(phase) * e;
        if (c > 1e-4) y += click * click_tone.low(rng.bipolar()) * c;
        out.add(note.start + i, y * note.velocity * onset(i, rate));
        e *= body.k;
        s *= sweep.k;
        c *= snap.k;
    }
}

void Snare::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const std::int64_t length = samples_of(decay_s * 5, rate);
    const Decay ring(0.05, rate), rattle(decay_s, rate);
    Svf wires;
    wires.set(noise_hz, 0.8, rate);
    double p1 = 0, p2 = 0, e1 = 1, e2 = 1;
    for (std::int64_t i = 0; i < length; ++i) {
        const double tone = (0.7 * sine(p1) + 0.3 * sine(p2)) * e1;
        p1 += tone_hz / rate;
        p2 += tone_hz * 1.62 / rate;
        const double noise = wires.band(rng.bipolar()) * e2;
        out.add(note.start + i, (0.55 * tone + 1.1 * noise) * note.velocity * onset(i, rate));
        e1 *= ring.k;
        e2 *= rattle.k;
    }
}

void Hat::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const std::int64_t length = samples_of(decay_s * 5, rate);
    const Decay d(decay_s, rate);
    Svf hp;
    hp.set(cutoff_hz, 1.2, rate);
    double e = 1;
    for (std::int64_t i = 0; i < length; ++i) {
        out.add(note.start + i, hp.high(rng.bipolar()) * e * note.velocity * onset(i, rate));
        e *= d.k;
    }
}

void Shaker::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const std::int64_t length = samples_of(length_s, rate);
    Svf bp;
    bp.set(centre_hz, 1.0, rate);
    for (std::int64_t i = 0; i < length; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(length);
        // A quarter sine up to 35% of the length, then a squared fall to zero. It starts at 0 by
        // itself, so no onset ramp is applied.
        const double e = u < 0.35 ? std::sin(pi * 0.5 * u / 0.35) : std::pow(1 - (u - 0.35) / 0.65, 2);
        out.add(note.start + i, bp.band(rng.bipolar()) * e * note.velocity);
    }
}

void Tom::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const std::int64_t length = samples_of(decay_s * 5, rate);
    const Decay body(decay_s, rate), fall(0.12, rate), hit(0.02, rate);
    OnePole thud;
    thud.set_cutoff(note.hz * 4, rate);
    double phase = 0, e = 1, f = 1, h = 1;
    for (std::int64_t i = 0; i < length; ++i) {
        // f runs from 1 towards 0, so the default drop takes a 100 Hz note towards 65 Hz.
        phase += note.hz * (1 - drop * (1 - f)) / rate;
        double y = sine(phase) * e;
        if (h > 1e-4) y += noise * thud.low(rng.bipolar()) * h;
        out.add(note.start + i, y * note.velocity * onset(i, rate));
        e *= body.k;
        f *= fall.k;
        h *= hit.k;
    }
}

void Drip::operator()(LoopBuffer& out, int rate, const Note& note, Rng& rng) const {
    const std::int64_t length = samples_of(length_s * 3, rate);
    double phase = 0;
    for (std::int64_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch reaches hz * rise at length_s and holds there, while the level is already down
        // to 0.135; at three lengths, where the loop stops, it is 0.0025.
        const double f = note.hz * std::pow(rise, std::min(t / length_s, 1.0));
        phase += f / rate;
        const double e = std::exp(-t / (length_s * 0.5));
        out.add(note.start + i, sine(phase) * e * note.velocity * onset(i, rate));
    }
}

}  // namespace artgen::sound
