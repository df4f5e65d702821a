/*
 * Holds the table of sprites that stand or lie in the world: trees, rocks, crops, stumps, ground
 * details and placed objects. Its rows pair the ids of sprite_ids/world.hpp with a name, a frame
 * count, a size, an origin and a flag for a per-pixel mask. The accessor at the end hands the
 * whole table out as a read-only span. The constants are shared with other code through the
 * header, so frame counts and origins here have to keep agreeing with the frame meanings described
 * there.
 */
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/world.hpp"

namespace data {

namespace {

// Columns are id, name, frames, width, height, origin x, origin y and the precise-mask flag.
// Standing things take half their width as origin x and, as a rule, a y 4 px above the bottom
// edge: a 64 x 96 tree has (32, 92), a 48 x 40 rock (24, 36). A 64 x 32 stump has (32, 28), also 4
// px from its bottom, so it meets the ground where its tree did. Changing an origin moves both the
// picture and its place in the drawing order. A frame count is one more than the highest frame:
// joins 0 to 18 make 19.
constexpr SpriteDef defs[] = {
    {spr::tree_dying, "spr_tree_dying", 2, 64, 96, 32, 92, false},
    {spr::cactus, "spr_cactus", 3, 32, 48, 16, 44, false},
    {spr::rock_iron, "spr_rock_iron", 4, 32, 32, 16, 28, false},
    {spr::crop_tomato, "spr_crop_tomato", 4, 32, 32, 16, 28, false},
    {spr::tree_evergreen, "spr_tree_evergreen", 2, 64, 96, 32, 92, false},
    {spr::tree_blossom, "spr_tree_blossom", 2, 64, 96, 32, 92, false},
    {spr::tree_forest, "spr_tree_forest", 2, 64, 96, 32, 92, false},
    {spr::tree_fur, "spr_tree_fur", 2, 64, 96, 32, 92, false},
    {spr::tree_dead, "spr_tree_dead", 1, 64, 96, 32, 92, false},
    {spr::tree_bushy, "spr_tree_bushy", 2, 64, 96, 32, 92, false},
    {spr::rock_coal, "spr_rock_coal", 4, 32, 32, 16, 28, false},
    {spr::rock_sandstone, "spr_rock_sandstone", 4, 32, 32, 16, 28, false},
    {spr::rock_stone, "spr_rock_stone", 4, 48, 40, 24, 36, false},
    {spr::crop_potato, "spr_crop_potato", 4, 32, 32, 16, 28, false},
    {spr::crop_chili, "spr_crop_chili", 4, 32, 32, 16, 28, false},
    {spr::crop_sweetcorn, "spr_crop_sweetcorn", 4, 32, 48, 16, 44, false},
    {spr::crop_carrot, "spr_crop_carrot", 4, 32, 32, 16, 28, false},
    {spr::rock_gold, "spr_rock_gold", 4, 32, 32, 16, 28, false},
    {spr::tree_orange, "spr_tree_orange", 2, 64, 96, 32, 92, false},
    {spr::tree_banana, "spr_tree_banana", 2, 64, 96, 32, 92, false},
    {spr::tree_strange, "spr_tree_strange", 2, 64, 96, 32, 92, false},
    {spr::tree_withered, "spr_tree_withered", 2, 64, 96, 32, 92, false},
    {spr::crop_wheat, "spr_crop_wheat", 4, 32, 32, 16, 28, false},
    {spr::rock_adamantite, "spr_rock_adamantite", 4, 32, 32, 16, 28, false},
    {spr::tree_stump, "spr_tree_stump", 2, 64, 32, 32, 28, false},
    {spr::stump_evergreen, "spr_stump_evergreen", 2, 64, 32, 32, 28, false},
    {spr::stump_fur, "spr_stump_fur", 2, 64, 32, 32, 28, false},
    {spr::stump_dead, "spr_stump_dead", 1, 64, 32, 32, 28, false},
    {spr::stump_bushy, "spr_stump_bushy", 2, 64, 32, 32, 28, false},
    // Details lie in their own resource cell, drawn from its corner as the flat details' tiles are:
    // ordered by that corner, a thing lying there stays under a character whose feet are in the cell.
    {spr::detail_carrot, "spr_detail_carrot", 1, 32, 32, 0, 0, false},
    {spr::detail_bones, "spr_detail_bones", 10, 32, 32, 0, 0, false},
    {spr::detail_pumpkin, "spr_detail_pumpkin", 1, 32, 32, 0, 0, false},
    {spr::detail_mushroom, "spr_detail_mushroom", 1, 32, 32, 0, 0, false},
    {spr::detail_pebbles, "spr_detail_pebbles", 8, 32, 32, 16, 16, false},
    {spr::detail_grass, "spr_detail_grass", 10, 32, 32, 0, 0, false},
    {spr::detail_flowers, "spr_detail_flowers", 17, 32, 32, 0, 0, false},
    {spr::detail_dungeon_dirt, "spr_detail_dungeon_dirt", 7, 34, 34, 0, 0, false},
    {spr::detail_waterfall, "spr_detail_waterfall", 6, 94, 146, 0, 0, false},
    {spr::detail_lily, "spr_detail_lily", 5, 32, 32, 16, 16, false},
    {spr::object_ladder, "spr_object_ladder", 1, 32, 64, 16, 60, false},
    {spr::object_torch, "spr_object_torch", 4, 32, 32, 16, 30, false},
    {spr::object_chair, "spr_object_chair", 1, 32, 32, 16, 28, false},
    {spr::object_table, "spr_object_table", 1, 64, 48, 32, 44, false},
    {spr::object_cooking_pot, "spr_object_cooking_pot", 1, 32, 32, 16, 28, false},
    {spr::object_campfire, "spr_object_campfire", 2, 32, 32, 16, 26, false},
    {spr::object_bed, "spr_object_bed", 5, 64, 48, 32, 44, false},
    {spr::object_anvil, "spr_object_anvil", 1, 32, 32, 16, 28, false},
    {spr::object_chest, "spr_object_chest", 2, 32, 32, 16, 28, false},
    {spr::object_statue, "spr_object_statue", 1, 32, 64, 16, 60, false},
    {spr::object_furnace, "spr_object_furnace", 2, 64, 64, 32, 60, false},
    {spr::object_well, "spr_object_well", 6, 64, 64, 32, 60, false},
    {spr::object_cave_hole, "spr_object_cave_hole", 3, 64, 64, 32, 56, false},
    {spr::object_dungeon_mouth, "spr_object_dungeon_mouth", 1, 64, 64, 32, 60, false},
    {spr::object_fence, "spr_object_fence", 19, 32, 32, 16, 28, false},
    {spr::object_wall_block, "spr_object_wall_block", 19, 32, 48, 16, 44, false},
    {spr::object_cave_path, "spr_object_cave_path", 1, 64, 64, 32, 60, false},
    {spr::object_barrel, "spr_object_barrel", 2, 32, 32, 16, 28, false},
    {spr::object_beacon, "spr_object_beacon", 4, 32, 64, 16, 60, false},
    {spr::object_fence_gate, "spr_object_fence_gate", 2, 32, 32, 16, 28, true},
    {spr::object_raft, "spr_object_raft", 1, 64, 64, 32, 32, false},
    {spr::object_cliff_steps, "spr_object_cliff_steps", 2, 64, 64, 32, 32, false},
};

}  // namespace

// Gives access to the table above, which has internal linkage; the terrain table can therefore
// also be called defs without a clash. Rows follow the order of their ids, but the ids have gaps
// between blocks, so a position in the span is not an id: detail_carrot is 400, yet it comes right
// after stump_bushy, 328. Look a sprite up by the id in its row.
std::span<const SpriteDef> world_sprite_defs() {
    // The array converts to a span that takes its length from the array, so added rows need no
    // count to be updated.
    return defs;
}

}  // namespace data
