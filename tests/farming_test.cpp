// Tilling, planting and harvesting a crop, cooking on a campfire, and the fishing line.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "crafting/cooking.hpp"
#include "crafting/farming.hpp"
#include "crafting/fishing.hpp"
#include "crafting/handle_interact.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/record_items.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "tests/gathering_fixture.hpp"
#include "world/resources.hpp"
#include "world/terrain_codes.hpp"

namespace {

using namespace gathering_test;
using engine::runtime;
namespace in = data::item_no;

// Frames in one second, so frames(2 * R) plays two seconds.
constexpr int R = engine::room_speed;
constexpr int campfire = 6;

// Terrain is addressed in tiles of 64 pixels, while the character's position is in pixels; tile_x
// and tile_y convert by dividing and cutting off the fraction, so 200 gives tile 3.
class Farming : public GatherTest {
protected:
    static void set_terrain(int tx, int ty, int code) { globals().terrain_grid.set(tx, ty, code); }
    static int terrain(int tx, int ty) { return static_cast<int>(globals().terrain_grid.get(tx, ty)); }
    static int tile_x() { return static_cast<int>(px() / 64); }
    static int tile_y() { return static_cast<int>(py() / 64); }
    // Plays two frames first, so a line posted just before can reach the log, which also means
    // that timers move on. The text must match a whole line, and a line from earlier in the same
    // test matches too. Without a log the answer is false.
    static bool logged(const std::string& text) {
        frames(2);
        const auto* log = runtime().first<obj_text_log>();
        if (!log) return false;
        for (const auto& line : log->text_data)
            if (line.text == text) return true;
        return false;
    }
    // Leaves no slot empty. A test that needs a particular item then overwrites one slot.
    static void fill_inventory() {
        for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot)
            inventory_set_stack(slot, ItemStack{static_cast<double>(in::rock), 99, 100});
    }
};

// ---- tilling ----

struct TillCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    int code;
    bool tilled;
};
// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const TillCase& c, std::ostream* os) { *os << c.name; }

// Farming already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class Tilling : public Farming, public ::testing::WithParamInterface<TillCase> {};

TEST_P(Tilling, TurnsOnlyOpenGroundIntoFarmSoilAndWearsTheHoe) {
    const TillCase& c = GetParam();
    wear(0, wooden_hoe);
    const int tx = tile_x() + 1, ty = tile_y();
    // The tile is set explicitly, so the result doesn't depend on what the map holds there.
    set_terrain(tx, ty, c.code);
    EXPECT_EQ(scr_handle_farm_dirt(tx, ty), c.tilled ? 1 : 0);
    EXPECT_EQ(terrain(tx, ty), c.tilled ? terrain_farm_soil : c.code);
    // Both sides are bools: the hoe must wear when the tile was tilled and stay at 100 when it was
    // refused.
    EXPECT_EQ(worn_durability(0) < 100, c.tilled);
}

// Farm soil itself is among the refused codes, so tilling a tile twice neither succeeds nor costs
// durability.
INSTANTIATE_TEST_SUITE_P(Terrain, Tilling,
                         ::testing::Values(TillCase{"Ground", terrain_ground, true},
                                           TillCase{"Inland", terrain_inland, true},
                                           TillCase{"Shore", terrain_shore, true},
                                           TillCase{"Grass", terrain_grass, true},
                                           TillCase{"FarmSoilAgain", terrain_farm_soil, false},
                                           TillCase{"ShallowWater", terrain_shallow_water, false},
                                           TillCase{"Forest", terrain_forest, false},
                                           TillCase{"Snow", terrain_snow, false},
                                           TillCase{"Lava", terrain_lava, false}),
                         [](const ::testing::TestParamInfo<TillCase>& c) { return std::string(c.param.name); });

TEST_F(Farming, TillingOutsideTheMapChangesNothing) {
    wear(0, wooden_hoe);
    EXPECT_EQ(scr_handle_farm_dirt(-1, 0), 0);
    // Columns run from 0 to world_width - 1, so this is the first one past the right edge, as -1
    // is the first past the left.
    EXPECT_EQ(scr_handle_farm_dirt(globals().world_width, 0), 0);
    EXPECT_EQ(worn_durability(0), 100);
}

// The whole road: till, plant a seed on the farm soil, let it ripen, harvest it.
TEST_F(Farming, ACropGrowsFromASeedOnTilledSoilAndIsHarvested) {
    wear(0, wooden_hoe);
    const int tx = tile_x() + 1, ty = tile_y();
    ASSERT_EQ(scr_handle_farm_dirt(tx, ty), 1);
    inventory_add(in::tomato_seed, 2, 100);
    // Planting takes pixels, so the tile is multiplied by 64. The resource grid has two cells per
    // tile: tile 5 starts at pixel 320 and at cell 10.
    ASSERT_EQ(scr_plant_seed(in::tomato_seed, tx * 64.0, ty * 64.0), 1);
    EXPECT_EQ(inventory_number(in::tomato_seed), 1);
    // The cast gives null when the cell holds something that is not a resource, so the next line
    // covers that case as well.
    auto* crop = dynamic_cast<obj_resource_parent*>(thing_at(tx * 2, ty * 2));
    ASSERT_NE(crop, nullptr);
    ASSERT_TRUE(crop->is_crop());
    // Plays one second at a time and stops as soon as the crop is grown. The limit of 200 makes a
    // crop that never ripens fail the check below instead of hanging the test.
    for (int s = 0; s < 200 && crop->cell(od::cell_state) != data::resource_grown; ++s) frames(R);
    ASSERT_EQ(crop->cell(od::cell_state), data::resource_grown);
    // A fixed seed makes the harvest's draws the same on each run.
    engine::rng().seed(3);
    const double before = inventory_items();
    scr_handle_interact(interact_harvest, crop->id());
    EXPECT_FALSE(runtime().exists(crop->id()));
    // The grid cell has to be freed together with the instance, or the spot would still count as
    // taken.
    EXPECT_FALSE(data::cell_holds_thing(globals().resource_grid.get(tx * 2, ty * 2)));
    // The yield may lie on the ground or be in the inventory, so both are added up.
    EXPECT_GT(runtime().count(kinds::obj_drop_item) + inventory_items(), before);
}

TEST_F(Farming, ASeedRefusesWaterAndUsesNothing) {
    const int tx = tile_x() + 1, ty = tile_y();
    set_terrain(tx, ty, terrain_shallow_water);
    inventory_add(in::tomato_seed, 1, 100);
    EXPECT_EQ(scr_plant_seed(in::tomato_seed, tx * 64.0, ty * 64.0), 0);
    EXPECT_EQ(speech(), "I can't plant that there!");
    EXPECT_EQ(inventory_number(in::tomato_seed), 1);
    // A refused seed must leave no trace in the grid, not even a reserved cell.
    EXPECT_FALSE(data::cell_holds_thing(globals().resource_grid.get(tx * 2, ty * 2)));
}

// ---- cooking ----

TEST(CookRecipes, RawMeatAndChickenCookAndNothingElseDoes) {
    const engine::Value meat = item_cook_recipes(in::raw_meat);
    EXPECT_EQ(meat[cr::cooked_item].real(), 14);
    // The burnt result of raw meat is raw meat's own number, so this field alone does not mark a
    // separate burnt item.
    EXPECT_EQ(meat[cr::burnt_item].real(), in::raw_meat);
    EXPECT_EQ(meat[cr::cook_seconds].real(), 2);
    EXPECT_EQ(item_cook_recipes(in::raw_chicken)[cr::cooked_item].real(), 79);
    EXPECT_EQ(item_cook_recipes(in::raw_chicken)[cr::cook_seconds].real(), 3);
    // A food without a recipe still gives a row that can be read; its cooked item is 0.
    EXPECT_EQ(item_cook_recipes(in::raw_fish)[cr::cooked_item].real(), 0);
}

struct ChanceCase {
    double draw;
    bool cooked;
};

class CookingChance : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(CookingChance, CooksUpToTheChanceAndBurnsAbove) {
    EXPECT_EQ(cooking_succeeds(GetParam().draw, item_cook_recipes(in::raw_meat)[cr::cook_chance].real()),
              GetParam().cooked);
}

// 0.7 and 0.7001 pin the border: a draw equal to the chance still cooks, and the first one above
// it burns.
INSTANTIATE_TEST_SUITE_P(Draws, CookingChance,
                         ::testing::Values(ChanceCase{0, true}, ChanceCase{0.5, true}, ChanceCase{0.7, true},
                                           ChanceCase{0.7001, false}, ChanceCase{0.999, false}));

TEST(CookingChanceShare, AboutThreeInTenBurn) {
    engine::rng().seed(11);
    int burnt = 0;
    constexpr int n = 4000;
    for (int i = 0; i < n; ++i) burnt += !cooking_succeeds(engine::random_real(1), 0.7);
    // With 4000 draws the standard deviation of the share is about 0.007, so 0.03 leaves roughly
    // four of them on either side.
    EXPECT_NEAR(burnt / double(n), 0.3, 0.03);
}

class Cooking : public Farming {
protected:
    // The fire is placed 30 pixels to the right of the character. A cell state of 1 lights it;
    // otherwise it stays as it was placed.
    MapThing* fire(bool lit) {
        MapThing* f = place(data::kind_object, campfire, px() + 30, py());
        if (lit) f->object_data[od::cell_state] = 1.0;
        return f;
    }
    // Cooks until the first result that `cooked` asks for; false when none came in many tries.
    bool cook_until(bool cooked) {
        // Each try adds the one raw meat it uses. The limit ends the search if the wanted result
        // never comes: at a burn chance of 0.3, forty tries without a burn happen less than once
        // in a million.
        for (int attempt = 0; attempt < 40; ++attempt) {
            inventory_add(in::raw_meat, 1, 100);
            // 14 is the cooked item of the raw meat recipe. The ground is counted too, because
            // cooked food falls there when the inventory has no room.
            const double meat = inventory_number(14), ground = runtime().count(kinds::obj_ground_item);
            if (scr_cook_on_campfire(in::raw_meat, px(), py()) != 1) return false;
            // The recipe takes 2 seconds; three more frames let the result arrive.
            frames(2 * R + 3);
            const bool got = inventory_number(14) > meat || runtime().count(kinds::obj_ground_item) > ground;
            // Waits out the pause that follows a result, so the next try starts with the character
            // free.
            frames(2 * R);
            if (got == cooked) return true;
        }
        return false;
    }
};

TEST_F(Cooking, RefusesWithoutAFireInReachOrBesideAnUnlitOne) {
    inventory_add(in::raw_meat, 1, 100);
    EXPECT_EQ(scr_cook_on_campfire(in::raw_meat, px(), py()), 0);
    EXPECT_EQ(speech(), "That does nothing.");
    fire(false);
    // The fire is now in reach but unlit, so the refusal changes its words; neither refusal may
    // use up the meat.
    EXPECT_EQ(scr_cook_on_campfire(in::raw_meat, px(), py()), 0);
    EXPECT_EQ(speech(), "I need to light it first!");
    EXPECT_EQ(inventory_number(in::raw_meat), 1);
}

TEST_F(Cooking, OnALitFireTheMeatCooksOrBurnsAndTheKeyWaits) {
    fire(true);
    engine::rng().seed(5);
    inventory_add(in::raw_meat, 1, 100);
    ASSERT_EQ(scr_cook_on_campfire(in::raw_meat, px(), py()), 1);
    EXPECT_EQ(inventory_number(in::raw_meat), 0);
    frames(2);
    // Two frames have already run, so the bound sits three frames under the full two seconds.
    EXPECT_GE(globals().action_wait, 2 * R - 3);  // held for the cooking time
    frames(2 * R);
    EXPECT_EQ(runtime().count(kinds::obj_handle_cook), 0);
    EXPECT_GE(globals().action_wait, 2 * R - 3);  // and 2 s after the result
    // The outcome of one cooking is a matter of chance, so both results are sought in turn to see
    // each log line.
    ASSERT_TRUE(cook_until(true));
    EXPECT_TRUE(logged("+1Cooked meat added to inventory"));
    ASSERT_TRUE(cook_until(false));
    EXPECT_TRUE(logged("The Raw meat burns on the fire."));
}

TEST_F(Cooking, CookedFoodWithoutRoomFallsAtTheFeetAndIsNotReportedAdded) {
    fire(true);
    fill_inventory();
    inventory_set_stack(inventory_last_slot, ItemStack{static_cast<double>(in::raw_meat), 1, 100});
    engine::rng().seed(1);
    bool cooked = false;
    for (int attempt = 0; attempt < 40 && !cooked; ++attempt) {
        // Puts the raw meat back for each try, because the rock from the try before still fills
        // the slot.
        inventory_set_stack(inventory_last_slot, ItemStack{static_cast<double>(in::raw_meat), 1, 100});
        ASSERT_EQ(scr_cook_on_campfire(in::raw_meat, px(), py()), 1);
        // The raw meat's slot is free again now; a rock fills it, so the cooked meat finds no room.
        inventory_set_stack(inventory_last_slot, ItemStack{static_cast<double>(in::rock), 1, 100});
        frames(2 * R + 3);
        // The cast is sound because all() is asked for this one kind. The ground is searched for
        // item 14, since a burnt try leaves none there.
        for (engine::Instance* inst : runtime().all(kinds::obj_ground_item))
            if (static_cast<obj_ground_item*>(inst)->item_data[0].real() == 14) cooked = true;
        frames(2 * R);
    }
    ASSERT_TRUE(cooked);
    EXPECT_EQ(inventory_number(14), 0);
    EXPECT_TRUE(logged("Your inventory is full!"));
    EXPECT_FALSE(logged("+1Cooked meat added to inventory"));
}

// ---- fishing ----

TEST(FishingTables, TheSearchBoxFollowsTheFacing) {
    // Copies the four fields into an array, which can be compared as a whole. The order is right,
    // down, left, up.
    const auto box = [](int facing) {
        const FishingReach r = fishing_reach(facing);
        return std::array<int, 4>{r.right, r.down, r.left, r.up};
    };
    EXPECT_EQ(box(facing_right), (std::array<int, 4>{3, 1, 0, 1}));
    // The four boxes are checked one by one because they are not turned copies of each other:
    // facing up reaches one column right and none left, while facing down reaches one to both
    // sides.
    EXPECT_EQ(box(facing_up), (std::array<int, 4>{1, 1, 0, 3}));
    EXPECT_EQ(box(facing_left), (std::array<int, 4>{0, 1, 3, 1}));
    EXPECT_EQ(box(facing_down), (std::array<int, 4>{1, 3, 1, 0}));
}

// seconds is worked out by calling the timing function in the case list, so the test body only
// compares it with the bounds.
struct BiteCase {
    const char* name;
    double seconds;
    double least, most;
};
void PrintTo(const BiteCase& c, std::ostream* os) { *os << c.name; }

class BiteTiming : public ::testing::TestWithParam<BiteCase> {};

TEST_P(BiteTiming, StaysWithinItsRange) {
    EXPECT_GE(GetParam().seconds, GetParam().least);
    EXPECT_LE(GetParam().seconds, GetParam().most);
}

// Equal bounds demand an exact value. The latest cases use draws just under the top, so they allow
// a hundredth: the first bite must fall between 44.99 and 45 seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, BiteTiming,
    ::testing::Values(BiteCase{"FirstBiteSoonest", first_bite_seconds(0, 0), 7, 7},
                      BiteCase{"FirstBiteLatest", first_bite_seconds(first_bite_picks - 1, 9.999), 44.99, 45},
                      BiteCase{"FirstBiteMiddlePick", first_bite_seconds(7, 1), 16, 16},
                      BiteCase{"NextBiteSoonest", next_bite_seconds(0, 0), 6, 6},
                      BiteCase{"NextBiteLatest", next_bite_seconds(next_bite_picks - 1, 9.999), 21.99, 22},
                      BiteCase{"WindowShortest", bite_window_seconds(0), 0.5, 0.5},
                      BiteCase{"WindowLongest", bite_window_seconds(2.999), 3.49, 3.5}),
    [](const ::testing::TestParamInfo<BiteCase>& c) { return std::string(c.param.name); });

// The roll chooses the kind of catch and the variant refines it: roll 1 is string, one piece with
// variant 0 and two with variant 1.
struct CatchCase {
    int roll, variant;
    int item, count;
};

class FishingCatchTable : public ::testing::TestWithParam<CatchCase> {};

TEST_P(FishingCatchTable, GivesTheRolledItem) {
    const FishingCatch c = fishing_catch(GetParam().roll, GetParam().variant);
    EXPECT_EQ(c.item, GetParam().item);
    EXPECT_EQ(c.count, GetParam().count);
}

// Roll 3 with variant 1 gives item 0 and count 0, which is no item at all. Rolls 7 and 20 give the
// raw fish, like roll 0.
INSTANTIATE_TEST_SUITE_P(Rolls, FishingCatchTable,
                         ::testing::Values(CatchCase{0, 0, in::raw_fish, 1}, CatchCase{1, 0, in::string, 1},
                                           CatchCase{1, 1, in::string, 2}, CatchCase{2, 3, in::rope, 1},
                                           CatchCase{3, 0, in::iron_shoes, 1}, CatchCase{3, 1, 0, 0},
                                           CatchCase{4, 1, in::coal, 1}, CatchCase{4, 2, in::iron_ore, 1},
                                           CatchCase{4, 3, in::ruby, 1}, CatchCase{5, 0, in::bucket, 1},
                                           CatchCase{6, 0, 114, 1}, CatchCase{7, 2, in::raw_fish, 1},
                                           CatchCase{20, 0, in::raw_fish, 1}));

struct LandCase {
    int draw;
    bool landed;
};
class LandWindow : public ::testing::TestWithParam<LandCase> {};

TEST_P(LandWindow, FiveInSixLand) {
    EXPECT_EQ(fishing_lands(GetParam().draw), GetParam().landed);
}

// Draws 0 to 4 land and 5 does not, so the border lies between 4 and 5.
INSTANTIATE_TEST_SUITE_P(Draws, LandWindow,
                         ::testing::Values(LandCase{0, true}, LandCase{3, true}, LandCase{4, true},
                                           LandCase{5, false}));

class Fishing : public Farming {
protected:
    void SetUp() override {
        // The base setup comes first, because the rod and the facing are set on the character it
        // prepares.
        Farming::SetUp();
        wear(0, fishing_rod);
        // Facing right makes the search box cover three columns ahead and one row above and below,
        // the same tiles that water_in_front fills.
        player()->round_dir = facing_right;
    }
    static obj_action_fishing* cast() { return runtime().first<obj_action_fishing>(); }
    // Columns 1 to 3 to the right of the character, a row above to a row below, hold water.
    static void water_in_front(int near_code, int far_code) {
        for (int dy = -1; dy <= 1; ++dy) {
            set_terrain(tile_x() + 1, tile_y() + dy, near_code);
            for (int dx = 2; dx <= 3; ++dx) set_terrain(tile_x() + dx, tile_y() + dy, far_code);
        }
    }
    // The key is held for one frame and released for one, so a later call counts as a new press.
    static void press(int key) {
        engine::input_feed::key_down(key);
        frames(1);
        engine::input_feed::key_up(key);
        frames(1);
    }
    // Read from the game's settings, so the tests follow the key that is bound there.
    static int action_key() { return globals().game_data[gd::key_attack].whole(); }
};

TEST_F(Fishing, WithoutWaterInFrontNoCastStarts) {
    EXPECT_EQ(find_fishing_spot(), 0);
    EXPECT_EQ(cast(), nullptr);
}

TEST_F(Fishing, DeepWaterWinsOverNearerShallowWater) {
    water_in_front(terrain_shallow_water, terrain_deep_water);
    engine::rng().seed(2);
    const double energy = globals().player_array[pa::energy].real();
    ASSERT_EQ(find_fishing_spot(), 1);
    ASSERT_NE(cast(), nullptr);
    // The spot is in pixels; dividing by 64 gives its tile. Only columns 2 and 3 are deep, so this
    // shows that the nearer shallow column was passed over.
    EXPECT_EQ(terrain(static_cast<int>(cast()->xSpot / 64), static_cast<int>(cast()->ySpot / 64)),
              terrain_deep_water);
    // The line lands in the middle of a tile: tile 5 starts at 320, and 352 leaves 32 over.
    EXPECT_EQ(static_cast<int>(cast()->xSpot) % 64, 32);
    EXPECT_EQ(find_fishing_spot(), 0);  // one cast at a time
    // Checked after the refused second call, so it also shows that a refusal costs no energy: 40
    // is taken once.
    EXPECT_EQ(globals().player_array[pa::energy].real(), energy - 40);
    EXPECT_LT(worn_durability(0), 100);
}

TEST_F(Fishing, APressBeforeReadyDoesNothingAndLaterWithoutABiteEndsSilently) {
    water_in_front(terrain_deep_water, terrain_deep_water);
    ASSERT_EQ(find_fishing_spot(), 1);
    press(action_key());
    frames(R / 3);
    ASSERT_NE(cast(), nullptr);
    // The early press neither ended the cast nor made it ready.
    EXPECT_EQ(cast()->activated, 0);
    frames(2 * R);
    ASSERT_NE(cast(), nullptr);
    EXPECT_EQ(cast()->activated, 1);
    // The soonest first bite comes after 7 seconds, and fewer than 3 have passed, so no bite can
    // be on yet.
    EXPECT_EQ(cast()->bite_active, 0);
    press(action_key());
    EXPECT_EQ(cast(), nullptr);
    EXPECT_FALSE(logged("You reel in an empty line..."));
    EXPECT_GT(globals().action_wait, R);
}

TEST_F(Fishing, ABiteAnsweredLandsACatchOrReelsInEmpty) {
    water_in_front(terrain_deep_water, terrain_deep_water);
    engine::rng().seed(9);
    int landed = 0, missed = 0;
    // Runs until both outcomes have been seen. With one answer in six missing, 30 tries that all
    // land have a chance of about 0.4 percent, and the fixed seed keeps the sequence the same.
    for (int attempt = 0; attempt < 30 && (landed == 0 || missed == 0); ++attempt) {
        // Lets the pause after the previous try run out before casting again.
        frames(2 * R);
        ASSERT_EQ(find_fishing_spot(), 1);
        frames(2 * R);  // ready
        // Brings the bite to the next frame instead of waiting the 7 to 45 seconds it may take.
        cast()->set_timer(obj_action_fishing::bite_timer, 1);
        frames(2);
        ASSERT_EQ(cast()->bite_active, 1);
        const double before = inventory_items() + runtime().count(kinds::obj_ground_item);
        press(action_key());
        ASSERT_EQ(cast(), nullptr);
        // A catch may end up in the inventory or on the ground, so either one counts as landed.
        if (inventory_items() + runtime().count(kinds::obj_ground_item) > before) ++landed;
        else ++missed;
    }
    EXPECT_GT(landed, 0);
    EXPECT_GT(missed, 0);
}

TEST_F(Fishing, ABiteNotAnsweredRunsOutAndTheNextOneComes) {
    water_in_front(terrain_deep_water, terrain_deep_water);
    ASSERT_EQ(find_fishing_spot(), 1);
    cast()->set_timer(obj_action_fishing::bite_timer, 1);
    frames(2);
    ASSERT_EQ(cast()->bite_active, 1);
    // Four seconds is longer than the longest bite window of 3.5, so the bite must have passed
    // unanswered by now.
    frames(4 * R);
    ASSERT_NE(cast(), nullptr);
    EXPECT_EQ(cast()->bite_active, 0);
    EXPECT_GE(cast()->timer(obj_action_fishing::bite_timer), 5 * R);
}

TEST_F(Fishing, WalkingReelsTheLineIn) {
    water_in_front(terrain_deep_water, terrain_deep_water);
    ASSERT_EQ(find_fishing_spot(), 1);
    frames(1);
    press(globals().game_data[gd::key_move_down].whole());
    EXPECT_EQ(cast(), nullptr);
    // The character's fishing flag must be cleared along with the cast, or the character would
    // still count as fishing with no line out.
    EXPECT_EQ(globals().player_array[pa::action_flags][af::is_fishing].real(), 0);
}

}  // namespace
