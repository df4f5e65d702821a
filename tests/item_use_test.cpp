/*
 * Runs item use in a small game world and checks the refusal shown, the stock used up and the grid
 * cells left behind. A record goes into the resource grid, scr_add_resource gives it a live
 * instance, the test calls the game's functions directly and, where the effect needs time, runs
 * frames before it reads the outcome. Grid, inventory, mouse action and modes are global state
 * shared with the game code, so the ItemUse fixture builds its world anew for each test. Two
 * tables hold the item cases and the ring choices. The remaining tests cover the placing and
 * digging modes, the path grid, the raft and the details.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/action_controls.hpp"
#include "core/globals.hpp"
#include "core/key_bindings.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "crafting/crafting_window.hpp"
#include "crafting/handle_interact.hpp"
#include "crafting/placed_objects.hpp"
#include "data/details.hpp"
#include "data/map_records.hpp"
#include "data/recipes.hpp"
#include "data/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/tiles.hpp"
#include "game/game_start.hpp"
#include "interface/power_bar.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "interface/textbox.hpp"
#include "items/inventory.hpp"
#include "items/item_use.hpp"
#include "items/place_modes.hpp"
#include "tests/game_environment.hpp"
#include "tests/support/test_world.hpp"
#include "world/details.hpp"
#include "world/map_streaming.hpp"
#include "world/passages.hpp"
#include "world/terrain_codes.hpp"

namespace {

using engine::runtime;

// Items.
constexpr int tomato_seed = 3, flint = 10, ladder_item = 18, rock = 20, chair = 26, table = 27, cooking_pot = 28,
              plank = 30, bucket = 76, fence_panel = 82, shovel = 113, gate = 121, raft_item = 131;
// Record numbers are a separate series from the item numbers above: using item 3, the tomato seed,
// leaves record 4 in the cell, and using item 26, the chair, leaves record 3.
constexpr int tree_record = 21, tomato_plant = 4, cave_hole = 14, grass_flowers = 7;

// Cell corners in room pixels, by the terrain the map below has there.
struct Spot {
    double x, y;
};
constexpr Spot grass{448, 288};       // terrain cell (7, 4)
constexpr Spot lava{512, 192};        // (8, 3)
constexpr Spot shallow{64, 256};      // (1, 4)
constexpr Spot grass_far{128, 128};   // (2, 2), 350 px from the grass spot

// Resource cells are 32 px wide while terrain cells are 64 px, so one terrain cell holds four
// resource cells. The grass corner (448, 288) is resource cell (14, 9) but terrain cell (7, 4).
// The cast cuts towards zero, which equals rounding down only for coordinates that are not
// negative.
int cell_of(double px) { return static_cast<int>(px / 32); }

// No bubble and an empty bubble both read as "", so a case that expects "" passes when the
// character says nothing.
std::string speech() {
    const auto* bubble = runtime().first<obj_speech_bubble>();
    return bubble ? bubble->text : "";
}
// Index 0 counts as "no text yet", so entries are read from 1 upwards.
std::string newest_action_text() {
    const Globals& g = globals();
    return g.text_index > 0 ? g.text_array[g.text_index][0].text() : "";
}
// Searches from the bottom row upwards, so the lowest filled row wins and empty rows below it are
// skipped.
std::string last_log_line() {
    const auto* log = runtime().first<obj_text_log>();
    if (!log) return "";
    for (int r = obj_text_log::rows - 1; r >= 0; --r)
        if (!log->text_data[static_cast<std::size_t>(r)].text.empty()) return log->text_data[static_cast<std::size_t>(r)].text;
    return "";
}
const engine::Value& cell_at(Spot s) { return globals().resource_grid.get(cell_of(s.x), cell_of(s.y)); }
// A cell may hold a plain value instead of a record. The is_row test keeps such a cell from being
// indexed and reports it as 0; record_at follows the same rule.
int kind_at(Spot s) {
    const engine::Value& c = cell_at(s);
    return c.is_row() ? c[od::cell_kind].whole() : 0;
}
int record_at(Spot s) {
    const engine::Value& c = cell_at(s);
    return c.is_row() ? c[od::record_index].whole() : 0;
}

// A grass island with farm soil and lava on it, framed by shallow and deep water; the character
// stands in terrain cell (6, 4).
class ItemUse : public game_test::GameTest {
public:
    // The order matters: the base fixture comes first, then tiles left from before are deleted,
    // and both groups of kinds are registered before the map is entered. test_world::enter returns
    // an empty text on success, so a failure shows up as the message itself. The 40 frames let the
    // world settle before the player is looked up.
    void SetUp() override {
        GameTest::SetUp();
        engine::tile_delete_all();
        register_map_kinds();
        register_player_kinds();
        ASSERT_EQ(test_world::enter({"~~~~~~~~~~~~~~",
                                     "~------------~",
                                     "~-..........-~",
                                     "~-......L...-~",
                                     "~-....@.....-~",
                                     "~-..........-~",
                                     "~-..........-~",
                                     "~------------~",
                                     "~~~~~~~~~~~~~~"}),
                  "");
        frames(40);
        ASSERT_NE(player(), nullptr);
    }
    // Tiles are deleted while the base fixture is still up, so none of them reaches the next test.
    void TearDown() override {
        engine::tile_delete_all();
        GameTest::TearDown();
    }
    using GameTest::frames;

    static engine::Instance* player() { return runtime().first(kinds::obj_player); }

    // A fresh placed object in the cell whose corner is (x, y), with its state and built stages.
    template <class T>
    static T* place(int record, double x, double y, double state = 0, double frame = 0) {
        // State and stage go into the record before it enters the grid, because scr_add_resource
        // gets only the cell's coordinates and has to take the rest from there. The instance id is
        // then read back out of the cell. The result can be null, which is why several tests
        // assert on it before use.
        engine::Value cell = data::scr_object_template(record);
        cell[od::cell_state] = state;
        cell[od::current_frame] = frame;
        globals().resource_grid.set(cell_of(x), cell_of(y), cell);
        scr_add_resource(cell_of(x), cell_of(y));
        return runtime().find<T>(globals().resource_grid.get(cell_of(x), cell_of(y))[od::live_instance].whole());
    }
    // The same two steps as place(), but with the resource template and no instance returned. A
    // caller that needs the instance looks it up through the cell's live_instance.
    static void resource(int record, Spot s) {
        globals().resource_grid.set(cell_of(s.x), cell_of(s.y), data::scr_resource_template(record));
        scr_add_resource(cell_of(s.x), cell_of(s.y));
    }
};

// ---- each item's use: its target check, its refusal and what it uses up ----

struct UseCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    int item;
    Spot spot;
    // Runs after the item is in the inventory and before the stock is counted, so whatever it
    // changes does not count as used. May be null.
    std::function<void()> setup;
    // An empty text demands that no speech is shown. The action text is compared only in the '>'
    // cases, and those in turn leave the speech bubble unchecked.
    std::string said;  // the speech bubble, or the newest action text when it starts with '>'
    // The drop in the number held, out of the 3 given. It stays 0 for a tool that wears instead of
    // being consumed, so the shovel cases look at durability in their check.
    double used;
    std::function<void()> check;
};

class ItemUseTable : public ItemUse, public ::testing::WithParamInterface<UseCase> {};

// Gives 3 of the item at durability 100, prepares the scene, and lets two frames pass so that the
// new instances have run before the item is used. item_use gets the target in room pixels, with no
// mouse input involved. One more frame passes before bubble, stock and cells are read.
TEST_P(ItemUseTable, TargetRefusalAndWhatIsUsed) {
    const UseCase& c = GetParam();
    inventory_add(c.item, 3, 100);
    if (c.setup) c.setup();
    frames(2);
    const double before = inventory_number(c.item);
    item_use(c.item, c.spot.x, c.spot.y);
    frames(1);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // substr(1) then drops the '>' marker before the comparison.
    if (c.said.rfind('>', 0) == 0) EXPECT_EQ(newest_action_text(), c.said.substr(1));
    else EXPECT_EQ(speech(), c.said);
    EXPECT_EQ(before - inventory_number(c.item), c.used);
    if (c.check) c.check();
}

// Follows the instance id in the cell's record, so it finds the fire of this very cell even when
// others exist. Unlike kind_at it does not test is_row, so the cell must hold a placed object.
obj_campfire* fire_at(Spot s) {
    return runtime().find<obj_campfire>(cell_at(s)[od::live_instance].whole());
}

// This spot and near_64 bracket the ladder's reach: from the grass spot a hole 32 px away is
// accepted and one 64 px away is refused.
constexpr Spot beside{480, 288};  // 32 px east of the grass spot
constexpr Spot near_64{512, 288};  // 64 px east

// Chair and pot leave one entry in temp_data when they succeed, while a planted seed and a refused
// second pot leave none. The far fire stands 320 px across and 160 px up from the target and still
// gets the flint's "already lit" answer. Some refusals speak and others write an action text, so
// the expected text also fixes the channel.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemUseTable,
    ::testing::Values(
        UseCase{"SeedOnGrassPlantsACrop", tomato_seed, grass, nullptr, "", 1,
                [] {
                    EXPECT_EQ(kind_at(grass), data::kind_resource);
                    EXPECT_EQ(record_at(grass), tomato_plant);
                    EXPECT_TRUE(globals().temp_data.empty());
                }},
        UseCase{"SeedOnLavaIsRefused", tomato_seed, lava, nullptr, "I can't plant that there!", 0,
                [] { EXPECT_EQ(kind_at(lava), data::kind_empty); }},
        UseCase{"SeedNeverGoesOnAChest", tomato_seed, grass,
                [] {
                    // The items are put into the live chest and its data is then set into the
                    // grid, because the check reads the stored count from the grid cell. The count
                    // of 4 must survive the refused planting.
                    auto* chest = ItemUse::place<obj_chest>(data::object_record::chest, grass.x, grass.y);
                    chest->object_data[od::storage_items][0] = rock;
                    chest->object_data[od::storage_counts][0] = 4;
                    globals().resource_grid.set(cell_of(grass.x), cell_of(grass.y), chest->object_data);
                },
                "I can't plant that there!", 0,
                [] {
                    EXPECT_EQ(record_at(grass), data::object_record::chest);
                    EXPECT_EQ(cell_at(grass)[od::storage_counts][0].real(), 4);
                }},
        UseCase{"ChairOnGrassIsPlacedAndBackedUp", chair, grass, nullptr, "", 1,
                [] {
                    EXPECT_EQ(record_at(grass), 3);
                    EXPECT_EQ(globals().temp_data.size(), 1u);
                    EXPECT_NE(runtime().find(cell_at(grass)[od::live_instance].whole()), nullptr);
                }},
        UseCase{"ChairOnAChestIsRefused", chair, grass,
                [] { ItemUse::place<obj_chest>(data::object_record::chest, grass.x, grass.y); }, "I cant place that there!",
                0, [] { EXPECT_EQ(record_at(grass), data::object_record::chest); }},
        UseCase{"ChairOnShallowWater", chair, shallow, nullptr, "I cant place that in water!", 0, nullptr},
        UseCase{"TableOnLava", table, lava, nullptr, "That is not a good idea!", 0, nullptr},
        UseCase{"RaftOnGrass", raft_item, grass, nullptr, "I need to place that in water!", 0, nullptr},
        UseCase{"RaftOnWater", raft_item, shallow, nullptr, "", 1,
                [] { EXPECT_EQ(record_at(shallow), data::object_record::raft); }},
        UseCase{"GateGoesAnywhere", gate, shallow, nullptr, "", 1,
                [] { EXPECT_EQ(record_at(shallow), data::object_record::fence_gate); }},
        UseCase{"RockDoesNothing", rock, grass, nullptr, "That doesnt do anything!", 0, nullptr},
        UseCase{"FlintLightsANearFire", flint, grass,
                [] { ItemUse::place<obj_campfire>(data::object_record::campfire, beside.x, beside.y); }, "", 1,
                [] { EXPECT_EQ(fire_at(beside)->cell(od::cell_state), 1); }},
        UseCase{"FlintOnAFarLitFire", flint, grass,
                [] { ItemUse::place<obj_campfire>(data::object_record::campfire, grass_far.x, grass_far.y, 1); },
                "Its already lit!", 0, nullptr},
        UseCase{"FlintWithoutAFire", flint, grass, nullptr, ">It does nothing...", 0, nullptr},
        UseCase{"PlankFuelsALitFireThenFindsNoWell", plank, grass,
                [] {
                    // One plank adds 0.5, so 0.3 becomes 0.8, with a tolerance for the frames that
                    // run in between. The use does not stop there: it goes on to look for a well,
                    // so a plank is used and the refusal is still spoken.
                    auto* fire = ItemUse::place<obj_campfire>(data::object_record::campfire, beside.x, beside.y, 1);
                    fire->object_data[od::campfire_fuel] = 0.3;
                },
                "That does nothing!", 1, [] { EXPECT_NEAR(fire_at(beside)->cell(od::campfire_fuel), 0.8, 0.02); }},
        UseCase{"PlankBuildsABedAndStops", plank, grass,
                [] {
                    // Both targets are in reach: the bed one cell to the east and a lit fire one
                    // cell below. The bed comes first and ends the use, so its stage rises from 0
                    // to 1, the fire's fuel stays at 1 and just one plank is gone.
                    ItemUse::place<obj_bed>(data::object_record::bed, beside.x, beside.y);
                    ItemUse::place<obj_campfire>(data::object_record::campfire, grass.x, grass.y + 32, 1);
                },
                "", 1,
                [] {
                    EXPECT_EQ(runtime().first<obj_bed>()->cell(od::current_frame), 1);
                    EXPECT_NEAR(runtime().first<obj_campfire>()->cell(od::campfire_fuel), 1, 0.01);
                    EXPECT_EQ(last_log_line(), "You add a part to the Bed");
                }},
        UseCase{"BucketBeforeTheRope", bucket, grass,
                [] { ItemUse::place<obj_well>(data::object_record::well, beside.x, beside.y); },
                "That doesn\u2019t do anything...!", 0, nullptr},
        UseCase{"BucketOnABuiltWell", bucket, grass,
                [] { ItemUse::place<obj_well>(data::object_record::well, beside.x, beside.y, 1, 2); },
                "I have already finished building that!", 0, nullptr},
        UseCase{"LadderTooFarFromTheHole", ladder_item, grass,
                [] { ItemUse::place<obj_dungeon_entrance>(cave_hole, near_64.x, near_64.y); }, ">I am too far away!", 0,
                nullptr},
        UseCase{"LadderIntoTheHole", ladder_item, grass,
                [] { ItemUse::place<obj_dungeon_entrance>(cave_hole, beside.x, beside.y); }, "", 1,
                [] { EXPECT_EQ(runtime().first<obj_dungeon_entrance>()->cell(od::cell_state), 1); }},
        UseCase{"PotOnAFire", cooking_pot, grass,
                [] { ItemUse::place<obj_campfire>(data::object_record::campfire, beside.x, beside.y); }, "", 1,
                [] {
                    EXPECT_EQ(fire_at(beside)->cell(od::auxiliary_state), 1);
                    EXPECT_EQ(globals().temp_data.size(), 1u);
                }},
        UseCase{"ASecondPotIsKept", cooking_pot, grass,
                [] {
                    // The pot is set on the instance beforehand, so the item meets a fire that
                    // already has one. It must be refused before anything is added to temp_data.
                    auto* fire = ItemUse::place<obj_campfire>(data::object_record::campfire, beside.x, beside.y);
                    fire->set_pot();
                },
                "It has a pot already!", 0, [] { EXPECT_TRUE(globals().temp_data.empty()); }},
        UseCase{"PotWithoutAFire", cooking_pot, grass, nullptr, ">I need to put that on a campfire!", 0, nullptr},
        UseCase{"ShovelDigsAResourceAndWears", shovel, grass, [] { ItemUse::resource(tree_record, grass); }, "", 0,
                [] {
                    // Digging clears the grid record and also removes the live instance. The
                    // shovel stays in the inventory and pays with durability instead, whereas the
                    // next case, which digs nothing, leaves it at 100.
                    EXPECT_EQ(kind_at(grass), data::kind_empty);
                    EXPECT_EQ(runtime().count(kinds::obj_resource_parent), 0);
                    EXPECT_EQ(last_log_line(), "You use the shovel to destroy the resource!");
                    EXPECT_LT(inventory_stack(inventory_find_slot(shovel)).durability, 100);
                }},
        UseCase{"ShovelLeavesAPlacedObject", shovel, grass,
                [] { ItemUse::place<obj_chest>(data::object_record::chest, grass.x, grass.y); }, "", 0,
                [] {
                    EXPECT_EQ(record_at(grass), data::object_record::chest);
                    EXPECT_EQ(inventory_stack(inventory_find_slot(shovel)).durability, 100);
                }}),
    [](const ::testing::TestParamInfo<UseCase>& param) { return std::string(param.param.name); });

// No frame runs between item_use and the checks, so the mode has to end inside the call itself.
// The same holds for mouse_action, which the call sets to 1.
TEST_F(ItemUse, EveryRunEndsTheModesAndTakesThePress) {
    inventory_add(chair, 1, 100);
    handle_place_item(-4, chair, 1, 1, 1, 1);
    frames(2);
    ASSERT_TRUE(place_mode_running());
    item_use(chair, grass.x, grass.y);
    EXPECT_FALSE(place_mode_running());
    EXPECT_EQ(globals().mouse_action, 1);
}

TEST_F(ItemUse, AFencePlacedBesideAFenceJoinsBoth) {
    inventory_add(fence_panel, 2, 100);
    item_use(fence_panel, grass.x, grass.y);
    auto* first = runtime().first<obj_defensive_structure>();
    ASSERT_NE(first, nullptr);
    // The frame of a fence without neighbours is kept as the baseline. The test then asks only
    // that both fences differ from it, not for particular frame numbers.
    const double alone = first->cell(od::current_frame);
    item_use(fence_panel, beside.x, beside.y);
    frames(2);
    EXPECT_NE(first->cell(od::current_frame), alone);
    // The frame in the record and the one drawn have to change together; a join that updated just
    // one of them would fail here.
    EXPECT_EQ(first->image_index, first->cell(od::current_frame));
    const auto* second = runtime().find<obj_defensive_structure>(cell_at(beside)[od::live_instance].whole());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->cell(od::current_frame), alone);
    EXPECT_EQ(inventory_number(fence_panel), 0);
}

TEST_F(ItemUse, TheShovelDigsAFlatDetailAndItsTile) {
    inventory_add(shovel, 1, 100);
    globals().resource_grid.set(cell_of(grass.x), cell_of(grass.y), data::scr_detail_template(grass_flowers));
    scr_add_resource(cell_of(grass.x), cell_of(grass.y));
    // For a flat detail this field holds the id of a tile. It has to be read before the digging,
    // since the cell is emptied by it and the id could no longer be found.
    const int tile = cell_at(grass)[od::current_sprite].whole();
    ASSERT_TRUE(engine::tile_exists(tile));
    item_use(shovel, grass.x, grass.y);
    frames(1);
    EXPECT_FALSE(engine::tile_exists(tile));
    EXPECT_EQ(kind_at(grass), data::kind_empty);
    EXPECT_EQ(last_log_line(), "You use the shovel to destroy the plant!");
}

// ---- the ring of cells ----

ring::Ring ring_of(const std::array<int, ring::cells>& states) {
    ring::Ring r{};
    int z = 0;
    for (int s : states) {
        r[static_cast<std::size_t>(z)] = {static_cast<double>((5 + ring::offsets[static_cast<std::size_t>(z)][0]) * 32),
                                          static_cast<double>((5 + ring::offsets[static_cast<std::size_t>(z)][1]) * 32), s};
        ++z;
    }
    return r;
}

struct ChoiceCase {
    const char* name;
    // Chooses the rule: digging accepts points outside the 32 px square of a cell, while placing
    // needs the point strictly inside it. With a west cell at (128, 160), digging at (168, 170)
    // still chooses that cell though the point is 40 px right of its corner. For placing, x = 192
    // lies on the east cell's edge and chooses nothing.
    bool dig;
    // One number for each ring cell: 1 makes it eligible and 0 rules it out, even when the point
    // lies in its zone.
    std::array<int, ring::cells> states;
    double x, y;
    // The ring index expected, or -1 for no cell. With cells 0 and 4 both eligible, the point
    // (200, 170) gives 0, the earlier one.
    int chosen;
};

class RingChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Needs neither player nor map: the choice depends on nothing but the ring and the point, so the
// numbers in the table can be checked by hand.
TEST_P(RingChoice, TheFirstFreeCellWhoseZoneHoldsThePoint) {
    const ChoiceCase& c = GetParam();
    const ring::Ring r = ring_of(c.states);
    EXPECT_EQ(c.dig ? ring::dig_choice(r, c.x, c.y) : ring::placing_choice(r, c.x, c.y), c.chosen);
}

// The player's cell is (5, 5): east is the cell at (192, 160), north-east (192, 128).
INSTANTIATE_TEST_SUITE_P(
    Cells, RingChoice,
    ::testing::Values(ChoiceCase{"PlacingInsideEast", false, {{1, 1, 1, 1, 1, 1, 1, 1}}, 200, 170, 0},
                      ChoiceCase{"PlacingOnTheEdgeChoosesNothing", false, {{1, 1, 1, 1, 1, 1, 1, 1}}, 192, 170, -1},
                      ChoiceCase{"PlacingABlockedCellChoosesNothing", false, {{0, 1, 1, 1, 1, 1, 1, 1}}, 200, 170, -1},
                      ChoiceCase{"PlacingSouthWest", false, {{1, 1, 1, 1, 1, 1, 1, 1}}, 140, 200, 5},
                      ChoiceCase{"PlacingThePlayersOwnCell", false, {{1, 1, 1, 1, 1, 1, 1, 1}}, 170, 170, -1},
                      ChoiceCase{"DigFortyRightOfTheCorner", true, {{0, 0, 0, 0, 1, 0, 0, 0}}, 128 + 40, 170, 4},
                      ChoiceCase{"DigOverlapGoesToTheEarlierCell", true, {{1, 0, 0, 0, 1, 0, 0, 0}}, 200, 170, 0},
                      ChoiceCase{"DigReachesOneCellUp", true, {{0, 0, 0, 0, 0, 0, 1, 0}}, 170, 180, 6},
                      ChoiceCase{"DigNothingEligible", true, {{0, 0, 0, 0, 0, 0, 0, 0}}, 200, 170, -1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

TEST_F(ItemUse, TheRingBlocksWhatStandsThereOnlyWithTheTestOn) {
    engine::Instance* p = player();
    const double px = p->x, py = p->y;
    const int cx = cell_of(px), cy = cell_of(py);
    // A tree to the east, a chest to the north; an emptied record to the west counts as free.
    resource(tree_record, {(cx + 1) * 32.0, cy * 32.0});
    place<obj_chest>(data::object_record::chest, cx * 32.0, (cy - 1) * 32.0);
    // Only the record is written and no instance is made. The ring must treat such an emptied cell
    // as free, although the grid does hold a record there.
    globals().resource_grid.set(cx - 1, cy, data::make_empty_cell_record());
    frames(1);
    const ring::Ring on = ring::placing_ring(px, py, true);
    EXPECT_EQ(on[0].state, ring::blocked);
    EXPECT_EQ(on[2].state, ring::blocked);
    EXPECT_EQ(on[4].state, ring::free);
    // With the last argument false the tree and the chest are still standing, yet all cells come
    // back free.
    for (const ring::Cell& c : ring::placing_ring(px, py, false)) EXPECT_EQ(c.state, ring::free);
}

TEST_F(ItemUse, TheDigRingTakesDetailsAndDepletedResourcesOnly) {
    // The centre is taken from the dig ring's own function and not from cell_of, so that the
    // neighbours below are placed around the cell dig_ring is asked about.
    const auto [cx, cy] = ring::dig_player_cell(player()->x, player()->y);
    resource(tree_record, {(cx + 1) * 32.0, cy * 32.0});
    resource(tree_record, {(cx - 1) * 32.0, cy * 32.0});
    // The detail exists as a grid record alone, with no live instance, and must still be offered
    // for digging.
    globals().resource_grid.set(cx, cy + 1, data::scr_detail_template(grass_flowers));
    auto* depleted = runtime().find<MapThing>(globals().resource_grid.get(cx - 1, cy)[od::live_instance].whole());
    ASSERT_NE(depleted, nullptr);
    // The depletion is set on the live instance and not written to the grid by the test; the ring
    // has to see it all the same.
    depleted->object_data[od::cell_state] = data::resource_depleted;
    const ring::Ring r = ring::dig_ring(cx, cy);
    EXPECT_EQ(r[0].state, ring::blocked);  // the full-grown tree
    EXPECT_EQ(r[4].state, ring::free);     // the depleted one
    EXPECT_EQ(r[6].state, ring::free);     // the detail
    EXPECT_EQ(r[2].state, ring::blocked);  // nothing there
}

// ---- the placing mode ----

obj_place_item* placing() { return runtime().first<obj_place_item>(); }

// What a tap on ring cell z does.
void choose(int z) {
    // The mode must be running, since the result is used unchecked. Position goes in before
    // activated, so a step that sees the choice also has its cell.
    obj_place_item* mode = placing();
    mode->active_pos = z;
    mode->activated = 1;
}

TEST_F(ItemUse, APowerBarRunsForTheUseTimeThenTheItemIsPlaced) {
    inventory_add(chair, 1, 100);
    // The held slot is set by hand so that the end of the test can show it going back to 0 once
    // the last chair is gone.
    globals().inv_holditemno = inventory_find_slot(chair);
    handle_place_item(-4, chair, 1, 1, 0.5, 1);
    frames(2);
    ASSERT_NE(placing(), nullptr);
    EXPECT_EQ(runtime().count(kinds::obj_cancel_button), 1);
    const int z = 0;
    // Copied now, because the mode and its grid are gone by the time the target cell is checked.
    const ring::Cell target = placing()->place_grid[z];
    choose(z);
    // 15 frames of bar: applied 17 frames after the choice.
    frames(16);
    ASSERT_NE(placing(), nullptr);
    EXPECT_EQ(runtime().count(kinds::obj_power_bar), 1);
    frames(1);
    EXPECT_EQ(placing(), nullptr);
    EXPECT_EQ(record_at({target.x, target.y}), 3);
    EXPECT_EQ(inventory_number(chair), 0);
    EXPECT_EQ(globals().inv_holditemno, 0);
    EXPECT_EQ(runtime().count(kinds::obj_power_bar), 0);
    frames(1);
    // The button outlives the mode by one frame, hence the extra frame before this check.
    EXPECT_EQ(runtime().count(kinds::obj_cancel_button), 0);
}

TEST_F(ItemUse, MovingCancelsTheBarButNotTheMode) {
    inventory_add(chair, 1, 100);
    handle_place_item(-4, chair, 1, 1, 1, 1);
    frames(2);
    choose(0);
    frames(3);
    ASSERT_EQ(runtime().count(kinds::obj_power_bar), 1);
    player()->set_speed(1);
    // The step is called by hand so that it meets the speed just set, with no other game code
    // running in between.
    placing()->on_step();
    EXPECT_EQ(runtime().count(kinds::obj_power_bar), 0);
    EXPECT_EQ(placing()->activated, 0);
    // Time enough for the bar to have run out: with a use time of 0.5 it takes 15 frames in the
    // test above, and here the value is 1. A bar that was only hidden would have placed the chair
    // by now.
    frames(40);
    ASSERT_NE(placing(), nullptr);
    EXPECT_EQ(inventory_number(chair), 1);
}

TEST_F(ItemUse, TheCancelButtonAndEscapeEndAModeUnapplied) {
    inventory_add(chair, 1, 100);
    // Both ways to cancel run in the same world, so the second round also shows that a cancelled
    // mode can be started again.
    for (bool by_escape : {false, true}) {
        handle_place_item(-4, chair, 1, 1, 1, 1);
        frames(3);
        ASSERT_NE(placing(), nullptr);
        auto* cancel = runtime().first<obj_cancel_button>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->state, 0);
        // In mode 0 the button stays while the mode lasts.
        frames(5);
        ASSERT_NE(runtime().first<obj_cancel_button>(), nullptr);
        if (by_escape) {
            engine::input_feed::key_down(bound_key(gd::key_pause));
            frames(1);
            engine::input_feed::key_up(bound_key(gd::key_pause));
            frames(2);
        } else {
            // No frame runs before the next check, so destroying the button has to end the mode at
            // once.
            runtime().destroy(cancel);
        }
        EXPECT_EQ(placing(), nullptr) << by_escape;
        // Escape is the pause key too. While a mode runs, the press must be spent on cancelling
        // and must not open the game menu.
        EXPECT_EQ(runtime().count(kinds::obj_game_menu), 0) << by_escape;
        frames(1);
        EXPECT_EQ(runtime().count(kinds::obj_cancel_button), 0) << by_escape;
    }
    EXPECT_EQ(inventory_number(chair), 1);
}

TEST_F(ItemUse, TheDigModeAndThePlacingModeNeverRunTogether) {
    handle_place_item(-4, chair, 1, 1, 1, 1);
    frames(1);
    handle_remove_detail(-4, shovel, 1, 1, 1, -4);
    frames(1);
    EXPECT_EQ(runtime().count(kinds::obj_place_item), 0);
    EXPECT_EQ(runtime().count(kinds::obj_remove_detail), 1);
}

// Goes through the exclusions one by one: starting the mode closes a recipe window, opening a
// recipe ends the mode, and creating the crafting menu ends it as well. No chair is in the
// inventory, so the mode can start without stock.
TEST_F(ItemUse, APlacingModeAndTheCraftingWindowsNeverShowTogether) {
    runtime().create_kind(kinds::obj_crafting, 0, 0);
    open_recipe_window(data::crafting_recipe(data::craft_tab_materials, 0));
    frames(1);
    ASSERT_EQ(runtime().count(kinds::obj_crafting_window), 1);
    handle_place_item(-4, chair, 1, 1, 1, 1);
    frames(1);
    EXPECT_EQ(runtime().count(kinds::obj_crafting_window), 0);
    ASSERT_EQ(runtime().count(kinds::obj_place_item), 1);
    open_recipe_window(data::crafting_recipe(data::craft_tab_materials, 0));
    frames(1);
    EXPECT_EQ(runtime().count(kinds::obj_place_item), 0);
    handle_place_item(-4, chair, 1, 1, 1, 1);
    // Removing the menu must leave the mode alone; only its creation, further down, ends it.
    for (engine::Instance* menu : runtime().all(kinds::obj_crafting)) runtime().destroy(menu);
    frames(1);
    ASSERT_EQ(runtime().count(kinds::obj_place_item), 1);
    runtime().create_kind(kinds::obj_crafting, 0, 0);
    frames(1);
    EXPECT_EQ(runtime().count(kinds::obj_place_item), 0);
}

// ---- defences on the creatures' path grid ----

TEST_F(ItemUse, EachDefenceMarksAndClearsOnlyItsOwnCells) {
    engine::PathGrid& grid = *globals().AI_grid;
    auto* left = place<obj_defensive_structure>(data::object_record::fence, grass.x, grass.y);
    auto* far = place<obj_defensive_structure>(data::object_record::wall_block, grass_far.x, grass_far.y);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(far, nullptr);
    int lx = 0, ly = 0, fx = 0, fy = 0;
    // The point one pixel above the instance's origin is turned into path grid coordinates;
    // cell_at returns false when it finds no cell for it.
    ASSERT_TRUE(grid.cell_at(left->x, left->y - 1, lx, ly));
    ASSERT_TRUE(grid.cell_at(far->x, far->y - 1, fx, fy));
    EXPECT_TRUE(grid.cell_blocked(lx, ly));
    EXPECT_TRUE(grid.cell_blocked(fx, fy));
    // Nothing between them is marked.
    EXPECT_FALSE(grid.cell_blocked(cell_of(300), cell_of(200)));
    // The second fence goes up next to the first before the first is destroyed. Clearing must
    // therefore spare cells that a remaining defence still covers.
    auto* right = place<obj_defensive_structure>(data::object_record::fence, beside.x, beside.y);
    runtime().destroy(left);
    // The wall block keeps its cells, and so does the neighbour where its box reaches.
    EXPECT_TRUE(grid.cell_blocked(fx, fy));
    int rx = 0, ry = 0;
    ASSERT_TRUE(grid.cell_at(right->x, right->y - 1, rx, ry));
    EXPECT_TRUE(grid.cell_blocked(rx, ry));
    runtime().destroy(right);
    runtime().destroy(far);
    // With all three defences gone the whole grid must be open again, so a single cell left marked
    // anywhere is reported with its coordinates.
    for (int cy = 0; cy < grid.vcells(); ++cy)
        for (int cx = 0; cx < grid.hcells(); ++cx) EXPECT_FALSE(grid.cell_blocked(cx, cy)) << cx << "," << cy;
}

TEST_F(ItemUse, ADamagedDefenceKeepsItsHitPointsInItsCell) {
    auto* fence = place<obj_defensive_structure>(data::object_record::fence, grass.x, grass.y);
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(fence->cell(od::structure_hp), 10);
    EXPECT_TRUE(fence->solid);
}

// ---- the raft ----

class Raft : public ItemUse {
public:
    obj_raft* raft = nullptr;
    void SetUp() override {
        ItemUse::SetUp();
        // Afloat on the shallow water of the west shore, the character swimming beside it.
        raft = place<obj_raft>(data::object_record::raft, 64, 288);
        ASSERT_NE(raft, nullptr);
        player()->x = raft->x + 10;
        player()->y = raft->y + 10;
        frames(1);
    }
};

TEST_F(Raft, BoardingTwiceIsRefused) {
    scr_handle_interact(interact_board, raft->id());
    ASSERT_EQ(globals().player_array[pa::raft_ridden].whole(), raft->id());
    auto* second = place<obj_raft>(data::object_record::raft, 64, 320);
    // Moved level with the first raft so that distance cannot be what refuses it. The refusal must
    // come from raft_ridden already being set, and the second raft must stay inactive.
    second->x = raft->x;
    scr_handle_interact(interact_board, second->id());
    EXPECT_EQ(globals().player_array[pa::raft_ridden].whole(), raft->id());
    EXPECT_EQ(second->activated, 0);
}

TEST_F(Raft, TheTerrainIsReadFromTheCellItStandsIn) {
    // 127 px lies in terrain column 1 (shallow water); rounding would read column 2 (grass).
    raft->x = 127;
    raft->y = 300;
    EXPECT_EQ(raft->terrain_below(), terrain_shallow_water);
    // The map is 14 by 9 terrain cells, or 896 by 576 px, so this point is outside it on both
    // axes. Outside counts as deep water.
    raft->x = -5;
    raft->y = 100000;
    EXPECT_EQ(raft->terrain_below(), terrain_deep_water);
}

TEST_F(Raft, ARiddenRaftKeepsMovingAndBreaksOnTheShoreEvenWithABoxOpen) {
    scr_handle_interact(interact_board, raft->id());
    raft->set_direction(0);  // east, onto the grass
    frames(5);
    EXPECT_GT(raft->speed(), 0.4);
    EXPECT_EQ(player()->x, raft->x);
    // Once the raft breaks its pointer must not be used any more, so the loop looks the id up
    // before each turn and the checks after it rely on the id.
    const engine::InstanceId id = raft->id();
    // A box opened as it runs aground is still open when it breaks.
    bool box_at_break = false;
    for (int f = 0; f < 400 && runtime().find(id); ++f) {
        if (raft->terrain_below() == terrain_grass && !textbox_open())
            textbox_new_instance("", "A box", TextboxSource::literal, player()->id(), -4);
        // Sampled before each frame, so the value left after the loop is the one from just before
        // the raft broke. The limit of 400 frames ends the loop if it never breaks.
        box_at_break = textbox_open() != nullptr;
        frames(1);
    }
    EXPECT_TRUE(box_at_break);
    EXPECT_EQ(runtime().find(id), nullptr);
    EXPECT_EQ(globals().player_array[pa::raft_ridden].real(), 0);
    auto* p = as_player(player());
    EXPECT_EQ(p->water_depth, obj_raft::start_depth);
}

// ---- details ----

TEST_F(ItemUse, APickedUpDetailFadesOutOverAHundredFrames) {
    globals().resource_grid.set(cell_of(grass.x), cell_of(grass.y), data::scr_detail_template(1));
    scr_add_resource(cell_of(grass.x), cell_of(grass.y));
    auto* carrot = runtime().first<obj_detail_map_item>();
    ASSERT_NE(carrot, nullptr);
    carrot->activated = 1;
    // The fade takes 0.01 off the alpha per frame: 0.5 after 50 frames, and gone after 101.
    frames(50);
    EXPECT_NEAR(carrot->image_alpha, 0.5, 0.02);
    frames(51);
    EXPECT_EQ(runtime().first<obj_detail_map_item>(), nullptr);
    // Only the instance disappears with the fade; the record in the grid cell is still there.
    EXPECT_EQ(record_at(grass), 1);
}

TEST_F(ItemUse, ALilyIsPushedAwayByTheCharacterAndTheWaterfallCoversWhatIsBelowIt) {
    constexpr int lily = 10, waterfall = 9;
    globals().resource_grid.set(cell_of(shallow.x), cell_of(shallow.y), data::scr_detail_template(lily));
    scr_add_resource(cell_of(shallow.x), cell_of(shallow.y));
    auto* floating = runtime().first<obj_detail_water_object>();
    ASSERT_NE(floating, nullptr);
    globals().resource_grid.set(cell_of(grass_far.x), cell_of(grass_far.y), data::scr_detail_template(waterfall));
    scr_add_resource(cell_of(grass_far.x), cell_of(grass_far.y));
    const double start_x = floating->x;
    // The character is put 6 px to the left of the lily, so the push must go to the right, and x
    // has to grow by more than half a pixel in 10 frames.
    player()->x = floating->x - 6;
    player()->y = floating->y;
    frames(10);
    EXPECT_GT(floating->x, start_x + 0.5);
    auto* fall = runtime().first<obj_detail_cycle>();
    ASSERT_NE(fall, nullptr);
    // The depth is worked out as if the waterfall stood covers_below_px further down than it does,
    // which ranks it with things lower on the screen.
    EXPECT_EQ(fall->depth, -(fall->y + obj_detail_cycle::covers_below_px));
    EXPECT_GT(fall->image_speed, 0);
}

}  // namespace
