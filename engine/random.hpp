#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <type_traits>

namespace engine {

// The game's random numbers. One generator serves the whole process (rng()); a seed fixes every
// later draw on every platform, because the engine (a 64-bit Mersenne twister, whose output the
// C++ standard fixes) is turned into numbers by our own code here rather than by the standard
// library's distributions, which differ between library versions.
class Random {
public:
    explicit Random(std::uint64_t seed = default_seed) { this->seed(seed); }

    static constexpr std::uint64_t default_seed = 5489;

    void seed(std::uint64_t seed);
    // A seed nobody can predict (the system's entropy source mixed with the clock), for world,
    // cave and dungeon generation. Returns it, for the debug log. Every fresh seeding of the game
    // goes through here, so pinning below makes a whole run repeatable.
    std::uint64_t reseed_fresh();
    // Tests and the harness's `seed N`: from now on the k-th fresh seed (counting from 0) is
    // seed + k instead of an unpredictable one, so a world, and each level after it, comes out the
    // same in every run. unpin_fresh_seeds goes back to unpredictable seeds.
    void pin_fresh_seeds(std::uint64_t seed);
    void unpin_fresh_seeds();
    bool fresh_seeds_pinned() const { return pinned_; }

    // U(n): a real in [0, n) (in (n, 0] for a negative n; 0 for n = 0).
    double random_real(double n);
    // I(n): a whole number from 0 to n inclusive. A non-whole n is cut toward zero first (I(2.7)
    // is 0..2); a negative n gives 0 down to n (I(-3) is -3..0). Limited to the int range.
    int random_int(double n);
    // A real in [min(a, b), max(a, b)).
    double random_range(double a, double b);
    // A whole number from floor(min(a, b)) to floor(max(a, b)) inclusive.
    int irandom_range(double a, double b);

    // One of the given values, each with the same chance; mixed types meet in their common type
    // (choose(1, 2.5) is a double).
    template <class T, class... More>
    std::common_type_t<T, More...> choose(T first, More... more) {
        using Common = std::common_type_t<T, More...>;
        return choose_from<Common>({static_cast<Common>(first), static_cast<Common>(more)...});
    }
    template <class T>
    T choose_from(std::initializer_list<T> values) {
        if (values.size() == 0) return T{};
        return *(values.begin() + below(values.size()));
    }

    // A whole number in [0, n), without bias; 0 for n = 0.
    std::uint64_t below(std::uint64_t n);
    // A real in [0, 1) with 53 random bits.
    double unit();

private:
    std::mt19937_64 engine_;
    bool pinned_ = false;
    std::uint64_t next_pinned_ = 0;
};

// The process's one generator.
Random& rng();

inline double random_real(double n) { return rng().random_real(n); }
inline int random_int(double n) { return rng().random_int(n); }
inline double random_range(double a, double b) { return rng().random_range(a, b); }
inline int irandom_range(double a, double b) { return rng().irandom_range(a, b); }
template <class T, class... More>
std::common_type_t<T, More...> choose(T first, More... more) {
    return rng().choose(first, more...);
}

}  // namespace engine
