#pragma once

#include "tools/artgen/registry.hpp"

// Each family registers its painters (by sprite name) and file writers; fill_registry (generator.cpp)
// calls every add_* below. A new family adds its own add_* here and one line there:
//   r.painters.add_half("spr_thing", [](Canvas& half, int frame, const data::SpriteDef&, Rng& rng) {...});
//   r.file_writers.push_back([](FileSink& sink) { sink.save_png("body/body_0.png", picture); });
// A sprite listed in the definitions without a painter gets the marked fallback and a warning.
namespace artgen {

void add_terrain_painters(Registry& r);
void add_defence_painters(Registry& r);
void add_resource_painters(Registry& r);
void add_object_painters(Registry& r);
void add_creature_painters(Registry& r);
void add_item_painters(Registry& r);
void add_effect_painters(Registry& r);
void add_misc_files(Registry& r);
void add_character_files(Registry& r);
// sample_world.png: a small world tiled the way the game tiles it, to judge the terrain art in one
// picture; terrain_pairs.png: every pair of terrains that meet, side by side, tiled the same way.
void add_sample_world(Registry& r);
void add_interface_menu_painters(Registry& r);
void add_interface_feedback_painters(Registry& r);
void add_interface_status_painters(Registry& r);
void add_interface_character_painters(Registry& r);
void add_interface_hud_painters(Registry& r);
void add_interface_crafting_painters(Registry& r);

// A sprite without a painter: a magenta and black checker with a cross, impossible to miss in game.
void paint_fallback(const data::SpriteDef& def, Canvas& strip);

}  // namespace artgen
