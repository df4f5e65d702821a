/*
 * Enters the world's instance classes in the engine's runtime, one call per class, so that they
 * can be made by kind number. Each class is passed only as a template argument; its number stands
 * in the class itself, as kinds::obj_lightning does in the ENGINE_KIND line of obj_lightning.
 */
#include "world/world_kinds.hpp"

#include "engine/runtime.hpp"
#include "world/auto_tile.hpp"
#include "world/details.hpp"
#include "world/drip_emitter.hpp"
#include "world/generate_world.hpp"
#include "world/levels.hpp"
#include "world/lighting.hpp"
#include "world/passages.hpp"
#include "world/resources.hpp"
#include "world/wall_pieces.hpp"
#include "world/warp_nodes.hpp"
#include "world/weather.hpp"
#include "world/weather_drops.hpp"
#include "world/weather_effects.hpp"
#include "world/weather_lightning.hpp"

// The list is written out by hand, so a new world class needs its own line here as well as its
// ENGINE_KIND line.
void register_world_kinds() {
    engine::Runtime& rt = engine::runtime();
    rt.register_kind<obj_resource_parent>();
    rt.register_kind<tree_object>();
    rt.register_kind<obj_resource_grow_framework>();
    rt.register_kind<obj_resource_mining_rock>();
    rt.register_kind<obj_resource_cacti>();
    rt.register_kind<obj_detail_parent>();
    rt.register_kind<obj_detail_map_item>();
    rt.register_kind<obj_detail_cycle>();
    rt.register_kind<obj_detail_water_object>();
    rt.register_kind<obj_detail_static>();
    rt.register_kind<obj_dungeon_ladder>();
    rt.register_kind<obj_dungeon_entrance>();
    rt.register_kind<obj_cave_entrance>();
    rt.register_kind<obj_cave_exit>();
    rt.register_kind<obj_cliff_steps>();
    rt.register_kind<wall_piece_parent>();
    rt.register_kind<obj_cave>();
    rt.register_kind<obj_cliff>();
    rt.register_kind<obj_tile>();
    rt.register_kind<obj_lighting_control>();
    rt.register_kind<obj_cave_water_drops>();
    rt.register_kind<obj_weather_controller>();
    rt.register_kind<obj_weather_rain>();
    rt.register_kind<obj_weather_snow>();
    rt.register_kind<obj_weather_clouds>();
    // The bolt and its flash are separate kinds, each derived straight from engine::Instance, so
    // each needs its own entry.
    rt.register_kind<obj_lightning>();
    rt.register_kind<obj_flash>();
    rt.register_kind<obj_rain_drop>();
    rt.register_kind<obj_rain_splat>();
    rt.register_kind<obj_generate_world>();
    rt.register_kind<obj_return_overworld>();
    // The warp kinds are entered by a function of their own, so they are not named in the list
    // above.
    register_warp_kinds();
}
