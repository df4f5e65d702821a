/*
 * Signal processing for generated sounds: pitch and gain conversions, filter coefficients,
 * envelopes, loop effects, levelling and conversion to 16-bit samples. The reverb, echo and DC
 * filter treat their input as a loop: they first run its end through their state and discard the
 * output, so what rings past the end is already present at the start. The loop limiter likewise
 * wraps its windows round the seam. One-shot sounds are instead scaled to a peak and faded at both
 * ends.
 */
#include "tools/artgen/sound/dsp.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace artgen::sound {

namespace {
// The remainder in C++ keeps the sign of the dividend, so -1 with n = 5 gives -1 and needs n added
// to become 4. n must not be zero.
std::size_t wrap(std::int64_t i, std::size_t n) {
    const auto len = static_cast<std::int64_t>(n);
    i %= len;
    return static_cast<std::size_t>(i < 0 ? i + len : i);
}
}  // namespace

// The extra last entry repeats the start of the cycle, so interpolating between entries i and i +
// 1 needs no wrap at the end.
std::array<double, sine_table_size + 1> make_sine_table() {
    std::array<double, sine_table_size + 1> t{};
    for (int i = 0; i <= sine_table_size; ++i) t[static_cast<std::size_t>(i)] = std::sin(two_pi * i / sine_table_size);
    return t;
}

// Note 69 is 440 Hz and twelve notes double it, so 81 gives 880 Hz.
double midi_hz(double midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69.0) / 12.0); }
double db_gain(double db) { return std::pow(10.0, db / 20.0); }

// The share of the remaining distance covered per sample: 1000 Hz at a rate of 44100 gives about
// 0.133.
void OnePole::set_cutoff(double hz, double rate) { a_ = 1 - std::exp(-two_pi * hz / rate); }

void Svf::set(double cutoff_hz, double resonance_q, double rate) {
    // The tangent below grows without bound towards half the sample rate; stopping at 0.45 of the
    // rate keeps g_ at about 6.3 or less.
    const double fc = std::clamp(cutoff_hz, 10.0, rate * 0.45);
    g_ = std::tan(pi * fc / rate);
    k_ = 1 / std::max(resonance_q, 0.05);
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double curve_at(const std::vector<Breakpoint>& points, double t) {
    if (points.empty()) return 0;
    if (t <= points.front().t) return points.front().v;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The strict comparison means a.t <= t < b.t here, so the division never sees zero. Two
        // later points at the same time make a jump, and at that very time the second one's value
        // counts.
        if (t < points[i].t) {
            const Breakpoint& a = points[i - 1];
            const Breakpoint& b = points[i];
            return a.v + (b.v - a.v) * (t - a.t) / (b.t - a.t);
        }
    }
    return points.back().v;
}

double Adsr::at(double t, double gate_s) const {
    auto held = [this](double u) {
        if (u < attack_s) return u / attack_s;
        // Decay runs over four time constants, so after decay_s about 2% of the drop to sustain
        // remains. With attack_s at zero the branch above is skipped, and with it the division.
        return sustain + (1 - sustain) * std::exp(-(u - attack_s) * 4 / std::max(decay_s, 1e-4));
    };
    if (t < 0) return 0;
    if (t < gate_s) return held(t);
    const double u = (t - gate_s) / std::max(release_s, 1e-4);
    if (u >= 1) return 0;
    // Cubic release reaches exactly zero with a flat end: no click when the note stops.
    const double r = 1 - u;
    // Release starts from the level actually reached, so a note let go during its attack does not
    // jump. With an attack of 0.1 s and a gate of 0.05 s that level is 0.5, and halfway through
    // the release it is 0.5 * 0.125 = 0.0625.
    return held(gate_s) * r * r * r;
}

Signal reverb_loop(const Signal& in, int rate, const ReverbSettings& s) {
    static constexpr std::array<int, 8> comb_tuning{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> allpass_tuning{556, 441, 341, 225};
    // The tunings are delays in samples at 44100 Hz; at 22050 and size 1 the first comb is 558
    // long. The floor of one sample below keeps each buffer indexable.
    const double scale = s.size * rate / 44100.0;
    struct Line {
        std::vector<float> buf;
        std::size_t pos = 0;
        double store = 0;
    };
    std::array<Line, 8> combs;
    std::array<Line, 4> allpasses;
    for (std::size_t i = 0; i < combs.size(); ++i)
        combs[i].buf.assign(static_cast<std::size_t>(std::max(1.0, comb_tuning[i] * scale)), 0.0f);
    for (std::size_t i = 0; i < allpasses.size(); ++i)
        allpasses[i].buf.assign(static_cast<std::size_t>(std::max(1.0, allpass_tuning[i] * scale)), 0.0f);

    const double damp = s.damp;
    const double feedback = s.room;
    auto step = [&](double x) {
        double sum = 0;
        for (Line& c : combs) {
            const double y = c.buf[c.pos];
            // The old sample is read before its slot is overwritten, so the delay equals the
            // buffer length. Smoothing what is fed back makes high frequencies die away sooner
            // than low ones.
            c.store = y * (1 - damp) + c.store * damp;
            c.buf[c.pos] = static_cast<float>(x + c.store * feedback);
            if (++c.pos == c.buf.size()) c.pos = 0;
            sum += y;
        }
        for (Line& a : allpasses) {
            const double b = a.buf[a.pos];
            a.buf[a.pos] = static_cast<float>(sum + b * 0.5);
            if (++a.pos == a.buf.size()) a.pos = 0;
            sum = b - sum;
        }
        return sum * 0.125;
    };

    const std::size_t n = in.size();
    // Capped at n, which keeps n - warmup from wrapping below zero; a longer warm-up just runs the
    // whole loop once.
    const auto warmup = std::min<std::size_t>(n, static_cast<std::size_t>(s.warmup_s * rate));
    for (std::size_t i = n - warmup; i < n; ++i) step(in[i]);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(step(in[i]));
    return out;
}

// Returns only the echoes, without the dry input. Each trip round the line passes the low-pass
// again, so later repeats are duller.
Signal echo_loop(const Signal& in, int rate, double delay_s, double feedback, double tone_hz) {
    const std::size_t n = in.size();
    const auto d = std::max<std::size_t>(1, static_cast<std::size_t>(delay_s * rate));
    std::vector<float> line(d, 0.0f);
    std::size_t pos = 0;
    OnePole tone;
    tone.set_cutoff(tone_hz, rate);
    auto step = [&](double x) {
        const double w = tone.low(line[pos]);
        line[pos] = static_cast<float>(x + feedback * w);
        if (++pos == d) pos = 0;
        return w;
    };
    // Enough of the loop's end to let the echoes die to silence before the start.
    const double repeats = std::log(0.001) / std::log(std::max(feedback, 0.01));
    const auto warmup = std::min<std::size_t>(n, static_cast<std::size_t>(d * (repeats + 1)));
    for (std::size_t i = n - warmup; i < n; ++i) step(in[i]);
    Signal out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(step(in[i]));
    return out;
}

void dc_block_loop(Signal& signal, int rate) {
    const std::size_t n = signal.size();
    if (n == 0) return;
    // Puts the filter's corner near 8 Hz; at a rate of 44100 r is about 0.9989.
    const double r = 1 - two_pi * 8.0 / rate;
    double x1 = 0, y1 = 0;
    auto step = [&](double x) {
        const double y = x - x1 + r * y1;
        x1 = x;
        y1 = y;
        return y;
    };
    const auto warmup = std::min<std::size_t>(n, static_cast<std::size_t>(rate) * 2);
    // Has to come before the loop that writes in place, since it needs the unfiltered end of the
    // signal.
    for (std::size_t i = n - warmup; i < n; ++i) step(signal[i]);
    for (std::size_t i = 0; i < n; ++i) signal[i] = static_cast<float>(step(signal[i]));
}

// Scales the loop to the target loudness, then limits peaks: find the gain each sample needs, look
// ahead for the lowest, average that, and let the gain recover slowly.
void master_loop(Signal& signal, int rate, double target_rms_db, double ceiling_db) {
    const std::size_t n = signal.size();
    if (n == 0) return;
    double energy = 0;
    for (float v : signal) energy += static_cast<double>(v) * v;
    const double rms = std::sqrt(energy / static_cast<double>(n));
    // Near silence keeps its level instead of being multiplied by a huge gain.
    const double gain = rms > 1e-9 ? db_gain(target_rms_db) / rms : 1.0;
    for (float& v : signal) v = static_cast<float>(v * gain);

    const double ceiling = db_gain(ceiling_db);
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::abs(static_cast<double>(signal[i]));
        // With a ceiling of 0.8, a sample of 1.6 needs a gain of 0.5.
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // The gain at i is the average, over the window ending at i, of the window minimum starting at
    // each point: every term covers i, so the gain never lets a peak through, and it moves smoothly.
    const auto w = std::max<std::size_t>(1, std::min<std::size_t>(n, static_cast<std::size_t>(0.004 * rate)));
    std::vector<double> ahead_min(n);
    std::deque<std::size_t> window;  // extended indices with increasing need values
    // The front of the deque is always the window's minimum. Running on to n + w lets windows that
    // start near the end take in samples from the loop's beginning.
    for (std::size_t e = 0; e < n + w; ++e) {
        while (!window.empty() && need[window.back() % n] >= need[e % n]) window.pop_back();
        window.push_back(e);
        if (e + 1 >= w) {
            const std::size_t start = e + 1 - w;
            while (window.front() < start) window.pop_front();
            if (start < n) ahead_min[start] = need[window.front() % n];
        }
    }
    std::vector<double> smooth(n);
    double sum = 0;
    // Seeds the running sum with the w window starts ending at 0, the earlier ones wrapping to the
    // loop's end; the loop below then adds one term and drops one.
    for (std::size_t k = 0; k < w; ++k) sum += ahead_min[wrap(-static_cast<std::int64_t>(k), n)];
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            sum += ahead_min[i] - ahead_min[wrap(static_cast<std::int64_t>(i) - static_cast<std::int64_t>(w), n)];
        smooth[i] = std::min(1.0, sum / static_cast<double>(w));
    }
    const double release = 1 - std::exp(-1.0 / (0.2 * rate));
    double g = 1;
    // The first pass only brings g to the value it has at the loop's end, so the second starts
    // with the right gain. Reductions apply at once, while recovery has a time constant of 0.2 s.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            g = std::min(smooth[i], g + (1 - g) * release);
            if (pass == 1) signal[i] = static_cast<float>(std::clamp(signal[i] * g, -ceiling, ceiling));
        }
    }
}

void finish_one_shot(Signal& signal, int rate, double peak_db, double fade_s) {
    float peak = 0;
    for (float v : signal) peak = std::max(peak, std::abs(v));
    // Leaves silent and empty signals alone and avoids dividing by zero.
    if (peak <= 0) return;
    const double gain = db_gain(peak_db) / peak;
    const std::size_t n = signal.size();
    const auto fade = std::min<std::size_t>(n, static_cast<std::size_t>(fade_s * rate));
    // The added 1 keeps the divisor above zero. At 44100 this is 14 samples, the first of them
    // scaled to zero.
    const auto fade_in = std::min<std::size_t>(n, static_cast<std::size_t>(0.0003 * rate) + 1);
    for (std::size_t i = 0; i < n; ++i) {
        double g = gain;
        if (i < fade_in) g *= static_cast<double>(i) / static_cast<double>(fade_in);
        // Written as a sum because n - fade style offsets are unsigned. The last sample has u = 0
        // and ends at exactly zero.
        if (i + fade >= n) {
            const double u = static_cast<double>(n - 1 - i) / static_cast<double>(std::max<std::size_t>(fade, 1));
            g *= 0.5 - 0.5 * std::cos(pi * u);
        }
        signal[i] = static_cast<float>(signal[i] * g);
    }
}

std::vector<std::int16_t> to_pcm16(const Signal& signal, Rng& rng) {
    std::vector<std::int16_t> out(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The difference of two uniform draws is triangular noise, which keeps rounding error from
        // following the signal. It uses two draws per sample, so the result depends on the state
        // of rng.
        const double dither = rng.uniform() - rng.uniform();
        const double v = std::round(std::clamp(static_cast<double>(signal[i]), -1.0, 1.0) * 32767.0 + dither);
        // Dither can push a full-scale sample past the range: 32767 + 0.6 rounds to 32768, which
        // would not fit in 16 bits.
        out[i] = static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
    return out;
}

}  // namespace artgen::sound
