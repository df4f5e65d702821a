/*
 * Registers a painter under each terrain, fill and wall sprite name; no pixels are drawn until one
 * is called. A painter holds only a function pointer, builds its material or texture anew on every
 * call and copies the tile code's result into the strip.
 */
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/painters/terrain_tiles.hpp"

namespace artgen {

namespace {

using MaterialMaker = terrain::Material (*)();

Painter sheet_painter(MaterialMaker make) {
    // The whole 4 by 6 sheet goes in as frame 0, gutters included: 4 * 36 + 2 = 146 pixels wide.
    return [make](const data::SpriteDef& def, Canvas& strip) { put_frame(strip, 0, def.width, terrain::paint_corner_sheet(make())); };
}

Painter fill_painter(terrain::Texture (*make)()) {
    return [make](const data::SpriteDef& def, Canvas& strip) { put_frame(strip, 0, def.width, terrain::paint_fill(make())); };
}

Painter wall_painter(MaterialMaker make) {
    // The wall art is already a strip of 24 frames, so def is not consulted. Frame 6 is column 2,
    // row 1 of the sheet layout; frames 0, 1, 4 and 5 match no quarter and get no art.
    return [make](const data::SpriteDef& def, Canvas& strip) { strip.blit_replace(terrain::paint_wall_frames(make()), 0, 0); };
}

}  // namespace

void add_terrain_painters(Registry& r) {
    using namespace terrain;
    struct Sheet {
        const char* name;
        MaterialMaker make;
    };
    static constexpr Sheet sheets[] = {
        {"spr_terrain_ground", material_ground},
        {"spr_terrain_inland", material_inland},
        {"spr_terrain_shore", material_shore},
        {"spr_terrain_lava", material_lava},
        {"spr_terrain_shallow_water", material_shallow_water},
        {"spr_terrain_deep_water", material_deep_water},
        {"spr_terrain_grass", material_grass},
        {"spr_terrain_river", material_river},
        {"spr_terrain_shore_grass", material_shore_grass},
        {"spr_terrain_tall_grass", material_tall_grass},
        {"spr_terrain_forest", material_forest},
        {"spr_terrain_snow", material_snow},
        {"spr_terrain_farm_soil", material_farm_soil},
        {"spr_terrain_snow_rim", material_snow_rim},
        {"spr_terrain_lava_rim", material_lava_rim},
    };
    for (const Sheet& s : sheets) r.painters.add(s.name, sheet_painter(s.make));

    // Fills take bare textures, having no edge or margin to shape.
    r.painters.add("spr_fill_grass", fill_painter(texture_grass));
    r.painters.add("spr_fill_ground", fill_painter(texture_ground));
    r.painters.add("spr_fill_snow", fill_painter(texture_snow));
    r.painters.add("spr_fill_water", fill_painter(texture_water));
    r.painters.add("spr_fill_snow_water_edge", fill_painter(texture_snow_water_edge));

    r.painters.add("spr_wall_cave", wall_painter(material_cave_wall));
    r.painters.add("spr_wall_cliff", wall_painter(material_cliff));

    add_defence_painters(r);
}

}  // namespace artgen
