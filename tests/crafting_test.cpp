// The crafting menu, the recipe window and crafting, in the camp test world with the real HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/joystick.hpp"
#include "core/key_bindings.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "core/player.hpp"
#include "core/window_drag.hpp"
#include "crafting/craft_station.hpp"
#include "crafting/crafting_menu.hpp"
#include "crafting/crafting_window.hpp"
#include "crafting/fires.hpp"
#include "crafting/gather_resource.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "data/items.hpp"
#include "data/recipes.hpp"
#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "game/button_action.hpp"
#include "game/game_start.hpp"
#include "interface/action_text.hpp"
#include "interface/button_bar.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/game_menu.hpp"
#include "interface/gui_reinit.hpp"
#include "interface/item_info.hpp"
#include "interface/power_bar.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "tests/hud_fixture.hpp"

namespace {

using engine::runtime;
namespace cd = data::cd;

constexpr double tree_branch = 24, wooden_stick = 15, rock = 20, iron_ore = 53, iron_bar = 54, sharpened_stone = 81;
constexpr double raw_meat = 11, wool = 69, wool_cloth = 71, bow = 1, coal = 42, gold_bar = 52, jade = 103;
// Recipes have a numbering of their own: the bow is item 1 but recipe 2.
constexpr int recipe_sticks = 3, recipe_iron_bar = 8, recipe_cooked_meat = 44, recipe_iron_dagger = 29,
              recipe_jade_necklace = 53, recipe_sharpened_stone = 18, recipe_stone_block = 30, recipe_bow = 2;

// A station beside the character, as the map makes a placed object: its cell record, with the
// state that tells a burning campfire (above 0) from one that is out.
template <class Station>
Station* station_at(double dx, double dy, double state = 0) {
    const engine::Instance* p = runtime().first(kinds::obj_player);
    auto* s = runtime().create<Station>(p->x + dx, p->y + dy);
    s->object_data = engine::make_row(od::storage_durabilities + 1);
    s->object_data[od::cell_state] = state;
    return s;
}

// Starts its tests from an empty inventory and a list of what already lay on the ground, so
// holdings() and ground() can be compared whole with what a test gave and crafted.
class Crafting : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) inventory_set_stack(slot, empty_stack);
        runtime().each<obj_ground_item>([&](obj_ground_item& g) { camp_items.push_back(g.id()); });
    }

    // The loose items of the camp, which lie there from the start.
    std::vector<engine::InstanceId> camp_items;

    static obj_player* hero() { return as_player(player()); }
    static obj_crafting* menu() { return runtime().first<obj_crafting>(); }
    // Null when there is none. The lookup is made anew on each call, so a test sees a window that
    // was replaced or closed, which a kept pointer would not show.
    static obj_crafting_window* window() { return runtime().first<obj_crafting_window>(); }
    static double durability_of(double item) { return data::item_data_get(item, data::itd::max_durability).real(); }
    static void give(double item, double count) { inventory_add(item, count, durability_of(item)); }

    // A recipe window of its own, set up.
    static obj_crafting_window* open(int recipe) {
        obj_crafting_window* w = open_recipe_window(data::crafting_recipe_get(recipe));
        frames(1);
        return w;
    }
    // Craft! as its button carries it out; the start runs a frame later.
    static void press_craft() {
        // A failed ASSERT leaves this helper and not the calling test, so a test that goes on from
        // here has to check crafting() itself.
        ASSERT_NE(window(), nullptr);
        auto* b = runtime().find<obj_dynamic_button>(window()->button_craft);
        ASSERT_NE(b, nullptr);
        button_action_run(*b);
    }
    static int craft_frames(int recipe) {
        // Rounded and not truncated, because a time in seconds multiplied by the frame rate may
        // fall a hair short of the whole frame.
        return static_cast<int>(std::lround(data::recipe_record(recipe)->craft_time * engine::room_speed));
    }
    // Craft! and the whole of the craft's time.
    static void craft(int recipe) {
        press_craft();
        // The three extra frames cover the start, which comes a frame after the press, and the
        // end.
        frames(craft_frames(recipe) + 3);
    }

    // All three are 30 px from the character, and the campfire is burning. EveryRecipe relies on
    // these alone.
    static void place_every_station() {
        station_at<obj_anvil>(30, 0);
        station_at<obj_furnace>(-30, 0);
        station_at<obj_campfire>(0, 30, 1);
    }

    // What the inventory holds of every item.
    static std::map<int, double> holdings() {
        // Items with a count of zero are left out, so two maps are equal when the counts are,
        // whatever slots the stacks lie in.
        std::map<int, double> out;
        for (int item = 1; item <= data::item_count; ++item)
            if (const double n = inventory_number(item); n != 0) out[item] = n;
        return out;
    }
    // The banner's queue: what it shows and what waits.
    static std::vector<std::string> banners() {
        std::vector<std::string> out;
        // Entries that are not rows, or whose text is empty, are unused places in the queue.
        for (const engine::Value& entry : globals().text_array.row())
            if (entry.is_row() && !entry[0].text().empty()) out.push_back(entry[0].text());
        return out;
    }
    static std::string last_log_line() {
        std::string last;
        if (const auto* log = runtime().first<obj_text_log>())
            for (const obj_text_log::Line& line : log->text_data)
                if (!line.text.empty()) last = line.text;
        return last;
    }
    // The items on the ground beside the camp's own.
    std::vector<const obj_ground_item*> dropped() const {
        std::vector<const obj_ground_item*> out;
        runtime().each<obj_ground_item>([&](obj_ground_item& g) {
            // Ids and not pointers are compared, since a camp item may have been destroyed after
            // SetUp.
            if (std::find(camp_items.begin(), camp_items.end(), g.id()) == camp_items.end()) out.push_back(&g);
        });
        return out;
    }
    std::vector<ItemStack> ground() const {
        std::vector<ItemStack> out;
        for (const obj_ground_item* g : dropped()) out.push_back(g->stack());
        return out;
    }
};

// ---- every recipe the menu offers ----

std::vector<int> reachable_recipes() {
    // A directory row stands for several recipes and is replaced by them; a negative id there is
    // an empty place. This runs while gtest registers the tests, before any SetUp, so it can use
    // the data tables but no world.
    std::vector<int> ids;
    for (int tab = 0; tab < data::craft_tab_count; ++tab)
        for (const data::CraftRow& row : data::craft_tab_rows(tab)) {
            if (!row.directory) ids.push_back(row.index);
            else
                for (int id : data::directory_record(row.index)->recipes)
                    if (id >= 0) ids.push_back(id);
        }
    return ids;
}

class EveryRecipe : public Crafting, public ::testing::WithParamInterface<int> {};

// With its stations beside the character and one unit more of each ingredient than it needs, a
// craft takes exactly what the recipe lists, gives its result and count at the result's full
// durability, and leaves everything else as it was.
TEST_P(EveryRecipe, CraftsItsResultFromExactlyItsIngredients) {
    const int id = GetParam();
    const data::RecipeRecord& r = *data::recipe_record(id);
    place_every_station();
    // For the stone block, which takes 3 rocks and gives 4 blocks, 4 rocks are handed out and 1
    // rock and 4 blocks are expected at the end. Item 0 marks an unused ingredient place.
    std::map<int, double> expected;
    for (std::size_t k = 0; k < r.ingredient_items.size(); ++k)
        if (r.ingredient_items[k] != 0) {
            give(r.ingredient_items[k], r.ingredient_counts[k] + 1);
            expected[r.ingredient_items[k]] += 1;
        }
    // Added and not assigned, so a result that is also an ingredient would keep its spare unit in
    // the sum.
    expected[r.result_item] += r.result_count;
    open(id);
    press_craft();
    frames(1);
    ASSERT_TRUE(window()->crafting()) << ::testing::PrintToString(banners());
    // The craft runs for its recipe's time; its end is brought forward rather than waited for.
    EXPECT_EQ(runtime().find<obj_power_bar>(window()->progress_bar)->timer, craft_frames(id));
    window()->set_timer(obj_crafting_window::finish_timer, 1);
    frames(2);
    EXPECT_EQ(holdings(), expected);
    EXPECT_EQ(inventory_stack(inventory_find_slot(r.result_item)).durability, durability_of(r.result_item));
    EXPECT_TRUE(ground().empty());
    EXPECT_EQ(last_log_line(), "You succesfully craft a " + std::string(data::item_record(r.result_item)->name));
    EXPECT_TRUE(banners().empty());
    EXPECT_GT(globals().action_wait, 0);
    EXPECT_FALSE(window()->crafting());
}

INSTANTIATE_TEST_SUITE_P(Crafting, EveryRecipe, ::testing::ValuesIn(reachable_recipes()),
                         [](const ::testing::TestParamInfo<int>& named) {
                             // Names in gtest take letters, digits and underscores and have to be
                             // unique. The recipe number makes them so, even where two recipes
                             // share a result.
                             std::string name = "recipe_" + std::to_string(named.param) + "_";
                             for (char c : data::item_record(data::recipe_record(named.param)->result_item)->name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(CraftingRecipes, EightyFiveAreReachableAndRecipe67IsNot) {
    const std::vector<int> ids = reachable_recipes();
    // The size counts the list's entries, so adding a recipe to a tab or a directory means
    // changing the number here.
    EXPECT_EQ(ids.size(), 85u);
    for (int unreachable : {4, 25, 50, 67}) EXPECT_EQ(std::count(ids.begin(), ids.end(), unreachable), 0) << unreachable;
}

// ---- refusals ----

struct Refusal {
    // Becomes part of the test's name, so it is kept to letters and digits.
    const char* name;
    int recipe;
    // Sets the scene up; the character's inventory is empty before.
    void (*prepare)(obj_player& p);
    std::string banner;
};

// A free function, because the prepare lambdas stand outside the fixture and cannot reach its
// protected members.
void add(double item, double count) {
    inventory_add(item, count, data::item_data_get(item, data::itd::max_durability).real());
}

// Gives exactly what one craft needs, so a refusal afterwards comes from the scene and not from a
// missing ingredient.
void stock(int recipe) {
    const data::RecipeRecord& r = *data::recipe_record(recipe);
    for (std::size_t k = 0; k < r.ingredient_items.size(); ++k)
        if (r.ingredient_items[k] != 0) add(r.ingredient_items[k], r.ingredient_counts[k]);
}


class Refused : public Crafting, public ::testing::WithParamInterface<Refusal> {};

// The holdings are noted after prepare(), so they include the stock it gave. Three frames are
// enough for the delayed start to run; a progress bar or a second banner would show that the
// refusal had not stopped it.
TEST_P(Refused, ShowsItsBannerAndChangesNothing) {
    const Refusal& c = GetParam();
    c.prepare(*hero());
    const std::map<int, double> before = holdings();
    open(c.recipe);
    press_craft();
    frames(3);
    EXPECT_EQ(banners(), std::vector<std::string>{c.banner});
    EXPECT_EQ(holdings(), before);
    EXPECT_FALSE(window()->crafting());
    EXPECT_EQ(runtime().count<obj_power_bar>(), 0);
    EXPECT_TRUE(ground().empty());
}

// Where there is a limit, the case sits just past it: 6.1 px of water against the 6 allowed, an
// anvil one pixel beyond the reach. The necklace has its jades and its furnace, so the gold bar is
// all it lacks. The lambdas capture nothing, or they would not convert to the plain function
// pointer in Refusal.
INSTANTIATE_TEST_SUITE_P(
    Crafting, Refused,
    ::testing::Values(
        Refusal{"InWaterDeeperThanSixPixels", recipe_sticks, [](obj_player& p) { stock(recipe_sticks), p.water_depth = 6.1; },
                "You need to be on dry land to do that!"},
        Refusal{"NoFurnaceAnywhere", recipe_iron_bar, [](obj_player&) { stock(recipe_iron_bar); },
                "You need a Furnace to do that!"},
        Refusal{"TheAnvilOnePixelTooFar", recipe_iron_dagger,
                [](obj_player& p) { stock(recipe_iron_dagger), station_at<obj_anvil>(station_reach_px + 1, 0); },
                "You need a Anvil to do that!"},
        // The nearest fire decides, though a farther one burns.
        Refusal{"TheNearestCampfireIsOut", recipe_cooked_meat,
                [](obj_player& p) {
                    stock(recipe_cooked_meat), station_at<obj_campfire>(20, 0, 0), station_at<obj_campfire>(-40, 0, 1);
                },
                "You need a Lit Campfire to do that!"},
        Refusal{"WithoutATreeBranch", recipe_sticks, [](obj_player&) {}, "You need atleast 1 Tree branch's to craft that item"},
        Refusal{"ShortOfOneIngredientOfTwo", recipe_jade_necklace,
                [](obj_player& p) { add(jade, 2), station_at<obj_furnace>(10, 0); },
                "You need atleast 1 Gold bar's to craft that item"}),
    [](const ::testing::TestParamInfo<Refusal>& named) { return named.param.name; });

TEST_F(Crafting, ShallowWaterOfDepthSixStillAllowsACraft) {
    stock(recipe_sticks);
    // The limit itself is still allowed; the refusal test above uses 6.1.
    hero()->water_depth = obj_crafting_window::dry_land_depth_px;
    open(recipe_sticks);
    craft(recipe_sticks);
    EXPECT_EQ(inventory_number(wooden_stick), 2);
}

// The station is looked for before the ingredients are counted, which is why the furnace flares up
// although the ore is missing. A distance of exactly station_reach_px still counts as near, and
// one pixel more does not.
TEST_F(Crafting, AStationWithinReachCountsAndAFurnaceFlaresEvenWhenAnIngredientIsMissing) {
    auto* furnace = station_at<obj_furnace>(station_reach_px, 0);
    open(recipe_iron_bar);
    press_craft();
    frames(1);
    // The press sets the timer, and the fire follows as it runs out, so burning() is checked two
    // frames later and not here.
    EXPECT_EQ(furnace->timer(0), 1);
    frames(2);
    EXPECT_EQ(banners(), std::vector<std::string>{"You need atleast 2 Iron ore's to craft that item"});
    EXPECT_TRUE(furnace->burning());
}

// A start switches the furnace over: the first press lights it, the second puts it out, and the
// craft goes on regardless. The stock is enough for one bar, so a single bar at the end also shows
// that the restart took nothing and left no second finish behind.
TEST_F(Crafting, ASecondPressBesideAFurnaceRestartsTheCraftAndPutsItsFireOut) {
    auto* furnace = station_at<obj_furnace>(10, 0);
    stock(recipe_iron_bar);
    open(recipe_iron_bar);
    press_craft();
    frames(10);
    ASSERT_TRUE(furnace->burning());
    press_craft();
    frames(3);
    EXPECT_FALSE(furnace->burning());
    EXPECT_TRUE(window()->crafting());
    frames(craft_frames(recipe_iron_bar));
    EXPECT_EQ(holdings(), (std::map<int, double>{{static_cast<int>(iron_bar), 1}}));
    EXPECT_FALSE(furnace->burning());
}

TEST(CraftingKinds, HaveNumbersOfTheirOwnBesideTheMapsAndTheOtherCraftingKinds) {
    engine::reset_runtime();
    register_map_kinds();
    // Made only when they are used, so named here.
    runtime().register_kind<obj_gather_resource>();
    runtime().register_kind<obj_interact_buttons>();
    runtime().register_kind<obj_torch_fire>();
    EXPECT_TRUE(runtime().kind_clashes().empty()) << ::testing::PrintToString(runtime().kind_clashes());
    EXPECT_EQ(runtime().kind_info(kinds::obj_crafting)->name, std::string("obj_crafting"));
    EXPECT_EQ(runtime().kind_info(kinds::obj_crafting_window)->name, std::string("obj_crafting_window"));
}

// A station number is the distance of its kind from obj_object_parent, so the kind is the parent
// plus the station. Numbers that lead to no placed object give kinds::none.
TEST(CraftStations, AStationNumberNamesItsPlacedObjectKind) {
    engine::reset_runtime();
    register_crafting_kinds();
    register_crafting_window_kinds();
    const std::vector<std::pair<int, int>> cases{{data::craft_station_anvil, kinds::obj_anvil},
                                                 {data::craft_station_cooking_pot, kinds::cooking_pot_object},
                                                 {data::craft_station_lit_campfire, kinds::obj_campfire},
                                                 {data::craft_station_furnace, kinds::obj_furnace},
                                                 {kinds::obj_raft - kinds::obj_object_parent, kinds::obj_raft},
                                                 {data::craft_station_none, kinds::none},
                                                 {0, kinds::none},
                                                 // The crafting menu's number, which is no placed object.
                                                 {kinds::obj_crafting - kinds::obj_object_parent, kinds::none},
                                                 {99, kinds::none}};
    for (auto [station, kind] : cases) EXPECT_EQ(craft_station_kind(station), kind) << station;
    // The raft is a valid kind but none stands in this world, and the refusal calls it a Tool.
    EXPECT_EQ(scr_craft_station_check(kinds::obj_raft - kinds::obj_object_parent, 0, 0).refusal,
              "You need a Tool to do that!");
    EXPECT_TRUE(scr_craft_station_check(data::craft_station_none, 0, 0).passed);
}

// ---- the craft under way ----

TEST_F(Crafting, ACraftShowsItsBarBubbleAndSoundAndTakesNothingUntilItsEnd) {
    runtime().create<obj_sound_controller>(0, 0);
    give(tree_branch, 1);
    open(recipe_sticks);
    press_craft();
    frames(2);
    ASSERT_TRUE(window()->crafting());
    const auto* bar = runtime().find<obj_power_bar>(window()->progress_bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->timer, craft_frames(recipe_sticks));
    EXPECT_EQ(bar->type, 1);
    EXPECT_TRUE(runtime().exists(window()->action_b));
    EXPECT_TRUE(engine::audio_is_playing(globals().crafting_sound));
    // In a craft of n frames 2 have run, so this stops at n - 2 with the branch still held; the 3
    // frames after it pass the end, at n + 1.
    frames(craft_frames(recipe_sticks) - 4);
    EXPECT_EQ(inventory_number(tree_branch), 1);
    frames(3);
    EXPECT_EQ(inventory_number(tree_branch), 0);
    EXPECT_EQ(inventory_number(wooden_stick), 2);
    EXPECT_FALSE(runtime().exists(window()->progress_bar));
    // The action key rests for two seconds.
    EXPECT_GT(globals().action_wait, static_cast<int>(obj_crafting_window::craft_wait_seconds * engine::room_speed) - 5);
    // The window stays on its recipe, ready for the next.
    EXPECT_EQ(window()->craft_data[cd::result_item].real(), wooden_stick);
}

enum class Interruption { step, window_closed, tab_closed };

class Interrupted : public Crafting, public ::testing::WithParamInterface<Interruption> {};

TEST_P(Interrupted, TakesNothingAndGivesNothing) {
    // The tab is opened first, so that pressing it again below closes it and the recipe window
    // with it.
    press_tab(tab_crafting);
    give(tree_branch, 1);
    open(recipe_sticks);
    press_craft();
    frames(10);
    ASSERT_TRUE(window()->crafting());
    switch (GetParam()) {
        case Interruption::step: {
            // One step is enough; no message.
            const int right = bound_key(gd::key_move_right);
            engine::input_feed::key_down(right);
            frames(2);
            engine::input_feed::key_up(right);
            break;
        }
        case Interruption::window_closed: close_recipe_window(); break;
        case Interruption::tab_closed: press_tab(tab_crafting); break;
    }
    // Waits past the time at which the craft would have finished, so a finish left pending would
    // show itself.
    frames(craft_frames(recipe_sticks) + 5);
    EXPECT_EQ(holdings(), (std::map<int, double>{{static_cast<int>(tree_branch), 1}}));
    EXPECT_TRUE(ground().empty());
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(runtime().count<obj_power_bar>(), 0);
    // A step stops the craft but leaves the window open; the other two interruptions take it away.
    EXPECT_EQ(window() != nullptr, GetParam() == Interruption::step);
}

INSTANTIATE_TEST_SUITE_P(Crafting, Interrupted,
                         ::testing::Values(Interruption::step, Interruption::window_closed, Interruption::tab_closed),
                         [](const ::testing::TestParamInfo<Interruption>& named) {
                             switch (named.param) {
                                 case Interruption::step: return "ByAStep";
                                 case Interruption::window_closed: return "ByClosingTheWindow";
                                 default: return "ByClosingTheCraftingTab";
                             }
                         });

// The ingredients are checked at the start and again at the end. Here the start passes with 3
// rocks, the stack is dropped ten frames in, and the second check refuses. The one thing on the
// ground is the dropped stack and not a result.
TEST_F(Crafting, AnIngredientDroppedDuringTheCraftIsMissedAtItsEndAndNothingIsUsed) {
    give(rock, 3);
    open(recipe_stone_block);
    press_craft();
    frames(10);
    drop_item(rock);
    frames(craft_frames(recipe_stone_block));
    EXPECT_EQ(banners(), std::vector<std::string>{"You need atleast 3 Rock's to craft that item"});
    EXPECT_EQ(inventory_number(83), 0);
    EXPECT_EQ(ground().size(), 1u);
}

TEST_F(Crafting, ASecondPressRestartsTheCraftFromNothing) {
    give(rock, 1);
    open(recipe_sharpened_stone);
    press_craft();
    frames(20);
    press_craft();
    frames(2);
    // Two frames after the second press the timer is back near its full length; without a restart
    // it would be more than 20 frames down.
    EXPECT_GT(window()->timer(obj_crafting_window::finish_timer), craft_frames(recipe_sharpened_stone) - 4);
    EXPECT_EQ(runtime().count<obj_power_bar>(), 1);
    frames(craft_frames(recipe_sharpened_stone));
    EXPECT_EQ(holdings(), (std::map<int, double>{{static_cast<int>(sharpened_stone), 1}}));
}

// The window sleeps behind the pause, and its timer with it. About 10 frames are used up before
// the pause, so more than n - 20 of the craft's n must be left after it, although more than n
// frames have passed meanwhile. Item 8 is the pickaxe.
TEST_F(Crafting, ACraftUnderWayWaitsOutAPause) {
    constexpr int recipe_pickaxe = 21;
    stock(recipe_pickaxe);
    open(recipe_pickaxe);
    press_craft();
    frames(10);
    open_game_menu();
    frames(craft_frames(recipe_pickaxe) + 30);
    EXPECT_EQ(inventory_number(8), 0);
    ASSERT_EQ(runtime().count<obj_crafting_window>(), 0);  // asleep behind the pause
    for (engine::Instance* menu : runtime().all(kinds::obj_game_menu)) runtime().destroy(menu);
    // The character's pictures are rebuilt after a pause, with the world asleep a while longer.
    for (int waited = 0; !window() && waited < max_settle_frames; ++waited) frames(1);
    // The wait above is bounded by max_settle_frames, so a window that never wakes fails here
    // instead of hanging the test.
    ASSERT_NE(window(), nullptr);
    EXPECT_GT(window()->timer(obj_crafting_window::finish_timer), craft_frames(recipe_pickaxe) - 20);
    frames(craft_frames(recipe_pickaxe));
    EXPECT_FALSE(window()->crafting());
    EXPECT_EQ(inventory_number(8), 1);
}

// ---- room for the result ----

TEST_F(Crafting, WithoutRoomTheResultLiesAtTheCharactersFeetAndTheIngredientsAreUsed) {
    // The bows, one to a slot, take all slots but one, and the rocks take that. The craft uses 3
    // of the 5 rocks, so the other 2 keep their slot and the 4 blocks have to go to the ground.
    give(rock, 5);
    give(bow, inventory_last_slot - 1);  // one bow to a slot: the inventory is full
    open(recipe_stone_block);
    craft(recipe_stone_block);
    EXPECT_EQ(inventory_number(rock), 2);
    ASSERT_EQ(ground().size(), 1u);
    EXPECT_EQ(ground().front(), (ItemStack{83, 4, durability_of(83)}));
    EXPECT_EQ(dropped().front()->x, std::round(player()->x));
    EXPECT_EQ(dropped().front()->y, std::round(player()->y));
    EXPECT_EQ(last_log_line(), "Your inventory is full!");
    const auto* said = runtime().first<obj_speech_bubble>();
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text, "I dont have enough space!");
}

// The same full inventory, but with exactly 3 rocks: the ingredients are taken before the result
// is put in, so the emptied slot can take the blocks.
TEST_F(Crafting, AStackTheCraftUsesUpMakesRoomForTheResult) {
    give(rock, 3);
    give(bow, inventory_last_slot - 1);
    open(recipe_stone_block);
    craft(recipe_stone_block);
    EXPECT_EQ(inventory_number(83), 4);
    EXPECT_TRUE(ground().empty());
}

// ---- the ingredient boxes ----

TEST_F(Crafting, ATapOnAnIngredientShowsItAndASecondTapClosesIt) {
    press_tab(tab_crafting);
    open(recipe_bow);
    frames(2);
    const auto centre = [](int k) { return std::pair{window()->box_x(k) + 17, window()->box_y(k) + 17}; };
    tap(centre(0).first, centre(0).second);
    ASSERT_NE(runtime().first<obj_item_info>(), nullptr);
    EXPECT_EQ(runtime().first<obj_item_info>()->item_num, wooden_stick);
    EXPECT_EQ(runtime().first<obj_item_info>()->button_count, 0);
    tap(centre(1).first, centre(1).second);
    // A tap on another ingredient changes what the open panel shows; a tap on the one already
    // shown closes it.
    EXPECT_EQ(runtime().first<obj_item_info>()->item_num, 16);
    tap(centre(1).first, centre(1).second);
    EXPECT_EQ(runtime().first<obj_item_info>(), nullptr);
    // An empty box only closes; the panel goes with the window.
    tap(centre(0).first, centre(0).second);
    tap(centre(4).first, centre(4).second);
    EXPECT_EQ(runtime().first<obj_item_info>(), nullptr);
    tap(centre(0).first, centre(0).second);
    close_recipe_window();
    frames(2);
    EXPECT_EQ(runtime().first<obj_item_info>(), nullptr);
}

// ---- the menu ----

class Menu : public Crafting {
protected:
    void SetUp() override {
        Crafting::SetUp();
        press_tab(tab_crafting);
        // A failed ASSERT in SetUp skips the test body, so the helpers below, which follow menu()
        // unchecked, do not run on null.
        ASSERT_NE(menu(), nullptr);
    }
    static void tap_tab(int tab) { tap(menu()->x + menu()->tab_width / 2, menu()->y + (tab + 0.5) * menu()->tab_height); }
    static void tap_row(int row) {
        tap(menu()->rows_x() + menu()->slot_width / 2, menu()->row_y(row) + menu()->slot_height / 2);
    }
    static void tap_entry(int k) { tap(menu()->entry_x(k) + 16, menu()->entry_y(k) + 16); }
    static void tap_down() {
        tap(menu()->arrow_down.x + menu()->arrow_width / 2, menu()->arrow_down.y + menu()->arrow_height / 2);
    }
    // 0 stands for no window, as item numbers start at 1.
    static double shown_result() { return window() ? window()->craft_data[cd::result_item].real() : 0; }
};

TEST_F(Menu, OpensOnTheFirstTabAtTheTopBesideTheBarsOtherTabsClosed) {
    EXPECT_EQ(menu()->craft_active, data::craft_tab_materials);
    EXPECT_EQ(menu()->recipe_index, 0);
    EXPECT_EQ(menu()->slot_active, -1);
    EXPECT_EQ(menu()->x, 0);
    // The column has six tabs but starts 2.5 tab heights above the middle of the screen, so its
    // own middle lies half a tab lower.
    EXPECT_EQ(menu()->y, std::round(engine::gui_height() / 2 - 2.5 * menu()->tab_height));
    const int fitting = static_cast<int>(std::round((engine::gui_height() - 200) / menu()->slot_height)) - 1;
    EXPECT_EQ(menu()->recipe_max, std::min(fitting, 8));
    press_tab(tab_inventory);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(bar()->tab_active[tab_crafting], 0);
}

// A tap on another row changes what the window shows without opening a second one; a tap on the
// active row closes the window and clears slot_active.
TEST_F(Menu, ATapOnARecipeRowOpensItsWindowAndASecondTapClosesIt) {
    tap_row(0);
    EXPECT_EQ(shown_result(), wooden_stick);
    EXPECT_EQ(menu()->slot_active, 0);
    EXPECT_EQ(window()->x, menu()->x + obj_crafting::window_left_px);
    EXPECT_EQ(window()->y, menu()->y);
    tap_row(1);
    EXPECT_EQ(shown_result(), iron_bar);
    EXPECT_EQ(runtime().count<obj_crafting_window>(), 1);
    tap_row(1);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(menu()->slot_active, -1);
}

TEST_F(Menu, TheArrowsScrollTheListAndTheRowDrawnThereIsTheOneTapped) {
    EXPECT_FALSE(menu()->arrow_up.shown);
    ASSERT_TRUE(menu()->arrow_down.shown);
    tap_down();
    tap_down();
    EXPECT_EQ(menu()->recipe_index, 2);
    EXPECT_TRUE(menu()->arrow_up.shown);
    // The third slot from the top now shows row 4.
    tap(menu()->rows_x() + 24, menu()->y + 2 * (menu()->slot_height + obj_crafting::row_gap_px) + 24);
    // After two steps down recipe_index is 2, and the third slot has index 2, so the tap falls on
    // row 2 + 2 = 4.
    EXPECT_EQ(menu()->slot_active, 4);
    EXPECT_EQ(shown_result(), wool_cloth);
    while (menu()->arrow_down.shown) tap_down();
    // The down arrow goes away once the last row is in the last slot, so the list never scrolls
    // into blank slots.
    EXPECT_EQ(menu()->recipe_index + menu()->recipe_max, menu()->recipes);
}

// The taps toggle on two levels: the directory row opens a panel but no window, an entry opens or
// closes its window and its own mark, and a second tap on the row closes panel and window
// together.
TEST_F(Menu, ADirectoryOpensItsPanelAndItsEntriesOpenTheirWindowsBesideIt) {
    tap_tab(data::craft_tab_tools_weapons);
    // The new tab's rows are set a frame after the tab is chosen, so a row tapped sooner could
    // still belong to the old list.
    frames(1);
    tap_row(4);
    EXPECT_EQ(menu()->directory, 1);
    EXPECT_EQ(window(), nullptr);
    for (const obj_crafting::Entry& e : menu()->entry) EXPECT_FALSE(e.selected);
    tap_entry(1);
    EXPECT_EQ(shown_result(), 109);  // the recurve bow
    EXPECT_EQ(window()->x, menu()->x + obj_crafting::window_left_with_panel_px);
    EXPECT_TRUE(menu()->entry[1].selected);
    tap_entry(3);
    EXPECT_EQ(shown_result(), 22);  // arrows
    EXPECT_FALSE(menu()->entry[1].selected);
    tap_entry(3);
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(menu()->entry[3].selected);
    tap_entry(0);
    tap_row(4);
    EXPECT_EQ(menu()->directory, 0);
    EXPECT_EQ(window(), nullptr);
}

// Entry 0 is opened first, so that the tap on the empty entry 2 can be seen to leave the window
// and the mark alone.
TEST_F(Menu, AnEmptyEntryOfADirectoryDoesNothing) {
    tap_tab(data::craft_tab_clothing_armour);
    frames(1);
    tap_row(4);  // chain armour: two entries
    ASSERT_EQ(menu()->directory, 1);
    EXPECT_TRUE(menu()->entry[1].has_recipe);
    EXPECT_FALSE(menu()->entry[2].has_recipe);
    tap_entry(0);
    tap_entry(2);
    EXPECT_EQ(shown_result(), 58);  // the chain helmet stays
    EXPECT_TRUE(menu()->entry[0].selected);
}

// Choosing the tab already shown resets it as well: the list, scrolled by one, is back at row 0
// and the window is closed. The second half changes the tab in the middle of a craft and waits the
// full craft time, after which the branch is still there.
TEST_F(Menu, ChoosingATabResetsTheListAFrameLaterAndEndsACraftWithoutUsingAnything) {
    give(tree_branch, 1);
    tap_down();
    tap_row(2);
    ASSERT_EQ(shown_result(), gold_bar);
    tap_tab(data::craft_tab_materials);
    EXPECT_EQ(menu()->recipe_index, 0);
    EXPECT_EQ(menu()->slot_active, -1);
    EXPECT_EQ(window(), nullptr);
    tap_row(0);
    press_craft();
    frames(5);
    ASSERT_TRUE(window()->crafting());
    tap_tab(data::craft_tab_structures);
    EXPECT_EQ(menu()->craft_active, data::craft_tab_structures);
    EXPECT_EQ(menu()->recipes, 14);
    EXPECT_EQ(menu()->slot_active, -1);
    EXPECT_EQ(window(), nullptr);
    frames(craft_frames(recipe_sticks));
    EXPECT_EQ(holdings(), (std::map<int, double>{{static_cast<int>(tree_branch), 1}}));
}

// With tabs of height h, top + h is already tab 1 and top + 6h - 1 still tab 5, while the outer
// edges, top and top + 6h, give -1. A border between two tabs therefore has one answer.
TEST_F(Menu, ATabBorderBelongsToTheLowerTabAndTheColumnsEdgesToNone) {
    const double left = menu()->x + 1, top = menu()->y, h = menu()->tab_height;
    EXPECT_EQ(menu()->tab_at(left, top), -1);
    EXPECT_EQ(menu()->tab_at(left, top + h), 1);
    EXPECT_EQ(menu()->tab_at(left, top + 6 * h - 1), 5);
    EXPECT_EQ(menu()->tab_at(left, top + 6 * h), -1);
}

TEST_F(Menu, AReleaseWhileTheStickHoldsATouchChoosesNothing) {
    // A press out on the field starts the stick; its release over a row does nothing.
    engine::input_feed::touch_down(0, 400, 300);
    frames(2);
    ASSERT_EQ(scr_joystick_active(), 1);
    // The finger slides onto row 0, so its release there would choose the row if the stick were
    // not holding it.
    engine::input_feed::touch_move(0, menu()->rows_x() + 24, menu()->row_y(0) + 24);
    frames(1);
    engine::input_feed::touch_up(0);
    frames(3);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(menu()->slot_active, -1);
}

// ---- the window's place ----

TEST_F(Menu, TheRecipeWindowsPlaceIsSavedAndComesBackAfterALoad) {
    tap_tab(data::craft_tab_tools_weapons);
    frames(1);
    tap_row(4);
    tap_entry(0);
    ASSERT_NE(window(), nullptr);
    const engine::Value shown = engine::Row{window()->x, window()->y};
    ASSERT_TRUE(write_gui_file());
    // Overwritten so that the place can come back from the file and from nowhere else.
    globals().gui_position[gpos_crafting_window] = engine::Row{0.0, 0.0};
    GuiFileData d;
    ASSERT_TRUE(read_gui_file(globals().player_slot, globals().gui_save_serial, d));
    apply_gui_file(d);
    // The place was on the screen when it was saved, so this step has to leave it as it is.
    keep_gui_positions_inside();
    EXPECT_EQ(globals().gui_position[gpos_crafting_window], shown);
    // A new window starts there.
    close_recipe_window();
    EXPECT_EQ(globals().gui_position[gpos_crafting_window], shown);
    // Compared without running a frame, because the window takes its place as it is opened.
    auto* again = open_recipe_window(data::crafting_recipe_get(recipe_sticks));
    EXPECT_EQ((engine::Value(engine::Row{again->x, again->y})), shown);
}

TEST_F(Crafting, TheDefaultPlaceCentresTheWindow) {
    // The reset has to come before the window is opened, since a new window starts from the stored
    // place and would otherwise use an earlier one.
    scr_reset_gui_positions();
    const obj_crafting_window* w = open(recipe_sticks);
    EXPECT_EQ(w->x, std::round(engine::gui_width() / 2 - w->width / 2));
    EXPECT_EQ(w->y, std::round(engine::gui_height() / 2 - w->height / 2));
}

}  // namespace
