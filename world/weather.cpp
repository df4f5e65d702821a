/*
 * Runs the overworld weather as a small state machine whose state sits in world_data rather than
 * in the controller. A timer re-armed in on_step drives check, which starts a variant, rebuilds a
 * missing effect from the fields, arms the next thinning step or ends the weather. start_weather
 * fills the fields and then make_effect hangs a rain or snow effect on them; fade lowers the
 * stored intensity and copies it to that effect. When a check finds it at zero, reset_weather lets
 * the effect run out, clears the fields and starts a pause during which checks do nothing.
 */
#include "world/weather.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/dump.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "world/drip_emitter.hpp"
#include "world/terrain_codes.hpp"
#include "world/weather_effects.hpp"
#include "world/weather_lightning.hpp"

namespace {

using engine::runtime;

constexpr int hours_per_day = 24;
constexpr double cell_px = 64;

// An even draw between the rows gives (1/26 + 1/26 + 1/1001) / 3, about 0.026 a check, so snow
// waits some 38 checks on average.
constexpr std::array<WeatherVariant, weather_variants_per_ground> snow_variants{{
    {weather_no_lightning, 25, 8},
    {weather_no_lightning, 25, 10},
    {weather_no_lightning, 1000, 12},
}};
// Worked the same way, (1/51 + 1/76 + 1/101) / 3 is about 0.014: rain takes some 70 checks to
// come.
constexpr std::array<WeatherVariant, weather_variants_per_ground> rain_variants{{
    {weather_rain_lightning, 50, 10},
    {weather_rain_lightning, 75, 8},
    {weather_rain_lightning, 100, 12},
}};

engine::Value& world(int field) {
    return globals().world_data[static_cast<std::size_t>(field)];
}

void clear_weather_fields() {
    for (int field : {wd::weather_type, wd::weather_intensity, wd::weather_start_hour, wd::weather_end_hour,
                      wd::weather_end_day, wd::weather_reserved})
        world(field) = 0;
    world(wd::weather_instance) = engine::noone;
}

// The terrain the weather is drawn for: under the character, or at the view's corner without one.
int ground_under_character() {
    const Globals& g = globals();
    double x = runtime().view().x, y = runtime().view().y;
    if (const engine::Instance* player = runtime().first(kinds::obj_player)) {
        x = player->x;
        y = player->y;
    }
    return static_cast<int>(g.terrain_grid.get(static_cast<int>(x / cell_px), static_cast<int>(y / cell_px)));
}

// Finds the effects by kind, so it also ends one whose id the fields no longer hold. The fields
// are left alone, which lets a check back on the surface rebuild the same weather.
void end_falling_weather() {
    for (engine::KindId kind : {kinds::obj_weather_rain, kinds::obj_weather_snow})
        for (engine::Instance* effect : runtime().all(kind)) runtime().destroy(effect);
}

}  // namespace

const WeatherVariant& weather_variant(bool snow_ground, int variant) {
    // Both tables have the same type, so the conditional yields the table itself and not a copy;
    // the returned reference would otherwise dangle.
    const auto& table = snow_ground ? snow_variants : rain_variants;
    return table[static_cast<std::size_t>(engine::clamp(variant, 0, weather_variants_per_ground - 1))];
}

bool weather_snow_ground(int terrain_code) {
    return terrain_code == terrain_snow || terrain_code == terrain_snow_rim;
}

WeatherEffect* current_weather_effect() {
    return dynamic_cast<WeatherEffect*>(runtime().find(world(wd::weather_instance).whole()));
}

void obj_weather_controller::on_create() {
    visible = false;
    clear_weather_fields();
}

void obj_weather_controller::on_step() {
    if (!timer_running(check_timer)) set_timer(check_timer, engine::room_speed);
}

void obj_weather_controller::on_timer(int n) {
    switch (n) {
        case check_timer: check(); break;
        case fade_timer: fade(); break;
        case lightning_timer: runtime().create<obj_lightning>(0, 0); break;
        default: break;
    }
}

void obj_weather_controller::check() {
    Globals& g = globals();
    // The pause comes before the location test, so it holds back the making of cave drips and the
    // arming of lightning as well.
    if (timer_running(pause_timer)) return;
    if (g.player_array[pa::location].whole() != loc_overworld) {
        if (runtime().count<obj_cave_water_drops>() == 0)
            runtime().create<obj_cave_water_drops>(g.player_array[pa::pos_x].real(), g.player_array[pa::pos_y].real());
        end_falling_weather();
    } else {
        // Drawn at every check that gets this far above ground but used only to start weather:
        // ground crossed later does not change a rain into snow.
        const WeatherVariant& variant =
            weather_variant(weather_snow_ground(ground_under_character()), engine::random_int(weather_variants_per_ground - 1));
        const int type = world(wd::weather_type).whole();
        if (type <= weather_none) {
            if (engine::random_int(variant.chance) == 1) start_weather(variant);
        } else if (WeatherEffect* effect = current_weather_effect(); !effect) {
            // A rain past its own life or an effect removed below ground is remade with the stored
            // intensity, so thinning already done is kept. A type other than these two is in
            // neither table and resets the weather.
            if (type == weather_rain_lightning || type == weather_no_lightning) {
                make_effect(type, world(wd::weather_intensity).whole());
                return;
            }
            reset_weather();
        } else {
            // Hour and day are compared apart: weather due to thin out at 23:00 stops thinning at
            // midnight and thins again from 23:00 of the next day.
            if (world(wd::hour).real() >= world(wd::weather_end_hour).real() &&
                g.statistics[st::nights_survived].real() >= world(wd::weather_end_day).real() &&
                !timer_running(fade_timer))
                set_timer(fade_timer, (fade_min_s + engine::random_int(fade_spread_s)) * engine::room_speed);
            // Thinning takes one off at a time, so a start of 15 needs 15 fades, each 1 to 4 s
            // after the check that armed it.
            if (effect->intensity <= 0 || world(wd::weather_intensity).real() <= 0) {
                engine::debug_log("Weather End - " + engine::number_to_text(world(wd::hour).real()) + " | " +
                                  engine::number_to_text(g.statistics[st::nights_survived].real()));
                reset_weather();
            }
        }
    }
    // The type is read afresh: rain started above gets its first bolt in 10 to 20 s, and weather
    // just reset arms none.
    if (world(wd::weather_type).whole() == weather_rain_lightning && !timer_running(lightning_timer))
        set_timer(lightning_timer, (lightning_min_s + engine::random_int(lightning_spread_s)) * engine::room_speed);
}

void obj_weather_controller::start_weather(const WeatherVariant& variant) {
    const Globals& g = globals();
    const int intensity = weather_start_intensities[static_cast<std::size_t>(
        engine::random_int(static_cast<double>(weather_start_intensities.size() - 1)))];
    const double hour = world(wd::hour).real();
    // At 20.5 with a life roll of 6 the sum is 29.5, stored as 5.5 on the next day. One
    // subtraction is enough: from an hour below 24 the sum stays under 24 + 3 + 12 = 39.
    double end_hour = hour + life_min_hours + engine::random_int(variant.life);
    double end_day = g.statistics[st::nights_survived].real();
    if (end_hour >= hours_per_day) {
        end_hour -= hours_per_day;
        end_day += 1;
    }
    world(wd::weather_type) = variant.type;
    world(wd::weather_intensity) = intensity;
    world(wd::weather_start_hour) = hour;
    world(wd::weather_end_hour) = end_hour;
    world(wd::weather_end_day) = end_day;
    engine::debug_log("Weather start - " + engine::number_to_text(end_hour) + " | " + engine::number_to_text(end_day));
    make_effect(variant.type, intensity);
}

void obj_weather_controller::make_effect(int type, int intensity) {
    WeatherEffect* made = type == weather_no_lightning
                              ? static_cast<WeatherEffect*>(runtime().create<obj_weather_snow>(0, 0))
                              : static_cast<WeatherEffect*>(runtime().create<obj_weather_rain>(0, 0));
    made->intensity = intensity;
    world(wd::weather_instance) = made->id();
}

void obj_weather_controller::reset_weather() {
    // The effect has to be looked up before the fields are cleared, because its id is one of them.
    // This end timer also replaces what is left of a rain's 90 s.
    if (WeatherEffect* effect = current_weather_effect()) {
        effect->set_timer(WeatherEffect::end_timer, effect_linger_s * engine::room_speed);
        effect->set_timer(WeatherEffect::stop_timer, 1);
    }
    clear_weather_fields();
    // A bolt still on its way would strike out of a clear sky.
    set_timer(lightning_timer, 0);
    set_timer(pause_timer, (pause_min_s + engine::random_int(pause_spread_s)) * engine::room_speed);
}

void obj_weather_controller::fade() {
    WeatherEffect* effect = current_weather_effect();
    // A fade armed before a reset can still fire; with the id cleared it finds no effect and
    // changes nothing.
    if (!effect) return;
    world(wd::weather_intensity) = world(wd::weather_intensity).real() - 1;
    effect->intensity = world(wd::weather_intensity).whole();
    if (globals().debug_active == 1)
        engine::debug_log("Weather intensity - " + engine::number_to_text(world(wd::weather_intensity).real()));
}

void add_weather_dump_section() {
    // The body runs when a dump is taken, so it looks up the controller and the effect anew and
    // writes null for one that is absent.
    engine::add_dump_section("weather", [] {
        const Globals& g = globals();
        const obj_weather_controller* c = runtime().first<obj_weather_controller>();
        nlohmann::json controller = nullptr;
        if (c)
            controller = {{"bolts", c->bolts},
                          {"thunders", c->thunders},
                          {"flickers", c->flickers},
                          {"lightning_timer", c->timer(obj_weather_controller::lightning_timer)},
                          {"pause_timer", c->timer(obj_weather_controller::pause_timer)},
                          {"fade_timer", c->timer(obj_weather_controller::fade_timer)}};
        nlohmann::json effect = nullptr;
        if (const WeatherEffect* e = current_weather_effect()) {
            const auto* rain = dynamic_cast<const obj_weather_rain*>(e);
            effect = {{"kind", rain ? "rain" : "snow"},
                      {"intensity", e->intensity},
                      {"particles", e->particle_count()},
                      {"slowing", rain && rain->slowing}};
        }
        return nlohmann::json{{"controller", controller},
                              {"type", world(wd::weather_type).real()},
                              {"intensity", world(wd::weather_intensity).real()},
                              {"start_hour", world(wd::weather_start_hour).real()},
                              {"end_hour", world(wd::weather_end_hour).real()},
                              {"end_day", world(wd::weather_end_day).real()},
                              {"effect", effect},
                              {"hour", world(wd::hour).real()},
                              {"minute", world(wd::minute).real()},
                              {"darkness", world(wd::darkness).real()},
                              {"nights_survived", g.statistics[st::nights_survived].real()},
                              {"move_penalty", g.player_array[pa::move_penalty].real()}};
    });
}
