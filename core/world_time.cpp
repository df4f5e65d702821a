#include "core/world_time.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/draw.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"

namespace {

constexpr int minutes_per_hour = 60;
constexpr int hours_per_day = 24;
constexpr int long_tick_frames = 8, short_tick_frames = 7;
// Arming the new day with 1 from the minute tick would fire it in the same timer phase; 2 leaves
// 24:00 on the clock for one frame.
constexpr int new_day_delay_frames = 2;

constexpr std::array<DayRow, 4> day_table{{
    {0, 6, 20, 1, 0.003, 0.006},
    {3, 6, 19, 1, 0.004, 0.007},
    {5, 7, 18, 2, 0.002, 0.007},
    {11, 7, 18, 4, 0.002, 0.008},
}};

int draw_hour(int base, int spread) {
    return base + engine::random_int(spread) - engine::random_int(spread);
}

std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

const DayRow& day_row(int nights_survived) {
    const DayRow* row = &day_table.front();
    for (const DayRow& r : day_table)
        if (nights_survived >= r.first_night) row = &r;
    return *row;
}

void obj_handle_world_time::on_create() {
    visible = false;
    // A dawn runs from its hour, which comes before dusk's: one still running past dusk's hour (the
    // game was saved during it) has held that dusk back.
    const engine::Value& w = globals().world_data;
    dusk_held_ = w[wd::dawn_active].real() == 1 && w[wd::hour].real() >= w[wd::dusk_hour].real();
    set_timer(minute_timer, first_tick_frames);
}

void obj_handle_world_time::on_timer(int n) {
    if (n == minute_timer) minute_tick();
    if (n == new_day_timer) new_day();
}

void obj_handle_world_time::minute_tick() {
    engine::Value& w = globals().world_data;
    w[wd::minute] = w[wd::minute].real() + 1;
    if (w[wd::minute].real() >= minutes_per_hour) {
        w[wd::minute] = 0;
        w[wd::hour] = w[wd::hour].real() + 1;
        // A clock read past midnight from a damaged file still comes round.
        if (w[wd::hour].real() >= hours_per_day) set_timer(new_day_timer, new_day_delay_frames);
    }
    const double hour = w[wd::hour].real();
    if (hour == w[wd::dawn_hour].real() && w[wd::dawn_active].real() == 0) w[wd::dawn_active] = 1;
    if (hour == w[wd::dusk_hour].real() && w[wd::dusk_active].real() == 0) w[wd::dusk_active] = 1;
    if (w[wd::dawn_active].real() == 1) {
        if (w[wd::darkness].real() > 0) {
            if (w[wd::dusk_active].real() == 1) dusk_held_ = true;
            w[wd::dusk_active] = 0;
            w[wd::darkness] = w[wd::darkness].real() - dawn_step;
        } else {
            w[wd::darkness] = 0;
            w[wd::dawn_active] = 0;
            // A slow dawn can outlast the hour at which dusk was due: the dusk it called off falls
            // now instead of never.
            if (dusk_held_) w[wd::dusk_active] = 1;
            dusk_held_ = false;
        }
    }
    if (w[wd::dusk_active].real() == 1) {
        if (w[wd::darkness].real() < 1) {
            w[wd::dawn_active] = 0;
            w[wd::darkness] = w[wd::darkness].real() + dusk_step;
        } else {
            w[wd::darkness] = 1;
            w[wd::dusk_active] = 0;
        }
    }
    set_timer(minute_timer, long_tick_ ? long_tick_frames : short_tick_frames);
    long_tick_ = !long_tick_;
}

void obj_handle_world_time::new_day() {
    Globals& g = globals();
    if (g.player_array[pa::life_state].real() <= life_alive)
        g.statistics[st::nights_survived] = g.statistics[st::nights_survived].real() + 1;
    engine::Value& w = g.world_data;
    w[wd::hour] = 0;
    const DayRow& row = day_row(g.statistics[st::nights_survived].whole());
    w[wd::dawn_hour] = draw_hour(row.dawn_hour_base, row.spread);
    w[wd::dusk_hour] = draw_hour(row.dusk_hour_base, row.spread);
    dawn_step = row.dawn_step;
    dusk_step = row.dusk_step;
}

std::string world_time_text(int hour, int minute) {
    return two_digits(hour) + ":" + two_digits(minute) + " ";
}

void scr_draw_time(double x, double y) {
    const engine::Value& w = globals().world_data;
    engine::set_color(engine::c_red);
    engine::set_alpha(1);
    engine::draw_text(x, y, world_time_text(w[wd::hour].whole(), w[wd::minute].whole()));
}
