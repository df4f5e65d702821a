/*
 * Pins down the random generator: a seed fixes the sequence, whole draws include both ends, real
 * draws leave out the far one, and fresh seeds differ unless they are pinned. The range tests each
 * use their own generator with a fixed seed, so they give the same draws on every run. One test
 * reseeds the generator shared by the process and leaves it that way.
 */
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace {

using engine::Random;

TEST(Random, SeedFixesTheSequenceOnEveryPlatform) {
    // Pinned outputs: a change here means every seeded scenario and test changes with it.
    Random r(42);
    // The reals further down continue the same sequence, so an extra draw before them would shift
    // their values.
    const int ints[] = {32, 75, 42, 75, 90, 99};
    for (int expected : ints) EXPECT_EQ(r.random_int(100), expected);
    EXPECT_DOUBLE_EQ(r.random_real(1), 0.57457030410826393);
    EXPECT_DOUBLE_EQ(r.random_real(1), 0.37288769945618483);

    Random a(7), b(123);
    // Seeding must replace everything left from 123. Mixing three kinds of draw shows that the two
    // stay in step.
    b.seed(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.random_int(1000), b.random_int(1000));
        EXPECT_EQ(a.random_real(3.5), b.random_real(3.5));
        EXPECT_EQ(a.irandom_range(-4, 9), b.irandom_range(-4, 9));
    }
}

// The ends follow from cutting n toward zero: 2.7 gives 0 to 2, and -2.5 gives -2 to 0.
struct IntCase {
    double n;
    int lo, hi;
};

class RandomIntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, CoversBothEndsAndNothingElse) {
    const IntCase& c = GetParam();
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.random_int(c.n);
        ASSERT_GE(v, c.lo);
        ASSERT_LE(v, c.hi);
        seen.insert(v);
    }
    // With every draw inside the bounds, the count alone proves full coverage: 0 to 5 needs 6
    // distinct values.
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << "I(n) must reach every value, n included";
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         ::testing::Values(IntCase{0, 0, 0}, IntCase{1, 0, 1}, IntCase{5, 0, 5},
                                           IntCase{2.7, 0, 2}, IntCase{0.9, 0, 0}, IntCase{-3, -3, 0},
                                           IntCase{-2.5, -2, 0}));

TEST(Random, RealsStayInsideTheirHalfOpenRange) {
    Random r(3);
    for (int i = 0; i < 5000; ++i) {
        const double u = r.random_real(10);
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 10);
        // A negative limit mirrors the range: 0 can occur, -2 cannot.
        const double v = r.random_real(-2);
        ASSERT_LE(v, 0);
        ASSERT_GT(v, -2);
        const double w = r.random_range(4, 2);
        ASSERT_GE(w, 2);
        ASSERT_LT(w, 4);
    }
    EXPECT_EQ(r.random_real(0), 0);
    EXPECT_EQ(r.random_real(NAN), 0);
    EXPECT_EQ(r.random_range(5, 5), 5);
}

TEST(Random, WholeRangesIncludeBothEnds) {
    Random r(4);
    std::set<int> seen, reversed, fractional;
    for (int i = 0; i < 500; ++i) {
        seen.insert(r.irandom_range(3, 5));
        reversed.insert(r.irandom_range(5, 3));
        // The ends lose their fraction before the draw, so 1.5 to 3.5 behaves as 1 to 3.
        fractional.insert(r.irandom_range(1.5, 3.5));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(reversed, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(fractional, (std::set<int>{1, 2, 3}));
}

TEST(Random, ChooseTakesEveryValue) {
    Random r(5);
    std::set<double> seen;
    for (int i = 0; i < 300; ++i) seen.insert(r.choose(1, 2.5, 4));
    EXPECT_EQ(seen, (std::set<double>{1, 2.5, 4}));
    static_assert(std::is_same_v<decltype(r.choose(1, 2.5)), double>);
    EXPECT_EQ(r.choose(7), 7);
    // An empty list yields a default value instead of reading an element.
    EXPECT_EQ(r.choose_from<int>({}), 0);
}

TEST(Random, FreshSeedsDifferAndTheProcessHasOneGenerator) {
    Random r;
    EXPECT_NE(r.reseed_fresh(), r.reseed_fresh());
    EXPECT_EQ(&engine::rng(), &engine::rng());
    engine::rng().seed(42);
    // The same first value as a generator seeded with 42 above, so the free function draws from
    // the shared one.
    EXPECT_EQ(engine::random_int(100), 32);
}

}  // namespace

namespace {

TEST(Random, PinnedFreshSeedsRepeatARunAndStillDifferFromOneAnother) {
    Random a, b;
    a.pin_fresh_seeds(7);
    b.pin_fresh_seeds(7);
    EXPECT_EQ(a.reseed_fresh(), 7u);
    EXPECT_EQ(b.reseed_fresh(), 7u);
    EXPECT_EQ(a.random_int(1000000), b.random_int(1000000));
    // The next generation of the same run gets a seed of its own.
    EXPECT_EQ(a.reseed_fresh(), 8u);
    a.unpin_fresh_seeds();
    EXPECT_FALSE(a.fresh_seeds_pinned());
    EXPECT_NE(a.reseed_fresh(), a.reseed_fresh());
}

}  // namespace
