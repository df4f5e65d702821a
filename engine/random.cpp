/*
 * Turns the output of one 64-bit engine into bounded reals and whole numbers. Real draws scale
 * unit(); whole ones clamp their bounds with whole_limit and then go through below(). Draws
 * advance shared state, so results depend on the order of calls as well as the seed, while a
 * request with one possible result, such as random_int(0), consumes nothing.
 */
#include "engine/random.hpp"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Spreads the bits of a seed, so that nearby clock readings give unrelated seeds.
std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Cuts toward zero and keeps the result within int.
long long whole_limit(double n) {
    // NaN is the one value unequal to itself; it passes both clamps below, and casting it to an
    // integer is undefined.
    if (!(n == n)) return 0;
    constexpr double top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    return static_cast<long long>(std::trunc(n < bottom ? bottom : (n > top ? top : n)));
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    engine_.seed(seed);
}

std::uint64_t Random::reseed_fresh() {
    if (pinned_) {
        const std::uint64_t pinned = next_pinned_++;
        seed(pinned);
        return pinned;
    }
    std::random_device device;
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t fresh = splitmix64(entropy ^ splitmix64(ticks));
    seed(fresh);
    return fresh;
}

void Random::pin_fresh_seeds(std::uint64_t seed) {
    pinned_ = true;
    next_pinned_ = seed;
}

void Random::unpin_fresh_seeds() {
    pinned_ = false;
}

double Random::unit() {
    // Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53
    // and never rounds up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::below(std::uint64_t n) {
    if (n <= 1) return 0;
    // Draws from the largest multiple of n below 2^64 only, so every remainder is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % n;
    // For n = 10 the limit is 2^64 - 6, so the top six values are drawn again.
    std::uint64_t x;
    do x = engine_();
    while (x >= limit);
    return x % n;
}

double Random::random_real(double n) {
    if (!std::isfinite(n) || n == 0) return 0;
    const double x = unit() * n;
    // Rounding of the product may land on n itself, which U(n) never reaches.
    return x == n ? std::nextafter(n, 0.0) : x;
}

int Random::random_int(double n) {
    const long long m = whole_limit(n);
    // Negating in long long keeps the lowest int from overflowing. For n = -3, below(4) gives 0 to
    // 3, then the sign is restored.
    const long long magnitude = m < 0 ? -m : m;
    const auto k = static_cast<long long>(below(static_cast<std::uint64_t>(magnitude) + 1));
    return static_cast<int>(m < 0 ? -k : k);
}

double Random::random_range(double a, double b) {
    const double lo = a < b ? a : b, hi = a < b ? b : a;
    const double x = lo + random_real(hi - lo);
    return x >= hi && hi > lo ? std::nextafter(hi, lo) : x;
}

int Random::irandom_range(double a, double b) {
    // Floor comes first because whole_limit cuts toward zero: -2.5 must become -3, not -2.
    const long long lo = whole_limit(std::floor(a < b ? a : b));
    const long long hi = whole_limit(std::floor(a < b ? b : a));
    return static_cast<int>(lo + static_cast<long long>(below(static_cast<std::uint64_t>(hi - lo) + 1)));
}

Random& rng() {
    static Random generator;
    return generator;
}

}  // namespace engine
