#pragma once

// Stable sprite numbers of resources (300-399), details (400-499) and placed objects (500-699).
namespace spr {
// Resources: trees show two look variants, rocks four crack stages (the last is the rubble of a
// depleted rock), crops four growth stages (the last is ripe). Origins sit at the foot so that drawing
// by y sorts them.
constexpr int tree_dying = 300;
constexpr int cactus = 301;
constexpr int rock_iron = 302;
constexpr int crop_tomato = 303;
constexpr int tree_evergreen = 304;
constexpr int tree_blossom = 305;
constexpr int tree_forest = 306;
constexpr int tree_fur = 307;
constexpr int tree_dead = 308;
constexpr int tree_bushy = 309;
constexpr int rock_coal = 310;
constexpr int rock_sandstone = 311;
constexpr int rock_stone = 312;
constexpr int crop_potato = 313;
constexpr int crop_chili = 314;
constexpr int crop_sweetcorn = 315;
constexpr int crop_carrot = 316;
constexpr int rock_gold = 317;
constexpr int tree_orange = 318;
constexpr int tree_banana = 319;
constexpr int tree_strange = 320;
constexpr int tree_withered = 321;
constexpr int crop_wheat = 322;
constexpr int rock_adamantite = 323;
// Stumps of depleted trees; a stump keeps the look variant of its tree, so it has as many frames.
constexpr int tree_stump = 324;
constexpr int stump_evergreen = 325;
constexpr int stump_fur = 326;
constexpr int stump_dead = 327;
constexpr int stump_bushy = 328;
// Details. Flat details are strips of 32-px tiles (34 px for dungeon dirt), one frame per variant, cut
// at the cell corner, hence origin 0, 0. The waterfall hangs from the cliff's foot.
constexpr int detail_carrot = 400;
constexpr int detail_bones = 401;
constexpr int detail_pumpkin = 402;
constexpr int detail_mushroom = 403;
constexpr int detail_pebbles = 404;
constexpr int detail_grass = 405;
constexpr int detail_flowers = 406;
constexpr int detail_dungeon_dirt = 407;
constexpr int detail_waterfall = 408;
constexpr int detail_lily = 409;
// Placed objects. The kinds that keep a look of their own show it by frame from these sheets: the
// bed's four stages, the well's rope, bucket and bucket heights, the chest's and barrel's open lid,
// the fence and wall joins (frames 0 to 18), the gate's open frame, the cave hole's fitted ladder
// (frame 2), the campfire with its pot.
constexpr int object_ladder = 500;
constexpr int object_torch = 501;
constexpr int object_chair = 502;
constexpr int object_table = 503;
constexpr int object_cooking_pot = 504;
constexpr int object_campfire = 505;
constexpr int object_bed = 506;
constexpr int object_anvil = 507;
constexpr int object_chest = 508;
constexpr int object_statue = 509;
constexpr int object_furnace = 510;
constexpr int object_well = 511;
constexpr int object_cave_hole = 512;
constexpr int object_dungeon_mouth = 513;
constexpr int object_fence = 514;
constexpr int object_wall_block = 515;
constexpr int object_cave_path = 516;
constexpr int object_barrel = 517;
constexpr int object_beacon = 518;
// The gate's open frame is passable only through its per-pixel mask, so it is precise.
constexpr int object_fence_gate = 519;
// The raft turns with its heading, so it turns about its middle.
constexpr int object_raft = 520;
// Cliff steps straddle the cliff pieces they open, so their origin is their middle.
constexpr int object_cliff_steps = 521;
}  // namespace spr
