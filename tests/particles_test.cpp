#include <gtest/gtest.h>

#include "engine/particles.hpp"
#include "engine/screenshot.hpp"
#include "tests/media_environment.hpp"

using namespace engine;
using media_test::MediaTest;

namespace {

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        particles_seed(7);
        sys = particle_system_create();
    }
    void TearDown() override { particle_system_destroy(sys); }
    int sys = -1;
};

TEST_F(Particles, LiveTheirLifeThenDieAndEmitOnDeath) {
    int spark = particle_type_create();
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
    EXPECT_EQ(particle_count(sys), 1 + 5 * 2);
    // A type that spawns itself each step cannot grow past the system's limit.
    int runaway = particle_type_create();
    particle_type(runaway)->life_min = particle_type(runaway)->life_max = 1000;
    particle_type(runaway)->step_type = runaway;
    particle_type(runaway)->step_count = 3;
    particle_create(sys, 0, 0, runaway, 1);
    particle_system_update(sys, 20);
    EXPECT_EQ(particle_count(sys), particle_system_limit);
}

TEST_F(Particles, DestroyedTypeVanishesAtTheNextStep) {
    int t = particle_type_create();
    particle_create(sys, 0, 0, t, 5);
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
    particle_emitter_stream(sys, em, t, 2);
    particle_system_update(sys, 1);
    EXPECT_EQ(particle_count(sys), 8);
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
    p.color_steps = 2;
    p.life_min = p.life_max = 10;
    particle_create(sys, 50, 50, t, 1);
    particle_system_draw(sys);
    Pixels before = screen_read_pixels();
    EXPECT_GT(before.red(50, 50), 200);
    EXPECT_EQ(before.red(80, 50), 0);
    particle_system_update(sys, 9);  // near the end of its life: nearly all blue
    draw_clear(c_black);
    particle_system_draw(sys);
    Pixels after = screen_read_pixels();
    EXPECT_GT(after.blue(50, 50), 200);
    EXPECT_LT(after.red(50, 50), 40);
    particle_system_destroy(sys);
}

}  // namespace
