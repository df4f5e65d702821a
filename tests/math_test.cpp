/*
 * Pins down the number helpers with tables of inputs and expected results: rounding, division,
 * directions, angles and conversion to text. Exact comparison is used where the result must have
 * no rounding error, and a small tolerance where trigonometry may leave one.
 */
#include "engine/math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Math, RoundHalvesAwayFromZeroAndDivTruncates) {
    const struct {
        double x, rounded;
    } rounds[] = {{2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {1.4999, 1}, {-1.6, -2}, {3, 3}};
    for (const auto& c : rounds) EXPECT_EQ(engine::round(c.x), c.rounded) << c.x;

    // The quotient is cut towards zero and the remainder takes the sign of the dividend: -7 div 2
    // is -3, leaving -7 - 2 * -3 = -1. A divisor of 0 gives 0 for both.
    const struct {
        double a, b, q, r;
    } divs[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {7.5, 2, 3, 1.5}, {5, 0, 0, 0}};
    for (const auto& c : divs) {
        EXPECT_EQ(engine::div(c.a, c.b), c.q) << c.a << " div " << c.b;
        EXPECT_EQ(engine::mod(c.a, c.b), c.r) << c.a << " mod " << c.b;
    }
}

// Screen y grows downwards, so a target at y = -10 lies above the origin and has direction 90.
TEST(Math, DirectionsPointUpTheScreenAt90) {
    const struct {
        double x2, y2, direction;
    } cases[] = {{10, 0, 0}, {0, -10, 90}, {-10, 0, 180}, {0, 10, 270}, {10, -10, 45}, {10, 10, 315}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(engine::point_direction(0, 0, c.x2, c.y2), c.direction, 1e-12);
    EXPECT_DOUBLE_EQ(engine::point_distance(1, 2, 4, 6), 5);

    // Right angles must be exact, though a plain cosine of 90 degrees in radians gives about
    // 6e-17. Angles outside a turn wrap: -90 acts as 270 and 450 as 90.
    const struct {
        double degrees, x, y;
    } vectors[] = {{0, 8, 0}, {90, 0, -8}, {180, -8, 0}, {270, 0, 8}, {-90, 0, 8}, {450, 0, -8}};
    for (const auto& c : vectors) {
        EXPECT_EQ(engine::lengthdir_x(8, c.degrees), c.x) << c.degrees;
        EXPECT_EQ(engine::lengthdir_y(8, c.degrees), c.y) << c.degrees;
    }
    EXPECT_NEAR(engine::lengthdir_x(2, 60), 1, 1e-12);
    EXPECT_NEAR(engine::lengthdir_y(2, 30), -1, 1e-12);
}

// Results run from -180 up to but not including 180, so a half turn gives -180. For -170 from 170
// the raw -340 becomes 20.
TEST(Math, AngleDifferenceTakesTheShortTurn) {
    const struct {
        double to, from, difference;
    } cases[] = {{10, 350, 20}, {350, 10, -20}, {90, 0, 90}, {0, 90, -90}, {720, 0, 0}, {180, 0, -180}, {-170, 170, 20}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(engine::angle_difference(c.to, c.from), c.difference) << c.to << " from " << c.from;
}

TEST(Math, SmallHelpers) {
    EXPECT_EQ(engine::clamp(5, 0, 3), 3);
    EXPECT_EQ(engine::clamp(-1, 0, 3), 0);
    EXPECT_EQ(engine::lerp(10, 20, 0.25), 12.5);
    EXPECT_EQ(engine::sign(-0.1), -1);
    EXPECT_EQ(engine::sign(0), 0);
    // The fraction keeps the sign of its number.
    EXPECT_EQ(engine::frac(-2.25), -0.25);
}

TEST(Math, WholeNumbersAreFiniteAndWithinTheirBounds) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x;
        bool whole, in_0_to_3;
    } cases[] = {{0, true, true}, {3, true, true}, {-0.0, true, true}, {4, true, false}, {-1, true, false},
                 {2.5, false, false}, {inf, false, false}, {-inf, false, false}, {nan, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::is_whole(c.x), c.whole) << c.x;
        EXPECT_EQ(engine::whole_in(c.x, 0, 3), c.in_0_to_3) << c.x;
    }
    // Infinity passes the range comparison here, so it must be refused for not being finite.
    EXPECT_FALSE(engine::whole_in(inf, 0, inf));
}

TEST(Math, NumberToTextShowsWholeNumbersPlain) {
    const struct {
        double x;
        const char* text;
    } cases[] = {{3, "3"},         {-2, "-2"},      {0, "0"},         {-0.0, "0"},       {2.5, "2.50"},
                 {1.0 / 3, "0.33"}, {2.3749, "2.37"}, {-0.25, "-0.25"}, {-0.001, "0.00"},  {100000, "100000"},
                 {1e15, "1000000000000000"}, {2.999, "3.00"}};
    for (const auto& c : cases) EXPECT_EQ(engine::number_to_text(c.x), c.text) << c.x;
}

}  // namespace
