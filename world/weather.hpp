#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The weather of the overworld: rain (with lightning) or snow chosen by the ground under the
// character, lasting a few game hours, thinning out and pausing before the next. Its state lives in
// fields 10 to 16 of world_data (core/records.hpp, wd::weather_*). Below ground the controller keeps
// the cave drips falling instead.

class WeatherEffect;

// weather_type, field 10 of world_data.
constexpr int weather_none = 0;
constexpr int weather_rain_lightning = 1;
constexpr int weather_no_lightning = 2;

// One row of the variant table: the weather it brings, the chance c (it starts with probability
// 1 in c + 1 at a check) and the life l (it thins out from its start hour + 3 + I(l)).
struct WeatherVariant {
    int type;
    int chance;
    int life;
};

constexpr int weather_variants_per_ground = 3;
// Variant 0..2 of the snow table (snow_ground) or of the rain table.
const WeatherVariant& weather_variant(bool snow_ground, int variant);
// Whether the weather of this terrain code is drawn from the snow table.
bool weather_snow_ground(int terrain_code);

// Particles a frame of the weather's stream at its start: one of these, equal chance.
inline constexpr std::array<int, 8> weather_start_intensities{3, 5, 6, 7, 8, 11, 13, 15};

// The controller: made at world entry while weather is switched on in the settings, and gone with
// the game scene, so each entry (a load, a change of map) starts with no weather. It clears the
// weather fields when it is made, checks once a second, owns the rain or snow effect it made (id in
// field 15), arms the lightning while it rains and makes the cave drip emitter underground.
class obj_weather_controller : public engine::Instance {
    ENGINE_KIND(obj_weather_controller, engine::Instance, kinds::obj_weather_controller)

public:
    static constexpr int check_timer = 0;
    static constexpr int lightning_timer = 1;
    static constexpr int pause_timer = 2;
    static constexpr int fade_timer = 3;

    static constexpr int lightning_min_s = 10, lightning_spread_s = 10;
    static constexpr int pause_min_s = 30, pause_spread_s = 60;
    static constexpr int fade_min_s = 1, fade_spread_s = 3;
    static constexpr int life_min_hours = 3;
    // When a reset ends an effect it keeps falling this long.
    static constexpr int effect_linger_s = 5;

    // What the state dump shows of the weather's past: bolts struck, the thunder of those heard,
    // and frames in which a flash redrew the night's light map.
    int bolts = 0;
    int thunders = 0;
    int flickers = 0;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}

    // The check of every second.
    void check();
    // Starts the weather of a variant now: type, a start intensity, the hour from which it thins
    // out, and its rain or snow effect.
    void start_weather(const WeatherVariant& variant);
    // Ends the weather: the effect falls 5 s more and ends, the fields are cleared, the lightning
    // to come is called off and no weather starts for 30 to 90 s.
    void reset_weather();

private:
    void make_effect(int type, int intensity);
    void fade();
};

// The rain or snow effect that field 15 names, or null.
WeatherEffect* current_weather_effect();

// The "weather" section of the state dump.
void add_weather_dump_section();
