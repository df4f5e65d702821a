/*
 * Checks what the character can do with beds, chests, fires, wells, gates and torches in a small
 * test world that has them at known cells. The fixture enters that world afresh for each test,
 * finds things by terrain cell, moves the character and feeds in touches. Actions mostly go
 * straight through scr_handle_interact, and two tables of cases cover the interaction codes and
 * the taking of stacks out of a chest. An object's lasting state lives in its object_data record
 * and in the resource grid, so many checks read those and not just the live instance. Frames have
 * to run between a step and its check, because timers, windows and lights do their work in them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "core/player_services.hpp"
#include "items/equipment.hpp"
#include "crafting/fires.hpp"
#include "data/item_codes.hpp"
#include "world/lighting.hpp"
#include "crafting/handle_interact.hpp"
#include "crafting/interact_buttons.hpp"
#include "crafting/placed_objects.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "data/record_items.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "game/game_start.hpp"
#include "engine/tiles.hpp"
#include "interface/chest_window.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "interface/textbox.hpp"
#include "items/chest_slots.hpp"
#include "items/drop_item.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "tests/game_environment.hpp"
#include "tests/support/test_world.hpp"
#include "world/map_streaming.hpp"
#include "world/resources.hpp"

namespace {

using engine::runtime;

constexpr double rock = 20, arrow = 22, apple = 80, bow = 1;  // stack limits 10, 30, 5 and none

// Searches from the highest row down and returns the first text it meets, so empty rows at the end
// are skipped. Without a log the result is an empty string.
std::string last_log_line() {
    const auto* log = runtime().first<obj_text_log>();
    if (!log) return "";
    for (int r = obj_text_log::rows - 1; r >= 0; --r)
        if (!log->text_data[static_cast<std::size_t>(r)].text.empty()) return log->text_data[static_cast<std::size_t>(r)].text;
    return "";
}
// The bubble that shows now: a newer one replaces an older one only at the frame's end.
std::string speech() {
    std::string text;
    for (engine::Instance* bubble : runtime().all(obj_speech_bubble::kind_id))
        if (bubble->alive()) text = static_cast<obj_speech_bubble*>(bubble)->text;
    return text;
}
// Gives only the first page of the box's text. A closed box and a box without pages both give an
// empty string, so tests that need to tell them apart ask textbox_open.
std::string box_text() {
    const obj_textbox* box = textbox_open();
    return box && !box->input_text.empty() ? box->input_text.front() : "";
}
int count_of(engine::KindId kind) { return runtime().count(kind); }
std::vector<ItemStack> ground_stacks() {
    std::vector<ItemStack> out;
    for (engine::Instance* inst : runtime().all(kinds::obj_ground_item)) out.push_back(static_cast<obj_ground_item*>(inst)->stack());
    return out;
}
// Adds up amounts, not instances: two drops of 2 and 3 give 5. It looks at obj_drop_item, whereas
// ground_stacks looks at obj_ground_item, so the two helpers never count the same thing.
double dropped(double item) {
    double n = 0;
    for (engine::Instance* inst : runtime().all(kinds::obj_drop_item))
        if (static_cast<obj_drop_item*>(inst)->item == item) n += static_cast<obj_drop_item*>(inst)->amount;
    return n;
}
// The chest holds these stacks in its first slots and nothing else.
void fill_chest(obj_chest& chest, const std::vector<ItemStack>& stacks) {
    // Starting from a new ChestData leaves the slots after the given stacks empty. The list must
    // not be longer than the chest's twelve slots, since the loop does not check it.
    ChestData data;
    for (std::size_t i = 0; i < stacks.size(); ++i) data.slots[i] = stacks[i];
    chest_storage_store(chest.object_data, data);
}
// Fills from the first slot up and leaves the last ones free: with free_slots 1 only the last slot
// stays open, with 0 none does. Bows have no stacking, so a filled slot cannot take up more of
// them.
void fill_inventory_but(int free_slots) {
    for (int s = inventory_first_slot; s <= inventory_last_slot - free_slots; ++s) inventory_set_stack(s, {bow, 1, 50});
}

// The "objects" test world: every placed object the character meets, one terrain cell apart, the
// character standing by them once the world is entered.
class PlacedObjects : public game_test::GameTest {
public:
    static constexpr int settle_frames = 40;

    // The tiles are cleared and the kinds registered before the world is entered, and the settling
    // frames pass before a test looks for the character or the placed things.
    void SetUp() override {
        GameTest::SetUp();
        engine::tile_delete_all();
        register_map_kinds();
        register_player_kinds();
        ASSERT_EQ(test_world::enter_named("objects"), "");
        frames(settle_frames);
        ASSERT_NE(player(), nullptr);
    }
    // Runs in the reverse order of the set-up: the tiles go first, while the base fixture's
    // environment still stands.
    void TearDown() override {
        engine::tile_delete_all();
        GameTest::TearDown();
    }

    using GameTest::frames;

    static engine::Instance* player() { return runtime().first(kinds::obj_player); }

    // The live thing whose home is the top-left resource cell of terrain cell (col, row).
    template <class T>
    static T* at(int col, int row) {
        // A terrain cell spans two resource cells each way, so terrain cell (7, 8) means resource
        // cell (14, 16). A thing whose home is one of the other three resource cells is not found,
        // and the result is then null.
        for (engine::Instance* inst : runtime().all(T::kind_id)) {
            auto* thing = static_cast<T*>(inst);
            if (thing->grid_x == 2 * col && thing->grid_y == 2 * row) return thing;
        }
        return nullptr;
    }
    // Brings a fresh record of a placed object to life in terrain cell (col, row).
    template <class T>
    static T* place(int record, int col, int row) {
        // The record has to be in the grid before scr_add_resource is called, because that call is
        // given nothing but the cell. The result is null if no T came to life there.
        globals().resource_grid.set(2 * col, 2 * row, data::scr_object_template(record));
        scr_add_resource(2 * col, 2 * row);
        return at<T>(col, row);
    }
    static void stand_at(double x, double y) {
        engine::Instance* p = player();
        // The previous position is moved along with the current one, so that the jump does not
        // look like a very fast step of the character.
        p->x = p->xprevious = x;
        p->y = p->yprevious = y;
    }
    // Later tests measure walking away from this spot, 20 px right of and below the thing, so
    // changing the offset shifts their limits.
    static void stand_by(const engine::Instance& thing) { stand_at(thing.x + 20, thing.y + 20); }

    static void tap(double x, double y, int after = 1) {
        // Press and release each get a frame of their own, so that both are seen. With the default
        // for after, a tap takes three frames in all.
        engine::input_feed::touch_down(0, x, y);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1 + after);
    }
    static void drag(double x0, double y0, double x1, double y1) {
        // The press, the move and the release are fed in separate frames, so the thing pressed is
        // settled before the pointer leaves it.
        engine::input_feed::touch_down(0, x0, y0);
        frames(1);
        engine::input_feed::touch_move(0, x1, y1);
        frames(1);
        engine::input_feed::touch_up(0);
        frames(2);
    }
    // Opens the chest's window through its Search, as the menu does.
    static obj_gui_chest* open_chest(obj_chest& chest) {
        // Search works as a toggle, so the chest must be closed when this is called; on an open
        // one it would shut the window and return null. The character is moved first because the
        // window closes by the distance walked since it was opened.
        stand_by(chest);
        scr_handle_interact(interact_search, chest.id());
        frames(2);
        return runtime().first<obj_gui_chest>();
    }
    // The cells lie in rows of three, numbered from 0, and 17 px leads from a cell's corner into
    // it. Cell 5 is column 2 of row 1, so its point is 2 * 45 + 17 = 107 px right of the grid's
    // edge and 44 + 17 = 61 px below its top.
    static double cell_x(const obj_gui_chest& w, int i) { return w.x + obj_gui_chest::offset_x + 45 * (i % 3) + 17; }
    static double cell_y(const obj_gui_chest& w, int i) { return w.y + obj_gui_chest::offset_y + 44 * (i / 3) + 17; }
};

// ---- the option table and the menu ----

TEST_F(PlacedObjects, OptionTableCarriesEachOptionsActionAndIcon) {
    ASSERT_TRUE(scr_define_interact(opt::attack));
    EXPECT_EQ(scr_define_interact(opt::attack)->action, interact_talk);
    EXPECT_EQ(std::string(scr_define_interact(opt::destroy_container)->label), "Destroy");
    EXPECT_EQ(scr_define_interact(opt::climb_down)->icon, 11);
    // From 1 upwards an option's number and its action's code are the same, which is why the menus
    // below can be written with plain numbers. The two checks after the loop take the numbers just
    // outside the table on either side.
    for (int o = 1; o < interact_option_count; ++o) EXPECT_EQ(scr_define_interact(o)->action, o) << o;
    EXPECT_FALSE(scr_define_interact(-1));
    EXPECT_FALSE(scr_define_interact(interact_option_count));
}

// The built bed's menu, as a tap on it opens it, with the character beside it.
obj_interact_buttons* open_bed_menu(obj_bed*& bed) {
    // The six option numbers are two groups of three, one for each state. State 1 takes the second
    // group, 10, 3 and 9: sleep, examine and destroy. The bed is handed back through the
    // reference, and the result is null if the map has no bed there.
    bed = PlacedObjects::at<obj_bed>(7, 8);
    if (!bed) return nullptr;
    PlacedObjects::stand_by(*bed);
    PlacedObjects::frames(1);
    scr_create_interact(bed->id(), {8, 9, -1, 10, 3, 9}, 1, "Bed");
    PlacedObjects::frames(2);
    return interact_menu_open();
}

TEST_F(PlacedObjects, MenuShowsTheOptionsOfTheStateItWasOpenedWith) {
    obj_bed* bed = nullptr;
    obj_interact_buttons* menu = open_bed_menu(bed);
    ASSERT_NE(menu, nullptr);
    // Three buttons are filled, at indexes 0 to 2, so option_count holds the index of the last one
    // and not their number.
    EXPECT_EQ(menu->option_count, 2);
    EXPECT_EQ(menu->interact_button[0].action, interact_sleep);
    EXPECT_EQ(menu->interact_button[2].action, interact_destroy);
    EXPECT_TRUE(menu->visible);
    // A second opening of the same target closes it; another target replaces it.
    scr_create_interact(bed->id(), {8, 9, -1, 10, 3, 9}, 1, "Bed");
    EXPECT_EQ(interact_menu_open(), nullptr);
    scr_create_interact(bed->id(), {8, 9, -1, 10, 3, 9}, 1, "Bed");
    // The anvil's state is 0, so its menu takes the first group, 3 and 9. The bed's menu must be
    // gone by then, as just one menu may exist.
    scr_create_interact(at<obj_anvil>(11, 6)->id(), {3, 9, -1, -1, -1, -1}, 0, "Anvil");
    ASSERT_NE(interact_menu_open(), nullptr);
    EXPECT_EQ(interact_menu_open()->name, "Anvil");
    EXPECT_EQ(count_of(kinds::obj_interact_buttons), 1);
    // The item panel takes its place.
    open_item_info(kinds::obj_inventory, rock, 1);
    EXPECT_EQ(interact_menu_open(), nullptr);
}

TEST_F(PlacedObjects, MenuWithoutOptionsNeverShowsAndWalkingAwayClosesIt) {
    auto* anvil = at<obj_anvil>(11, 6);
    stand_by(*anvil);
    frames(1);
    scr_create_interact(anvil->id(), {3, 9, -1, -1, -1, -1}, 1, "Anvil");  // no options in state 1
    frames(2);
    EXPECT_EQ(interact_menu_open(), nullptr);
    scr_create_interact(anvil->id(), {3, 9, -1, -1, -1, -1}, 0, "Anvil");
    frames(2);
    ASSERT_NE(interact_menu_open(), nullptr);
    // The distance counts from where the character stood when the menu opened, not from the anvil:
    // 29 - 20 = 9 px keeps it open and 30 - 20 = 10 px closes it.
    stand_at(anvil->x + 29, anvil->y + 20);  // 9 px
    frames(1);
    EXPECT_NE(interact_menu_open(), nullptr);
    stand_at(anvil->x + 30, anvil->y + 20);  // 10 px
    frames(1);
    EXPECT_EQ(interact_menu_open(), nullptr);
}

TEST_F(PlacedObjects, ButtonRunsItsActionOnlyWhenReleasedInsideItsBox) {
    obj_bed* bed = nullptr;
    obj_interact_buttons* menu = open_bed_menu(bed);
    ASSERT_NE(menu, nullptr);
    // One step to the right of the first button is the button at index 1, which is Examine for a
    // built bed.
    const double bx = menu->x + obj_interact_buttons::button_left_px + obj_interact_buttons::button_step_px + 17;
    const double by = menu->y + obj_interact_buttons::button_top_px + 17;
    drag(bx, by, bx + 60, by);  // Examine pressed, let go outside
    EXPECT_EQ(textbox_open(), nullptr);
    ASSERT_NE(interact_menu_open(), nullptr);
    // A release outside leaves the menu open but must also forget the pressed button, or a later
    // release could still run it.
    EXPECT_EQ(interact_menu_open()->active_button, -1);
    tap(bx, by);
    EXPECT_NE(box_text().find("I made my bed"), std::string::npos);
    EXPECT_EQ(interact_menu_open(), nullptr);
}

// ---- the eighteen actions ----

struct ActionCase {
    // It becomes part of the test's name, so it must be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    // Sets the scene up and returns the target.
    std::function<engine::InstanceId(PlacedObjects&)> target;
    int action;
    // It gets the id and not a pointer, because several actions destroy their target; exists can
    // still be asked about the id.
    std::function<void(engine::InstanceId)> check;
};

class Actions : public PlacedObjects, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Actions, DoWhatTheyAreFor) {
    const ActionCase& c = GetParam();
    // A fixed seed makes actions that draw random numbers come out the same in each run. It is set
    // before the scene is built, so draws made by the set-up are covered too.
    engine::rng().seed(7);
    const engine::InstanceId target = c.target(*this);
    scr_handle_interact(c.action, target);
    frames(2);
    c.check(target);
}

// The thing of a kind in terrain cell (col, row), with the character standing by it.
template <class T>
engine::InstanceId beside(int col, int row) {
    // Returns noone when the cell holds no T, and the action then runs on a target that does not
    // exist, so a check that looks its target up will show the mistake.
    T* thing = PlacedObjects::at<T>(col, row);
    if (!thing) return engine::noone;
    PlacedObjects::stand_by(*thing);
    return thing->id();
}
template <class T>
std::function<engine::InstanceId(PlacedObjects&)> near(int col, int row) {
    // The lookup is wrapped in a function because the table of cases is built before a world
    // exists. Only the cell's numbers are captured, and the thing is found when the test runs.
    return [=](PlacedObjects&) { return beside<T>(col, row); };
}

const std::vector<ActionCase> action_cases{
    {"TalkToAnObjectDoesNothing", near<obj_anvil>(11, 6), interact_talk,
     [](engine::InstanceId) { EXPECT_EQ(textbox_open(), nullptr); }},
    {"ExamineResourceSaysItsText", near<obj_resource_parent>(6, 10), interact_examine_resource,
     [](engine::InstanceId) {
         // rfind with position 0 can match only at the very start, so a result of 0 means that the
         // text begins with this prefix.
         EXPECT_EQ(box_text().rfind("[N:Tester]", 0), 0u) << box_text();
         EXPECT_NE(box_text().find("[E:E]"), std::string::npos);
         EXPECT_EQ(last_log_line().rfind("You examine the ", 0), 0u);
     }},
    {"ExamineObjectSaysItsText", near<obj_anvil>(11, 6), interact_examine_object,
     [](engine::InstanceId) {
         EXPECT_NE(box_text().find("An anvil, useful for forging metal"), std::string::npos);
         EXPECT_EQ(last_log_line(), "You examine the Anvil");
     }},
    {"BoardWithinReach",
     [](PlacedObjects&) {
         auto* raft = PlacedObjects::place<obj_raft>(data::object_record::raft, 4, 10);
         PlacedObjects::stand_by(*raft);
         return raft->id();
     },
     interact_board,
     [](engine::InstanceId raft) {
         // raft_ridden holds the id of the raft while the character is on it and 0 otherwise.
         EXPECT_EQ(globals().player_array[pa::raft_ridden].whole(), raft);
         EXPECT_EQ(runtime().find<obj_raft>(raft)->activated, 1);
         EXPECT_EQ(last_log_line(), "You hop onto the raft");
     }},
    {"BoardTooFarAway",
     [](PlacedObjects&) { return PlacedObjects::place<obj_raft>(data::object_record::raft, 4, 12)->id(); }, interact_board,
     [](engine::InstanceId) {
         // The raft was placed without moving the character to it, so boarding must fail and leave
         // nothing ridden.
         EXPECT_EQ(globals().player_array[pa::raft_ridden].real(), 0);
         EXPECT_EQ(last_log_line(), "I am too far away...");
     }},
    {"UnboardTakesTheRaftsDepth",
     [](PlacedObjects&) {
         auto* raft = PlacedObjects::place<obj_raft>(data::object_record::raft, 4, 10);
         PlacedObjects::stand_by(*raft);
         // The character has to be aboard first. The raft's depth is changed only after that, so
         // the 3 found on the character later can only have been taken over when it got off.
         scr_handle_interact(interact_board, raft->id());
         raft->water_depth = 3;
         return raft->id();
     },
     interact_unboard,
     [](engine::InstanceId raft) {
         EXPECT_EQ(globals().player_array[pa::raft_ridden].real(), 0);
         EXPECT_EQ(runtime().find<obj_raft>(raft)->cell(od::cell_state), 0);
         EXPECT_EQ(as_player(runtime().first(kinds::obj_player))->water_depth, 3);
     }},
    {"ConstructionListsTheMissingParts",
     [](PlacedObjects&) {
         auto* bed = PlacedObjects::at<obj_bed>(5, 8);
         bed->object_data[od::current_frame] = 2;
         return bed->id();
     },
     interact_construction,
     [](engine::InstanceId) {
         // Missing parts are named one by one and not added up, so two planks appear as two
         // entries of 1x.
         EXPECT_EQ(box_text(), "I need 1x Wooden plank 1x Wooden plank to finish building that!");
         EXPECT_EQ(last_log_line(), "You examine the Bed");
     }},
    {"ConstructionOfABuiltBed", near<obj_bed>(7, 8), interact_construction,
     [](engine::InstanceId) { EXPECT_EQ(box_text(), "I have already finished building that!"); }},
    {"DestroyGivesTheCampfireBackAlwaysAndItsPot",
     [](PlacedObjects&) {
         auto* fire = PlacedObjects::at<obj_campfire>(5, 6);
         fire->set_pot();
         return fire->id();
     },
     interact_destroy,
     [](engine::InstanceId fire) {
         EXPECT_FALSE(runtime().exists(fire));
         // Terrain cell (5, 6) is resource cell (10, 12). It has to be emptied along with the
         // instance, or the campfire would come back when the cell is next brought to life.
         EXPECT_EQ(globals().resource_grid.get(10, 12), engine::Value(0.0));
         EXPECT_EQ(dropped(data::item_no::campfire), 1);
         EXPECT_EQ(dropped(data::item_no::cooking_pot), 1);
         EXPECT_EQ(last_log_line(), "You destroy the Campfire");
     }},
    {"SleepRefusedByDay", near<obj_bed>(7, 8), interact_sleep,
     [](engine::InstanceId) { EXPECT_EQ(speech(), sleep_day_text); }},
    {"SleepRefusedWhenRestedWhateverElse",
     [](PlacedObjects&) {
         // Darkness and combat are set as well, so that being rested is tested against other
         // conditions and its text still has to be the one spoken.
         globals().world_data[wd::darkness] = 0.9;
         globals().player_array[pa::in_combat] = 1;
         globals().player_array[pa::rested_timer] = 100;
         // A rested character has been told so on waking, before it tries the bed again.
         test_world::run_frames(2);
         return beside<obj_bed>(7, 8);
     },
     interact_sleep, [](engine::InstanceId) { EXPECT_EQ(speech(), sleep_rested_text); }},
    {"SearchOpensTheChest", near<obj_chest>(5, 4), interact_search,
     [](engine::InstanceId chest) {
         ASSERT_NE(runtime().first<obj_gui_chest>(), nullptr);
         EXPECT_EQ(runtime().first<obj_gui_chest>()->parent, chest);
         EXPECT_EQ(runtime().find<obj_chest>(chest)->chest_active, 1);
     }},
    {"SearchOpensTheBarrelForGood", near<obj_barrel>(7, 4), interact_search,
     [](engine::InstanceId barrel) {
         const auto* b = runtime().find<obj_barrel>(barrel);
         // The opened state is written to the record as well as to the picture, so the barrel
         // stays open if it is made again from its record.
         EXPECT_EQ(b->cell(od::cell_state), 1);
         EXPECT_EQ(b->cell(od::current_frame), 1);
         EXPECT_EQ(b->image_index, 1);
     }},
    {"HarvestTakesTheRipeCrop", near<obj_resource_parent>(7, 11), interact_harvest,
     [](engine::InstanceId crop) {
         EXPECT_FALSE(runtime().exists(crop));
         EXPECT_EQ(globals().resource_grid.get(14, 22), engine::Value(0.0));
         EXPECT_EQ(runtime().count(kinds::obj_action_bubble), 1);
     }},
    {"DestroyContainerSpillsEveryStackAndNoEmptyOne",
     [](PlacedObjects&) {
         auto* chest = PlacedObjects::at<obj_chest>(5, 4);
         fill_chest(*chest, {{rock, 3, 100}, {}, {arrow, 7, 100}, {apple, 2, 100}, {bow, 1, 40}, {}, {rock, 1, 100}});
         return chest->id();
     },
     interact_destroy_container,
     [](engine::InstanceId chest) {
         EXPECT_FALSE(runtime().exists(chest));
         EXPECT_EQ(globals().resource_grid.get(10, 8), engine::Value(0.0));
         // Seven slots were given and two of them are empty, so five stacks must lie on the
         // ground. Stacks of the same item are not joined: the two lots of rock stay separate.
         EXPECT_EQ(ground_stacks().size(), 5u);
         EXPECT_EQ(last_log_line(), "You destroy the Chest");
     }},
    {"OpenGate",
     [](PlacedObjects&) { return PlacedObjects::place<obj_defensive_structure>(data::object_record::fence_gate, 4, 12)->id(); },
     interact_open_gate,
     [](engine::InstanceId gate) {
         // The gate stands in the cell where a raft was too far away to board, and the character
         // was not moved, so opening it does not depend on that reach.
         const auto* g = runtime().find<obj_defensive_structure>(gate);
         EXPECT_EQ(g->cell(od::current_frame), 1);
         EXPECT_EQ(g->cell(od::cell_state), 1);
         EXPECT_EQ(g->image_index, 1);
     }},
    {"CloseGate",
     [](PlacedObjects&) {
         auto* gate = PlacedObjects::place<obj_defensive_structure>(data::object_record::fence_gate, 4, 12);
         scr_handle_interact(interact_open_gate, gate->id());
         return gate->id();
     },
     interact_close_gate,
     [](engine::InstanceId gate) {
         EXPECT_EQ(runtime().find<obj_defensive_structure>(gate)->cell(od::cell_state), 0);
         EXPECT_EQ(runtime().find<obj_defensive_structure>(gate)->image_index, 0);
     }},
    {"BucketWindsUp", near<obj_well>(11, 4), interact_well_bucket,
     [](engine::InstanceId well) { EXPECT_EQ(runtime().find<obj_well>(well)->cell(od::current_frame), 3); }},
    {"FirstWellSearchBringsUpTwoStacks", near<obj_well>(11, 4), interact_search_well,
     [](engine::InstanceId well) {
         // The well keeps a mark in target_location that its stacks have been brought up. The next
         // case sets this mark by hand to get the later search without the first.
         EXPECT_EQ(ground_stacks().size(), 2u);
         EXPECT_EQ(runtime().find<obj_well>(well)->cell(od::target_location), 1);
     }},
    {"LaterWellSearchOnlySpeaks",
     [](PlacedObjects&) {
         const engine::InstanceId well = beside<obj_well>(11, 4);
         runtime().find<obj_well>(well)->object_data[od::target_location] = 1;
         return well;
     },
     interact_search_well, [](engine::InstanceId) {
         EXPECT_TRUE(ground_stacks().empty());
         EXPECT_FALSE(speech().empty());
     }},
    {"StatueGivesItsRewardOnce", near<obj_object_generic>(9, 8), interact_inspect_statue,
     [](engine::InstanceId statue) {
         EXPECT_EQ(inventory_items(), 1);
         // cell_state 1 records that the reward has been given, which is what turns the second
         // inspection into a mere description.
         EXPECT_EQ(runtime().find<obj_object_generic>(statue)->cell(od::cell_state), 1);
         EXPECT_EQ(box_text(), "[N:Tester]An object falls from the statue's mouth[E:E]");
         // The box must be closed before the statue is inspected again, because actions are
         // refused while a dialogue box is open and the second check would then prove nothing.
         textbox_remove();
         scr_handle_interact(interact_inspect_statue, statue);
         PlacedObjects::frames(1);
         EXPECT_EQ(inventory_items(), 1);
         EXPECT_NE(box_text().find("A strange looking statue"), std::string::npos);
     }},
    {"RefusedWhileADialogueBoxIsOpen",
     [](PlacedObjects&) {
         const engine::InstanceId anvil = beside<obj_anvil>(11, 6);
         textbox_new_instance("", "Hello", TextboxSource::literal, engine::noone, -4);
         return anvil;
     },
     interact_destroy,
     [](engine::InstanceId anvil) {
         EXPECT_TRUE(runtime().exists(anvil));
         EXPECT_EQ(last_log_line(), interact_refused_text);
     }},
    {"CodeOutsideTheTableChangesNothing", near<obj_anvil>(11, 6), 19,
     [](engine::InstanceId anvil) { EXPECT_TRUE(runtime().exists(anvil)); }},
};

// The table above must stay ahead of this in the file, since objects of one file are initialised
// from top to bottom and ValuesIn copies the cases.
INSTANTIATE_TEST_SUITE_P(Eighteen, Actions, ::testing::ValuesIn(action_cases),
                         [](const ::testing::TestParamInfo<ActionCase>& p) { return std::string(p.param.name); });

// ---- the chest and its window ----

struct TakeCase {
    const char* name;
    int free_slots;                    // the inventory is full of bows but for these last slots
    ItemStack top_up;                  // a stack in the last full slot, to be topped up (none: a bow)
    std::vector<ItemStack> chest;      // slots 0.. of the chest
    bool take_all;                     // Take All, or Take of slot 0
    std::vector<ItemStack> chest_after;
    double rocks_after;                // rocks owned afterwards
    bool refused;                      // the character says there is not enough space
};

class ChestTakes : public PlacedObjects, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(ChestTakes, MoveWhatFitsAndLeaveTheRestInTheChest) {
    const TakeCase& c = GetParam();
    auto* chest = at<obj_chest>(5, 4);
    fill_chest(*chest, c.chest);
    fill_inventory_but(c.free_slots);
    // Replaces the bow in the last filled slot: with free_slots 0 that is the very last slot, with
    // 1 the one before it. It has to follow the filling, which would otherwise overwrite it.
    if (!c.top_up.empty()) inventory_set_stack(inventory_last_slot - c.free_slots, c.top_up);
    obj_gui_chest* window = open_chest(*chest);
    ASSERT_NE(window, nullptr);
    globals().chest_holditemno = 0;
    // Setting the timer to 1 lets the button's work run in the next frame without a tap. Take
    // works on the selected slot, hence the 0 stored just before, after the window has opened.
    window->set_timer(c.take_all ? obj_gui_chest::take_all_timer : obj_gui_chest::take_timer, 1);
    frames(3);
    const ChestData after = chest_storage_of(chest->object_data);
    // Only the slots listed in the case are compared; what the others hold is not looked at.
    for (std::size_t i = 0; i < c.chest_after.size(); ++i) EXPECT_EQ(after.slots[i], c.chest_after[i]) << "slot " << i;
    EXPECT_EQ(inventory_number(rock), c.rocks_after);
    EXPECT_TRUE(ground_stacks().empty());
    // Compares two truths, so it also fails if the character complains although everything fitted.
    EXPECT_EQ(speech() == "I dont have enough space!", c.refused);
}

const ItemStack no_stack{};
// Rocks stack to 10. With 8 in the bag and 5 in the chest, 2 move and 3 stay, keeping their own 70
// as third value. With 9 in the bag and 4 in the chest, 1 moves and 3 stay. Where one slot is
// free, the rocks take it and the bow is left behind. As soon as something stays for want of room,
// the character says so.
INSTANTIATE_TEST_SUITE_P(
    FullAndPartialRoom, ChestTakes,
    ::testing::Values(
        TakeCase{"TakeAllWithRoom", 20, no_stack, {{rock, 3, 100}, {arrow, 7, 90}}, true, {no_stack, no_stack}, 3, false},
        TakeCase{"TakeAllLeavesWhatHasNoSlot", 1, no_stack, {{rock, 3, 100}, {bow, 1, 40}}, true,
                 {no_stack, {bow, 1, 40}}, 3, true},
        TakeCase{"TakeAllTopsUpAndKeepsTheRest", 0, {rock, 8, 100}, {{rock, 5, 70}}, true, {{rock, 3, 70}}, 10, true},
        TakeCase{"TakeWithRoom", 1, no_stack, {{rock, 4, 100}, {rock, 2, 100}}, false, {no_stack, {rock, 2, 100}}, 4, false},
        TakeCase{"TakeKeepsWhatDoesNotFit", 0, {rock, 9, 100}, {{rock, 4, 60}}, false, {{rock, 3, 60}}, 10, true},
        TakeCase{"TakeWithoutRoom", 0, no_stack, {{bow, 1, 40}}, false, {{bow, 1, 40}}, 0, true}),
    [](const ::testing::TestParamInfo<TakeCase>& p) { return std::string(p.param.name); });

TEST_F(PlacedObjects, SearchOpensAndClosesTheChestAndWalkingAwayClosesBoth) {
    auto* chest = at<obj_chest>(5, 4);
    ASSERT_NE(open_chest(*chest), nullptr);
    EXPECT_EQ(chest->image_index, 1);
    scr_handle_interact(interact_search, chest->id());
    frames(2);
    EXPECT_EQ(runtime().first<obj_gui_chest>(), nullptr);
    EXPECT_EQ(chest->chest_active, 0);
    EXPECT_EQ(chest->image_index, 0);
    ASSERT_NE(open_chest(*chest), nullptr);
    // The chest was opened from 20 px below it, so 69 is a walk of 49 px and keeps the window
    // open, while 70 makes it 50 px and closes it.
    stand_at(chest->x + 20, chest->y + 69);  // 49 px from where it was opened
    frames(1);
    EXPECT_NE(runtime().first<obj_gui_chest>(), nullptr);
    stand_at(chest->x + 20, chest->y + 70);
    frames(1);
    EXPECT_EQ(runtime().first<obj_gui_chest>(), nullptr);
    // The chest's own flag is checked one frame later than the window, which leaves it a frame to
    // follow.
    frames(1);
    EXPECT_EQ(chest->chest_active, 0);
}

TEST_F(PlacedObjects, OpeningASecondChestClosesTheFirst) {
    auto* first = at<obj_chest>(5, 4);
    auto* second = place<obj_chest>(data::object_record::chest, 6, 5);
    ASSERT_NE(second, nullptr);
    open_chest(*first);
    ASSERT_NE(open_chest(*second), nullptr);
    EXPECT_EQ(runtime().count(kinds::obj_gui_chest), 1);
    EXPECT_EQ(runtime().first<obj_gui_chest>()->parent, second->id());
    EXPECT_EQ(first->chest_active, 0);
    EXPECT_EQ(second->chest_active, 1);
}

TEST_F(PlacedObjects, AStackTakenAndNotPressedAgainIsGoneFromTheChestOnceTheWindowCloses) {
    auto* chest = at<obj_chest>(5, 4);
    fill_chest(*chest, {{rock, 4, 100}});
    obj_gui_chest* window = open_chest(*chest);
    ASSERT_NE(window, nullptr);
    window->set_timer(obj_gui_chest::take_all_timer, 1);
    frames(2);
    // The character walks off with the keys: no further press reaches the window.
    stand_at(chest->x + 20, chest->y + 90);
    // From 20 to 90 is 70 px, well past the 50 px at which the window closes. The taken stack must
    // by then be written to the chest's record, or it would exist both there and in the bag.
    frames(3);
    ASSERT_EQ(runtime().first<obj_gui_chest>(), nullptr);
    EXPECT_TRUE(chest_storage_of(chest->object_data).at(0).empty());
    ASSERT_NE(open_chest(*chest), nullptr);
    // The reopened window fills its own copy from the record, so this shows that the stack does
    // not return by that way either.
    EXPECT_TRUE(runtime().first<obj_gui_chest>()->chest_data.at(0).empty());
    EXPECT_EQ(inventory_number(rock), 4);
}

TEST_F(PlacedObjects, ASelectionEndsWithItsWindow) {
    auto* chest = at<obj_chest>(5, 4);
    fill_chest(*chest, {{rock, 4, 100}, {arrow, 6, 100}, {apple, 2, 100}, {rock, 1, 100}});
    obj_gui_chest* window = open_chest(*chest);
    ASSERT_NE(window, nullptr);
    tap(cell_x(*window, 3), cell_y(*window, 3));
    ASSERT_EQ(globals().chest_holditemno, 3);
    runtime().destroy(window);
    // No frame runs in between, so the selection has to be dropped as part of destroying the
    // window. Left at 3, it would point into whichever chest is opened next.
    EXPECT_EQ(globals().chest_holditemno, -1);
    frames(2);
    window = open_chest(*chest);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(globals().chest_holditemno, -1);
    // A release on an inventory cell moves nothing out of the chest while nothing is selected.
    auto* bag = runtime().create<obj_inventory>(0, 0);
    frames(1);
    // This is the first inventory cell, slot 1. The chest still has a rock in slot 3, the one
    // selected earlier, so a selection left over would show as that rock moving here.
    tap(bag->x + obj_inventory::offset_x + 17, bag->y + obj_inventory::offset_y + 17);
    EXPECT_EQ(chest_storage_of(chest->object_data).at(3), (ItemStack{rock, 1, 100}));
    EXPECT_TRUE(inventory_stack(1).empty());
}

TEST_F(PlacedObjects, StacksMoveBetweenTheChestAndTheInventory) {
    auto* chest = at<obj_chest>(5, 4);
    fill_chest(*chest, {{rock, 4, 100}, {arrow, 6, 100}, {rock, 2, 100}});
    inventory_set_stack(1, {apple, 3, 100});
    obj_gui_chest* window = open_chest(*chest);
    auto* bag = runtime().create<obj_inventory>(0, 0);
    frames(1);
    const double bag_x = bag->x + obj_inventory::offset_x + 17, bag_y = bag->y + obj_inventory::offset_y + 17;
    // A held inventory stack onto an empty chest cell.
    drag(bag_x, bag_y, cell_x(*window, 5), cell_y(*window, 5));
    EXPECT_EQ(chest_storage_of(chest->object_data).at(5), (ItemStack{apple, 3, 100}));
    EXPECT_TRUE(inventory_stack(1).empty());
    // A selected chest cell onto one of the same item changes nothing and keeps the selection.
    drag(cell_x(*window, 0), cell_y(*window, 0), cell_x(*window, 2), cell_y(*window, 2));
    EXPECT_EQ(chest_storage_of(chest->object_data).at(2), (ItemStack{rock, 2, 100}));
    EXPECT_EQ(globals().chest_holditemno, 0);
    // Onto a different item the two exchange (the press on a cell not selected selects it).
    drag(cell_x(*window, 1), cell_y(*window, 1), cell_x(*window, 2), cell_y(*window, 2));
    EXPECT_EQ(chest_storage_of(chest->object_data).at(2), (ItemStack{arrow, 6, 100}));
    EXPECT_EQ(chest_storage_of(chest->object_data).at(1), (ItemStack{rock, 2, 100}));
    EXPECT_EQ(globals().chest_holditemno, -1);
    // A selected chest cell, then a tap on an inventory cell: the stack goes into the inventory.
    tap(cell_x(*window, 0), cell_y(*window, 0));
    tap(bag_x, bag_y);
    EXPECT_EQ(inventory_stack(1), (ItemStack{rock, 4, 100}));
    EXPECT_TRUE(chest_storage_of(chest->object_data).at(0).empty());
}

TEST_F(PlacedObjects, ADamagedSaveNeverReachesPastTheTwelveSlots) {
    engine::Value record = data::scr_object_template(data::object_record::chest);
    // Slot numbers run from 0 to 11. A stored last slot beyond that range is brought to its nearer
    // end when the record is read, so loops over the slots stay inside the array.
    record[od::storage_last_slot] = 5000;
    EXPECT_EQ(chest_storage_of(record).chest_last_slot, 11);
    record[od::storage_last_slot] = -3;
    EXPECT_EQ(chest_storage_of(record).chest_last_slot, 0);
}

// ---- fires, the furnace and torches ----

double light_radius_px(const LightHandle& light) {
    const Globals& g = globals();
    // A dead handle gives -1, which no real radius can be mistaken for. The stored radius is
    // scaled by the light system's quality, so it is divided out again: 50 at a quality of 0.5
    // means 100 px.
    if (!lsys_light_valid(light)) return -1;
    return g._lsys_light[static_cast<std::size_t>(light.slot)].radius / g._lsys_quality;
}

TEST_F(PlacedObjects, ALitCampfireBurnsDownGivingLightAndGoesOut) {
    auto* fire = at<obj_campfire>(7, 6);
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->lit());
    // The light is the fire's base radius plus a share for its fuel plus some flicker. The fuel is
    // at most a full load, so the radius must lie between the base and the base with both
    // additions.
    const double r = light_radius_px(fire->light);
    EXPECT_GE(r, fire->radius);
    EXPECT_LE(r, fire->radius + obj_campfire::light_per_fuel_px + obj_campfire::flicker_spread_px);
    EXPECT_LT(fire->cell(od::campfire_fuel), 1);
    fire->object_data[od::campfire_fuel] = 0.004;  // two ticks left
    // The bound of 60 frames makes a fire that does not go out fail the test instead of running
    // for ever.
    for (int i = 0; i < 60 && fire->lit(); ++i) frames(1);
    EXPECT_FALSE(fire->lit());
    EXPECT_EQ(fire->cell(od::cell_state), 0);
    EXPECT_FALSE(lsys_light_valid(fire->light));
}

TEST_F(PlacedObjects, OnlyAFireTheCharacterLightsCountsAsLit) {
    // The lit campfire of the map has been made again on entering the world: that is no new fire.
    EXPECT_TRUE(at<obj_campfire>(7, 6)->lit());
    EXPECT_EQ(globals().statistics[st::fires_lit].real(), 0);
    auto* fire = at<obj_campfire>(5, 6);
    ASSERT_TRUE(fire->light_fire());
    // Lighting a burning fire is refused, so it neither refills the fuel nor adds to the count of
    // fires lit.
    EXPECT_FALSE(fire->light_fire());
    frames(2);
    EXPECT_TRUE(fire->lit());
    // Two frames have passed but only one tick of fuel is gone, because fuel burns by ticks and
    // not by frames.
    EXPECT_EQ(fire->cell(od::campfire_fuel), obj_campfire::full_fuel - obj_campfire::fuel_per_tick);
    EXPECT_EQ(globals().statistics[st::fires_lit].real(), 1);
    // Handed back out of view and made again, it burns on with its fuel and counts no second time.
    const double fuel = fire->cell(od::campfire_fuel);
    fire->object_data[od::live_instance] = -4;
    // The record is copied into the grid before the instance is destroyed, since it is read from
    // that instance. scr_add_resource then builds the new fire from this cell with its state and
    // fuel.
    globals().resource_grid.set(10, 12, fire->object_data);
    runtime().destroy(fire);
    scr_add_resource(10, 12);
    frames(2);
    fire = at<obj_campfire>(5, 6);
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->lit());
    EXPECT_LE(fire->cell(od::campfire_fuel), fuel);
    EXPECT_EQ(globals().statistics[st::fires_lit].real(), 1);
}

TEST_F(PlacedObjects, AFireNeverHoldsMoreThanAFullLoadOfFuel) {
    // The record is changed before the fire exists, which place cannot do as it writes a fresh
    // template. Resource cell (8, 20) is terrain cell (4, 10), where the fire is looked up below.
    engine::Value cell = data::scr_object_template(data::object_record::campfire);
    cell[od::cell_state] = 1;
    cell[od::campfire_fuel] = 1e9;
    globals().resource_grid.set(8, 20, cell);
    scr_add_resource(8, 20);
    frames(3);
    auto* fire = at<obj_campfire>(4, 10);
    ASSERT_TRUE(fire && fire->lit());
    EXPECT_LE(fire->cell(od::campfire_fuel), obj_campfire::full_fuel);
    EXPECT_LE(light_radius_px(fire->light), fire->radius + obj_campfire::light_per_fuel_px + obj_campfire::flicker_spread_px);
}

TEST_F(PlacedObjects, ALitCampfireBurnsWhoeverWalksIntoItAndAColdOneDoesNot) {
    auto* fire = at<obj_campfire>(7, 6);
    Globals& g = globals();
    // The cooldown starts at 0 so that a rise above 0 can only come from this contact with the
    // flames.
    g.bounce_cooldown = 0;
    stand_at(fire->x, fire->y);
    frames(1);
    EXPECT_GT(g.bounce_cooldown, 0);
    EXPECT_EQ(g.player_array[pa::action_flags][af::is_knocked_back].real(), 1);
    auto* cold = at<obj_campfire>(5, 6);
    g.bounce_cooldown = 0;
    g.player_array[pa::action_flags][af::is_knocked_back] = 0;
    stand_at(cold->x, cold->y);
    // The knock-back has left the character moving. Its speed and flag are cleared so that it
    // stays on the cold fire for the frame that is checked.
    player()->set_speed(0);
    frames(1);
    EXPECT_EQ(g.bounce_cooldown, 0);
}

TEST_F(PlacedObjects, TheFurnaceFlaresForTwoSecondsAndASecondCraftPutsItOut) {
    auto* furnace = at<obj_furnace>(9, 6);
    // The result tells whether a furnace was near enough to flare: 10 px away is, 200 px is not.
    ASSERT_TRUE(furnace_flare_near(furnace->x + 10, furnace->y));
    EXPECT_FALSE(furnace_flare_near(furnace->x + 200, furnace->y));
    frames(1);
    EXPECT_TRUE(furnace->burning());
    EXPECT_EQ(furnace->image_index, 1);
    EXPECT_TRUE(lsys_light_valid(furnace->light));
    frames(2 * engine::room_speed);
    EXPECT_FALSE(furnace->burning());
    // The first flare has run out, so this starts a new one. The next call comes 10 frames later,
    // while it still burns, and puts it out.
    furnace_flare_near(furnace->x, furnace->y);
    frames(10);
    furnace_flare_near(furnace->x, furnace->y);
    frames(1);
    EXPECT_FALSE(furnace->burning());
    // Waits out the full length of a flare once more, so that a timer left over from the one cut
    // short would have had time to light the furnace again.
    frames(2 * engine::room_speed);
    EXPECT_FALSE(furnace->burning());
    EXPECT_EQ(furnace->image_index, 0);
}

TEST_F(PlacedObjects, TheHeldTorchLightsTheWayAndWears) {
    Globals& g = globals();
    // The torch is put into the inventory as well as the off hand, with the same amount and the
    // same third value in both.
    inventory_set_stack(1, {data::item_no::torch, 1, 100});
    equip_item(data::slot_off_hand, data::item_no::torch, 1, 100);
    auto* flame = runtime().first<obj_torch_fire>();
    ASSERT_NE(flame, nullptr);
    frames(1);
    EXPECT_TRUE(lsys_light_valid(flame->light));
    // Walking left, the flame is in the hand 9 px left of and 29 px above the character.
    const int left = g.game_data[gd::key_move_left].whole();
    engine::input_feed::key_down(left);
    frames(3);
    EXPECT_DOUBLE_EQ(flame->x - player()->x, -9);
    EXPECT_DOUBLE_EQ(flame->y - player()->y, -29);
    engine::input_feed::key_up(left);
    frames(1);
    // One whole step of wear has to pass before the torch loses anything. The third value of the
    // equipped slot drops below 100, while the item itself stays in the hand.
    frames(flame->torch_durabiltiy_step);
    EXPECT_LT(g.plr_eq[data::slot_off_hand][2].real(), 100);
    EXPECT_EQ(g.plr_eq[data::slot_off_hand][0].real(), data::item_no::torch);
    // However long it burns, its light keeps a radius of its own.
    flame->intensity = -1000;
    // Forces the next dimming at once, from an absurdly low intensity. The floor must lift it
    // again, as a radius of zero or less would be no light.
    flame->set_timer(obj_torch_fire::dim_timer, 1);
    frames(1);
    EXPECT_GE(flame->intensity, obj_torch_fire::intensity_floor());
    EXPECT_GT(light_radius_px(flame->light), 0);
}

TEST_F(PlacedObjects, TheFlamesEndLeavesTheTorchInTheHand) {
    Globals& g = globals();
    inventory_set_stack(1, {data::item_no::torch, 1, 80});
    equip_item(data::slot_off_hand, data::item_no::torch, 1, 80);
    ASSERT_NE(runtime().first<obj_torch_fire>(), nullptr);
    // The teardown of a change of map ends every instance, the flame among them.
    runtime().destroy(runtime().first<obj_torch_fire>());
    EXPECT_EQ(runtime().first<obj_torch_fire>(), nullptr);
    // Destroying the flame must not unequip the torch or change its wear, or a change of map would
    // cost the player the torch.
    EXPECT_EQ(g.plr_eq[data::slot_off_hand][0].real(), data::item_no::torch);
    EXPECT_EQ(g.plr_eq[data::slot_off_hand][2].real(), 80);
}

TEST_F(PlacedObjects, ATorchThatBurnsOutTakesItsFlame) {
    Globals& g = globals();
    inventory_set_stack(1, {data::item_no::torch, 1, 1});
    equip_item(data::slot_off_hand, data::item_no::torch, 1, 1);
    auto* flame = runtime().first<obj_torch_fire>();
    ASSERT_NE(flame, nullptr);
    // The handle is copied now because the flame is gone by the time its light is checked.
    const LightHandle light = flame->light;
    // The torch has 1 left, so a single step of wear uses it up. The one extra frame lets the
    // flame and its light go before the hand is checked for 0, meaning empty.
    frames(flame->torch_durabiltiy_step + 1);
    EXPECT_EQ(runtime().first<obj_torch_fire>(), nullptr);
    EXPECT_FALSE(lsys_light_valid(light));
    EXPECT_EQ(g.plr_eq[data::slot_off_hand][0].real(), 0);
}

}  // namespace
