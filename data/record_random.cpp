#include "data/record_random.hpp"

#include <random>

namespace data {

namespace {

// Stands in for the engine's generator until that lands; only this file knows.
std::mt19937& generator() {
    static std::mt19937 engine_stand_in{12345u};
    return engine_stand_in;
}

}  // namespace

int record_random_int(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n)(generator());
}

void record_random_seed(unsigned seed) {
    generator().seed(seed);
}

}  // namespace data
