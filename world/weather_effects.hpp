#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The falling weather: rain and snow, each a particle stream over the view that the weather
// controller makes and ends; and the cloud layer, a facility no weather makes.

// What rain and snow share: the intensity (particles a frame) the controller gives them, and their
// particle system, freed when the effect ends or is dropped with the scene.
class WeatherEffect : public engine::Instance {
public:
    // Running out ends the effect; the controller's reset sets it to a few seconds.
    static constexpr int end_timer = 0;
    // The second signal of the controller's reset; rain and snow do not act on it.
    static constexpr int stop_timer = 1;
    static constexpr int aim_timer = 2;
    // The stream starts this far above the view, so the top of the screen is not bare.
    static constexpr double above_view_px = 100;

    int intensity = 5;

    ~WeatherEffect() override;
    void on_draw() override {}

    int particle_count() const;

protected:
    void make_system(int particle_kind);
    // Covers the view (and the strip above it) and streams the current intensity.
    void aim(bool ellipse);
    void release();

    int system_ = -1, emitter_ = -1, particle_ = -1;
};

// Rain: splash rings over the view, renewed every 2 s; it slows the character while it falls and
// ends by itself after 90 s (the controller makes the next while the weather lasts).
class obj_weather_rain : public WeatherEffect {
    ENGINE_KIND(obj_weather_rain, engine::Instance, kinds::obj_weather_rain)

public:
    static constexpr int life_s = 90;
    static constexpr int aim_every_s = 2;
    static constexpr double slowing_px_per_frame = 0.3;

    // Whether this rain holds its slowing status (and its penalty in move_penalty), and the
    // status's indicator.
    bool slowing = false;
    engine::InstanceId indicator = engine::noone;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

// Snow: streaks falling down and to the left over the view, renewed every 10 frames; no life of
// its own, no status.
class obj_weather_snow : public WeatherEffect {
    ENGINE_KIND(obj_weather_snow, engine::Instance, kinds::obj_weather_snow)

public:
    static constexpr int aim_every_frames = 10;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

// Two layers of large soft clouds: a faint fast front layer and a denser slow back layer. They drift
// across the view (direction code 0: from its right edge to the left; 1: from its upper right to
// the lower left), re-aimed a second after the start and then every half second while the
// character moves; or, given an instance to gather around, stay in a box round it (200 by 200 px
// unless set). Its stop timer stops both streams and the layer ends 60 s later.
class obj_weather_clouds : public engine::Instance {
    ENGINE_KIND(obj_weather_clouds, engine::Instance, kinds::obj_weather_clouds)

public:
    static constexpr int aim_timer = 0;
    static constexpr int stop_timer = 1;
    static constexpr int end_timer = 2;
    static constexpr int first_aim_frames = 30;
    static constexpr int aim_every_frames = 15;
    static constexpr int linger_s = 60;
    static constexpr double default_box_px = 200;

    int direction_code = 0;
    engine::InstanceId gather_around = engine::noone;
    double box_width = default_box_px, box_height = default_box_px;
    int front_rate = 1, back_rate = 2;  // particles a frame of each layer

    ~obj_weather_clouds() override;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_destroy() override;

    int particle_count() const;

private:
    void aim();
    void release();

    int system_ = -1, front_emitter_ = -1, back_emitter_ = -1, front_ = -1, back_ = -1;
    bool aimed_ = false;
    double last_player_x_ = 0, last_player_y_ = 0;
};

// The one place the rain starts and ends its slowing status: the "*Warning*" indicator of
// status_rain_slowed and 0.3 px a frame of move_penalty.
void rain_slowing_start(obj_weather_rain& rain);
void rain_slowing_end(obj_weather_rain& rain);
