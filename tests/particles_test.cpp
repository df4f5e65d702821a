/*
 * Checks the particle system by counting live particles after a given number of steps and by
 * reading back the pixels it draws. A test sets up a type, creates particles of it directly or
 * through an emitter, and then steps the system with particle_system_update. Lives are mostly
 * fixed by equal minimum and maximum values, so the counts can be worked out by hand. Where chance
 * remains, a fixed seed set before the particles are made keeps the result repeatable. The drawing
 * tests clear the screen between pictures that are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/particles.hpp"
#include "engine/screenshot.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;

namespace {

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before each test, so the random lives do not depend on which tests ran earlier.
        particles_seed(7);
        sys = particle_system_create();
    }
    void TearDown() override { particle_system_destroy(sys); }
    int sys = -1;
};

TEST_F(Particles, LiveTheirLifeThenDieAndEmitOnDeath) {
    int spark = particle_type_create();
    // Equal limits fix the life at 10 steps, so all four sparks die in the same update.
    particle_type(spark)->life_min = particle_type(spark)->life_max = 10;
    int ember = particle_type_create();
    particle_type(ember)->life_min = 5;
    particle_type(ember)->life_max = 8;
    particle_type(spark)->death_type = ember;
    particle_type(spark)->death_count = 3;

    particle_create(sys, 100, 100, spark, 4);
    EXPECT_EQ(particle_count(sys), 4);
    particle_system_update(sys, 9);
    EXPECT_EQ(particle_count(sys), 4);  // ninth step: still alive
    particle_system_update(sys, 1);
    EXPECT_EQ(particle_count(sys), 12);  // all four died, each leaving three embers
    // After 7 steps only embers with a life near the top of their range are left, so this check
    // leans on the seed. After the eighth step none can remain.
    particle_system_update(sys, 7);
    EXPECT_GT(particle_count(sys), 0);  // embers live 5 to 8 steps
    particle_system_update(sys, 1);
    EXPECT_EQ(particle_count(sys), 0);
}

TEST_F(Particles, StepEmissionAndMotion) {
    int trail = particle_type_create();
    particle_type(trail)->life_min = particle_type(trail)->life_max = 1000;
    int head = particle_type_create();
    ParticleType& h = *particle_type(head);
    h.life_min = h.life_max = 1000;
    h.speed_min = h.speed_max = 2;
    h.direction_min = h.direction_max = 90;  // up the screen
    h.step_type = trail;
    h.step_count = 2;
    particle_create(sys, 0, 0, head, 1);
    particle_system_update(sys, 5);
    // The head itself plus two trail particles for each of five steps, 11 in all. The trail's life
    // of 1000 keeps any from dying meanwhile.
    EXPECT_EQ(particle_count(sys), 1 + 5 * 2);
    // A type that spawns itself each step cannot grow past the system's limit.
    int runaway = particle_type_create();
    particle_type(runaway)->life_min = particle_type(runaway)->life_max = 1000;
    particle_type(runaway)->step_type = runaway;
    particle_type(runaway)->step_count = 3;
    particle_create(sys, 0, 0, runaway, 1);
    // Each particle adds three a step, so the count would grow about fourfold every step and pass
    // a million within ten. The limit holds for the whole system, including the 11 particles
    // already in it.
    particle_system_update(sys, 20);
    EXPECT_EQ(particle_count(sys), particle_system_limit);
}

TEST_F(Particles, DestroyedTypeVanishesAtTheNextStep) {
    int t = particle_type_create();
    particle_create(sys, 0, 0, t, 5);
    // The type goes while five of its particles are still alive; the next update must drop them
    // without using the type.
    particle_type_destroy(t);
    EXPECT_FALSE(particle_type_exists(t));
    particle_system_update(sys, 1);
    EXPECT_EQ(particle_count(sys), 0);
    particle_create(sys, 0, 0, t, 5);  // a dead type makes nothing
    EXPECT_EQ(particle_count(sys), 0);
}

TEST_F(Particles, EmittersBurstAndStream) {
    int t = particle_type_create();
    particle_type(t)->life_min = particle_type(t)->life_max = 3;
    int em = particle_emitter_create(sys);
    particle_emitter_region(sys, em, 10, 20, 30, 40, EmitterShape::ellipse);
    particle_emitter_burst(sys, em, t, 6);
    EXPECT_EQ(particle_count(sys), 6);
    // A burst appears at once, but a stream adds its two only during an update: 6 + 2 = 8. With a
    // life of 3 none of the first six has died by then.
    particle_emitter_stream(sys, em, t, 2);
    particle_system_update(sys, 1);
    EXPECT_EQ(particle_count(sys), 8);
    // A count of 0 stops the stream. The youngest particles are one update old or less, so three
    // more updates end them all.
    particle_emitter_stream(sys, em, t, 0);
    particle_system_update(sys, 3);
    EXPECT_EQ(particle_count(sys), 0);
    particle_emitter_destroy(sys, em);
    EXPECT_FALSE(particle_emitter_exists(sys, em));
}

TEST_F(MediaTest, ParticlesDrawTheirShapeInTheirColour) {
    particles_seed(1);
    int sys = particle_system_create();
    int t = particle_type_create();
    ParticleType& p = *particle_type(t);
    p.shape = ParticleShape::disc;
    p.size_min = p.size_max = 0.5;  // 32 pixels across
    p.colors = {c_red, c_blue, c_blue};
    // Two steps use only the first two colours, so the particle runs from red at birth to blue at
    // death.
    p.color_steps = 2;
    p.life_min = p.life_max = 10;
    particle_create(sys, 50, 50, t, 1);
    particle_system_draw(sys);
    Pixels before = screen_read_pixels();
    EXPECT_GT(before.red(50, 50), 200);
    // The disc reaches 16 pixels from its centre at 50, to about 66, so 80 lies outside it.
    EXPECT_EQ(before.red(80, 50), 0);
    // At 9 of 10 steps the blend is about nine tenths blue: near 230 blue and 25 red, which the
    // limits of 200 and 40 allow for. A tenth step would end the particle.
    particle_system_update(sys, 9);  // near the end of its life: nearly all blue
    draw_clear(c_black);
    particle_system_draw(sys);
    Pixels after = screen_read_pixels();
    EXPECT_GT(after.blue(50, 50), 200);
    EXPECT_LT(after.red(50, 50), 40);
    particle_system_destroy(sys);
}

// The width in pixels of what is drawn on the frame's row y.
int drawn_width(const Pixels& p, int y) {
    int w = 0;
    // Adds 1 for each pixel with any light in it. The row must be black elsewhere and hold a
    // single particle for the sum to be that particle's width.
    for (int x = 0; x < p.width; ++x) w += (p.red(x, y) + p.green(x, y) + p.blue(x, y)) > 0;
    return w;
}

TEST_F(MediaTest, ASizeWiggleRedrawsEachStepWithinItsReach) {
    particles_seed(3);
    const int sys = particle_system_create();
    const int t = particle_type_create();
    ParticleType& p = *particle_type(t);
    p.shape = ParticleShape::square;
    p.size_min = p.size_max = 0.5;  // 32 pixels across
    p.size_wiggle = 0.1;             // +- 6.4 pixels
    p.life_min = p.life_max = 1000;
    particle_create(sys, 60, 60, t, 1);
    // Starting values outside the possible widths, so the first measurement replaces both.
    int least = 1000, most = 0;
    // Draws before it updates, so the size at birth is measured as well.
    for (int step = 0; step < 40; ++step) {
        draw_clear(c_black);
        particle_system_draw(sys);
        const int w = drawn_width(screen_read_pixels(), 60);
        least = std::min(least, w);
        most = std::max(most, w);
        particle_system_update(sys, 1);
    }
    // The width can run from 32 - 6.4 = 25.6 to 32 + 6.4 = 38.4; the limits of 25 and 39 leave
    // room for whole pixels.
    EXPECT_GE(least, 25);
    EXPECT_LE(most, 39);
    EXPECT_GE(most - least, 4);  // it does wiggle
    particle_system_destroy(sys);
}

TEST_F(MediaTest, ColourMixedParticlesLieBetweenTheirTwoColours) {
    particles_seed(5);
    const int sys = particle_system_create();
    const int t = particle_type_create();
    ParticleType& p = *particle_type(t);
    p.shape = ParticleShape::square;
    p.size_min = p.size_max = 0.125;  // 8 pixels
    // Only the first two colours take part in the mix. Red is there to show up in the checks if
    // the third were used, since it has no blue.
    p.colors = {c_white, c_blue, c_red};
    p.color_mix = true;
    p.life_min = p.life_max = 1000;
    // Two rows of six, 20 pixels apart across and 40 down. The squares are 8 pixels wide, so none
    // overlap and each centre shows one particle's colour.
    for (int i = 0; i < 12; ++i) particle_create(sys, 10 + (i % 6) * 20, 20 + (i / 6) * 40, t, 1);
    particle_system_draw(sys);
    const Pixels frame = screen_read_pixels();
    std::set<int> reds;
    for (int i = 0; i < 12; ++i) {
        const int x = 10 + (i % 6) * 20, y = 20 + (i / 6) * 40;
        EXPECT_EQ(frame.blue(x, y), 255);                 // white and blue share it
        // Mixing white (255, 255, 255) with blue (0, 0, 255) lowers red and green equally; halfway
        // gives about (128, 128, 255).
        EXPECT_EQ(frame.red(x, y), frame.green(x, y));  // on the line from white to blue
        reds.insert(frame.red(x, y));
    }
    EXPECT_GT(reds.size(), 6u);  // each its own mix
    particle_system_destroy(sys);
}

// A glow drawn at a quarter of the resolution shows where the full one does, about as bright.
TEST_F(MediaTest, ASystemAtAQuarterOfTheResolutionShowsTheSameGlow) {
    particles_seed(9);
    auto glow = [](double share, int turn_steps) {
        // Seeded anew in each call, so the three pictures start from the same random numbers and
        // differ only by the settings passed in.
        particles_seed(9);
        const int sys = particle_system_create();
        particle_system_resolution(sys, share);
        const int t = particle_type_create();
        ParticleType& p = *particle_type(t);
        p.shape = ParticleShape::cloud;
        p.additive = true;
        p.size_min = p.size_max = 1;
        p.orientation_min = 0;
        p.orientation_max = 360;
        p.orientation_steps = turn_steps;
        p.colors = {make_color_rgb(255, 128, 64), c_white, c_white};
        p.alphas = {0.4, 0.4, 0.4};
        p.life_min = p.life_max = 1000;
        // Twenty additive particles on one point pile up to a bright centre, which the check at
        // (100, 60) relies on.
        for (int i = 0; i < 20; ++i) particle_create(sys, 100, 60, t, 1);
        draw_clear(c_black);
        particle_system_draw(sys);
        // Both are removed before the next call, so no picture contains particles of an earlier
        // one. The screen keeps what was drawn until it is read.
        particle_system_destroy(sys);
        particle_type_destroy(t);
        return screen_read_pixels();
    };
    const Pixels full = glow(1, 0), quarter = glow(0.25, 0), turned = glow(0.25, 32);
    auto total = [](const Pixels& p) {
        long sum = 0;
        // Four bytes make a pixel; the fourth, alpha, is left out of the sum.
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) sum += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
        return static_cast<double>(sum);
    };
    // Compares the light of the whole picture, as single pixels may differ at a lower resolution.
    // The sums may be a tenth apart.
    EXPECT_NEAR(total(quarter) / total(full), 1, 0.1);
    EXPECT_NEAR(total(turned) / total(full), 1, 0.1);
    EXPECT_GT(quarter.red(100, 60), 200);
    EXPECT_EQ(quarter.red(5, 5), 0);
}

}  // namespace
