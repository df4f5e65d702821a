#pragma once

#include "tools/artgen/registry.hpp"

// Each family registers its painters (by sprite name) and file writers.
namespace artgen {

void add_terrain_painters(Registry& r);
void add_effect_painters(Registry& r);
void add_misc_files(Registry& r);
void add_interface_feedback_painters(Registry& r);

// A sprite without a painter: a magenta and black checker with a cross, impossible to miss in game.
void paint_fallback(const data::SpriteDef& def, Canvas& strip);

}  // namespace artgen
