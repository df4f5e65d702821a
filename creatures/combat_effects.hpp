#pragma once

#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "world/lighting.hpp"

// The short-lived traces of combat: explosions, the scorch marks a bomb leaves on dry ground and the
// blood left where a creature dies with the gore setting on. Others make them at a position and they
// live on their own; nothing else refers to them but the bomb's blast, which measures its reach from
// the explosions that exist. None is saved.

// An explosion: invisible itself, it emits its bursts of particles from the rectangle of the
// explosion image around its position. The particles outlive it: when it ends, its particle system
// passes to an obj_particle_remains that frees it once the last particle has died.
class ExplosionEffect : public engine::Instance {
public:
    int type = 0;  // never a target
    int system = -1;
    int emitter = -1;
    std::vector<int> particle_types;  // in the order of the effect's bursts
    int bursts_left = 0;              // later repeats of the effect's repeating burst

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override {}

protected:
    static constexpr int repeat_timer = 0;
    static constexpr int removal_timer = 1;
    // Which of the seven recipes (0 to 7) this kind runs.
    virtual int effect_number() const = 0;
};

// The bomb's explosion, the only one made in play: 30 flames, 60 fire parts and 60 smoke puffs, a
// white light of radius 150 shrinking by 1 px a frame, removed after exactly two seconds.
class obj_explosion_4 : public ExplosionEffect {
    ENGINE_KIND(obj_explosion_4, engine::Instance, kinds::obj_explosion_4)

public:
    static constexpr double light_radius_px = 150;
    static constexpr int lifetime_s = 2;

    LightHandle l;
    double l_radius = light_radius_px;
    double l_step = 1;

    void on_create() override;
    void on_step() override;
    void on_destroy() override;

protected:
    int effect_number() const override { return 4; }
};

// Explosions defined with their bursts that nothing in the game makes.
#define QUORLAN_UNUSED_EXPLOSION(n)                                            \
    class obj_explosion_##n : public ExplosionEffect {                         \
        ENGINE_KIND(obj_explosion_##n, engine::Instance, kinds::obj_explosion_##n) \
    protected:                                                                 \
        int effect_number() const override { return n; }                       \
    };
QUORLAN_UNUSED_EXPLOSION(0)
QUORLAN_UNUSED_EXPLOSION(1)
QUORLAN_UNUSED_EXPLOSION(2)
QUORLAN_UNUSED_EXPLOSION(3)
QUORLAN_UNUSED_EXPLOSION(5)
QUORLAN_UNUSED_EXPLOSION(6)
QUORLAN_UNUSED_EXPLOSION(7)
#undef QUORLAN_UNUSED_EXPLOSION

// Holds an ended explosion's particle system and types until its last particle has died.
class obj_particle_remains : public engine::Instance {
    ENGINE_KIND(obj_particle_remains, engine::Instance, kinds::obj_particle_remains)

public:
    int system = -1;
    std::vector<int> particle_types;

    void on_create() override { visible = false; }
    void on_step() override;
    void on_destroy() override;
    void on_draw() override {}
};

// A bomb's mark on the ground: one of five looks, gone after 15 s without fading.
class obj_scorch_marks : public engine::Instance {
    ENGINE_KIND(obj_scorch_marks, engine::Instance, kinds::obj_scorch_marks)

public:
    static constexpr int lifetime_s = 15;
    int type = 0;

    void on_create() override;
    void on_timer(int n) override;
};

// Blood where a creature died: one of three looks, whole for 10 to 40 frames and a second, then
// fading by 0.1 every 10 frames until it is gone.
class obj_blood : public engine::Instance {
    ENGINE_KIND(obj_blood, engine::Instance, kinds::obj_blood)

public:
    static constexpr int fade_period_frames = 10;
    static constexpr double fade_step = 0.1;
    int type = 0;
    int index = 0;
    double alpha = 1;
    int timer = 0;  // frames before it starts to fade

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

// Decals lie over the ground and the flat decorations of their row, under everything that stands.
double decal_depth(double y);

void register_combat_effect_kinds();
