#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The living scene behind the front-end screens: a dusk sky, clouds drifting in from the left, a
// glowing sun and a field of twinkling stars.
//
// The sun and the stars own particle systems, which the world pass draws for as long as they
// exist. A scene change frees an instance without its destroy handler, so both also let go of
// their systems when their memory is freed; otherwise the sky of the menu would follow the player
// into the game.

// Draws the sky and spawns the clouds: at most 11 at a time, at least 3.5 seconds apart. Made by
// the front end's persistent object; lives as long as its scene.
class obj_menu_background : public engine::Instance {
    ENGINE_KIND(obj_menu_background, engine::Instance, kinds::obj_menu_background)
public:
    static constexpr int max_clouds_before_spawn = 10;
    static constexpr int spawn_chance_draw = 50;  // a draw of 0..50 must give 1
    static constexpr double spawn_cooldown_s = 3.5;
    static constexpr double spawn_left_of_view_px = 50;
    static constexpr double sky_depth = 2000;

    int cloud_cooldown = 0;  // frames

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// One cloud, moving right until a three-second check finds it beyond the widened view.
class obj_cloud : public engine::Instance {
    ENGINE_KIND(obj_cloud, engine::Instance, kinds::obj_cloud)
public:
    static constexpr int check_timer = 0;
    static constexpr int check_every_s = 3;
    static constexpr double base_depth = 500;

    double alpha = 1;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

// The sun: a glow of warm additive puffs with slow beams, warmed up in its first frame. Placed by
// the menu scene's layout.
class obj_sun_particle : public engine::Instance {
    ENGINE_KIND(obj_sun_particle, engine::Instance, kinds::obj_sun_particle)
public:
    static constexpr int glow_burst = 200;
    static constexpr int beam_burst = 8;
    static constexpr int warm_up_steps = 800;
    static constexpr double sun_depth = 900;
    static constexpr double glow_resolution = 0.2;  // of the frame's
    static constexpr int puff_turn_steps = 32;

    int system = -1, emitter = -1, beam = -1, fire2 = -1;

    ~obj_sun_particle() override;
    void on_create() override;
    void on_draw() override {}
    void on_destroy() override;

private:
    void release();
};

// The stars: single pixels over the whole view port, one per 20 px of its width plus height.
class obj_menu_stars : public engine::Instance {
    ENGINE_KIND(obj_menu_stars, engine::Instance, kinds::obj_menu_stars)
public:
    static constexpr double px_per_star = 20;
    static constexpr double stars_depth = 1000;

    int system = -1, emitter = -1, star = -1;

    ~obj_menu_stars() override;
    void on_create() override;
    void on_draw() override {}
    void on_destroy() override;

private:
    void release();
};

// How many stars a view port gets.
int menu_star_count(double port_width, double port_height);
