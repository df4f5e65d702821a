#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The world clock: turns the hour and minute of world_data (a game minute every quarter second)
// and ramps the darkness up at dusk and down at dawn. At each midnight it counts a night survived
// and picks the next day's dawn and dusk from the day table. Made on entering the world; it goes
// with the world. The clock itself is saved with the player file; the ramp speeds are not.
class obj_handle_world_time : public engine::Instance {
    ENGINE_KIND(obj_handle_world_time, engine::Instance, kinds::obj_handle_world_time)
public:
    static constexpr int minute_timer = 0;
    static constexpr int new_day_timer = 1;
    static constexpr int first_tick_frames = 30;  // a second after the clock is made

    // Darkness removed (dawn) and added (dusk) per game minute, until the first midnight picks them.
    double dawn_step = 0.005;
    double dusk_step = 0.004;

    void on_create() override;
    void on_timer(int n) override;

private:
    void minute_tick();
    void new_day();
    // A quarter second is 7.5 frames: ticks alternate 8 and 7 frames, so an hour is 15 seconds.
    bool long_tick_ = true;
    // A dusk whose hour came while the dawn ramp ran, and which the dawn called off: it starts as
    // soon as the dawn is over.
    bool dusk_held_ = false;
};

// A row of the day table, chosen at each midnight by the nights survived.
struct DayRow {
    int first_night;  // the row holds from this many nights survived on
    int dawn_hour_base;
    int dusk_hour_base;
    int spread;  // each hour is its base plus I(spread) minus I(spread)
    double dawn_step;
    double dusk_step;
};
const DayRow& day_row(int nights_survived);

// "07:05 ": hour and minute with a leading 0 below 10, then a blank.
std::string world_time_text(int hour, int minute);
// Draws the clock text in red at (x, y) on the interface layer (the developer overlay uses it).
void scr_draw_time(double x, double y);
