#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Small signal-processing kit for the offline synthesiser. Everything is deterministic: no clocks,
// no library distributions, one explicitly seeded noise source per sound.
namespace artgen::sound {

constexpr double pi = 3.14159265358979323846;
constexpr double two_pi = 2 * pi;

using Signal = std::vector<float>;

// xorshift64*: fast, and the same stream on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // [0, 1)
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // [-1, 1)
    double bipolar() { return 2 * uniform() - 1; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // 0 .. n-1
    int below(int n) { return static_cast<int>(uniform() * n); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

constexpr int sine_table_size = 4096;
std::array<double, sine_table_size + 1> make_sine_table();
inline const std::array<double, sine_table_size + 1> sine_table = make_sine_table();

// Sine of a phase given in cycles, from a table: std::sin per sample per voice would eat the budget
// (and so would std::floor, a library call on the baseline instruction set).
inline double sine(double phase_cycles) {
    double whole = static_cast<double>(static_cast<long long>(phase_cycles));
    if (whole > phase_cycles) whole -= 1;
    const double p = (phase_cycles - whole) * sine_table_size;
    const auto i = static_cast<std::size_t>(p);
    const double f = p - static_cast<double>(i);
    return sine_table[i] + (sine_table[i + 1] - sine_table[i]) * f;
}

double midi_hz(double midi_note);
double db_gain(double db);

// Band-limited sawtooth (polyBLEP), phase in cycles [0, 1), step = hz / rate.
inline double saw_blep(double phase, double step) {
    double v = 2 * phase - 1;
    if (phase < step) {
        const double t = phase / step;
        v -= t + t - t * t - 1;
    } else if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        v -= t * t + t + t + 1;
    }
    return v;
}

// One-pole low-pass; cheap smoothing and darkening.
class OnePole {
public:
    void set_cutoff(double hz, double rate);
    double low(double x) { return y_ += a_ * (x - y_); }
    double high(double x) { return x - low(x); }
    void reset(double y = 0) { y_ = y; }

private:
    double a_ = 1;
    double y_ = 0;
};

// State-variable filter (trapezoidal), stable under fast cutoff changes.
class Svf {
public:
    void set(double cutoff_hz, double resonance_q, double rate);
    struct Out {
        double low, band, high;
    };
    Out process(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }
    double low(double x) { return process(x).low; }
    double band(double x) { return process(x).band; }
    double high(double x) { return process(x).high; }

private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Time-varying parameters are interpolated between breakpoints (seconds, value).
struct Breakpoint {
    double t;
    double v;
};
double curve_at(const std::vector<Breakpoint>& points, double t);

// Attack / decay / sustain / release in seconds; gate_s is how long the note is held.
struct Adsr {
    double attack_s = 0.005;
    double decay_s = 0.1;
    double sustain = 0.8;
    double release_s = 0.2;
    double at(double t, double gate_s) const;
    double length_s(double gate_s) const { return gate_s + release_s; }
};

// A buffer whose writes wrap around its end, so a sound rendered into it loops seamlessly: whatever
// rings past the end is heard again at the start.
class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t length) : data_(length, 0.0f) {}
    void add(std::int64_t index, double value) {
        const auto n = static_cast<std::int64_t>(data_.size());
        index %= n;
        if (index < 0) index += n;
        data_[static_cast<std::size_t>(index)] += static_cast<float>(value);
    }
    std::size_t size() const { return data_.size(); }
    Signal& data() { return data_; }
    const Signal& data() const { return data_; }

private:
    Signal data_;
};

// Mono reverb: parallel damped combs into series all-passes. Runs circularly over a loop: it is
// first fed the loop's last warmup_s seconds so the start hears the end's tail.
struct ReverbSettings {
    double room = 0.8;    // comb feedback, 0..~0.95
    double damp = 0.4;    // high loss in the combs, 0..1
    double size = 1.0;    // scales the delay lengths
    double warmup_s = 8;  // at least the audible tail
};
Signal reverb_loop(const Signal& in, int rate, const ReverbSettings& settings);

// Feedback echo with a darkening loop filter, also circular.
Signal echo_loop(const Signal& in, int rate, double delay_s, double feedback, double tone_hz);

// Removes the DC offset; circular.
void dc_block_loop(Signal& signal, int rate);

// Scales to the given RMS level, then a look-ahead limiter holds peaks under the ceiling. The gain
// is computed around the loop so the seam stays untouched.
void master_loop(Signal& signal, int rate, double target_rms_db, double ceiling_db);

// For one-shot sounds: peak-normalises to the given level and fades the last fade_s to silence.
void finish_one_shot(Signal& signal, int rate, double peak_db, double fade_s);

// 16-bit samples with triangular dither from the given generator.
std::vector<std::int16_t> to_pcm16(const Signal& signal, Rng& rng);

}  // namespace artgen::sound
