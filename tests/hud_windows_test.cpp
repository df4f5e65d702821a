/*
 * Drives the interface through fed touches, one frame at a time, and checks how tabs, the
 * inventory window, hotbar, item panel, window dragging, saved positions and ground items answer.
 * Tests put stacks straight into the inventory or hotbar, then aim touches at coordinates worked
 * out from the live windows, so a window has to be open before its slots can be aimed at. Results
 * are read back from the inventory, the globals and the instances alive in the runtime. Input
 * takes effect only as frames run, which is why presses, moves and checks are separated by frame
 * counts, several of them tied to the double-tap and drag waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/display_scaling.hpp"
#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/joystick.hpp"
#include "core/window_drag.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/sprites.hpp"
#include "interface/button_style.hpp"
#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "interface/button_action.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/gui_reinit.hpp"
#include "interface/hotbar.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "tests/hud_fixture.hpp"

namespace {

using engine::runtime;

constexpr double arrow = test_world::arrow_item, rock = test_world::rock_item, apple = test_world::apple_item;
constexpr int camp_stacks = 5;  // lying in the camp: 12 of them arrows

class Hud : public HudTest {
protected:
    // The three lookups ask the runtime anew at each call, because windows and panels are
    // destroyed and created again during a test. They give null while none exists, which is how
    // the tests tell closed from open.
    static obj_inventory* window() { return runtime().first<obj_inventory>(); }
    static obj_hotbar* hotbar() { return runtime().first<obj_hotbar>(); }
    static obj_item_info* panel() { return runtime().first<obj_item_info>(); }
    // Opens the inventory and lets a quarter second pass, so that the next press is no double tap.
    static void open_inventory() {
        press_tab(tab_inventory);
        // A failed ASSERT leaves only this helper; the calling test carries on, so a missing
        // window can still be dereferenced there.
        ASSERT_NE(window(), nullptr);
        frames(quiet_frames);
    }
    static constexpr int quiet_frames = 10;
    // The centre of an inventory slot's cell, and of a hotbar entry.
    static double slot_x(int s) {
        // Slots count from 1 in rows of five, so s - 1 splits into column (% 5) and row (/ 5).
        // Slot 6 is column 0, row 1; slot 20 is column 4, row 3. The window must be open, since
        // its present position is the base.
        return window()->x + obj_inventory::offset_x + ((s - 1) % 5) * obj_inventory::inv_step_x + 17;
    }
    static double slot_y(int s) {
        // The division is done in integers before the multiplication; that rounding down is what
        // gives the row.
        return window()->y + obj_inventory::offset_y + ((s - 1) / 5) * obj_inventory::inv_step_y + 17;
    }
    // Entries count from 0, unlike slots, and lie 50 apart: entry 1 is aimed at hotbar x + 74.
    static double entry_x(int i) { return hotbar()->x + 50 * i + 24; }
    static double entry_y() { return hotbar()->y + 24; }
    static void drag_slot(int from, int to) {
        drag(slot_x(from), slot_y(from), slot_x(to), slot_y(to));
        frames(quiet_frames);
    }
    // The quiet frames keep a following tap on the same slot from counting as a double tap.
    static void tap_slot(int s) { tap(slot_x(s), slot_y(s), quiet_frames); }
    // Two taps 4 frames apart.
    static void double_tap(double x, double y) {
        tap(x, y, 0);
        frames(1);
        tap(x, y, 1);
    }
    static int speeches() { return runtime().count(kinds::obj_speech_bubble); }
    // Adds up units, not stacks: two stacks of 12 and 9 arrows give 21. Compare with camp_stacks,
    // which counts instances.
    static double ground_units(double item) {
        double n = 0;
        for (engine::Instance* inst : runtime().all(kinds::obj_ground_item))
            if (static_cast<obj_ground_item*>(inst)->stack().item == item) n += static_cast<obj_ground_item*>(inst)->stack().count;
        return n;
    }
};

// ---- the bar's tabs ----

TEST_F(Hud, TheInventoryTabOpensTheWindowAtItsPlaceAndClosingStoresWhereItWas) {
    open_inventory();
    EXPECT_EQ(bar()->tab_active[tab_inventory], 1);
    EXPECT_EQ(window()->x, globals().gui_position[gpos_inventory][0].real());
    EXPECT_EQ(window()->y, 110);
    // Moving the window directly leaves the stored position behind; closing it by the tab is what
    // writes 300 back, and the next opening reads it. Closing also has to release a held slot,
    // here 3, or the number would outlive its window.
    window()->x = 300;
    globals().inv_holditemno = 3;
    press_tab(tab_inventory);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(bar()->tab_active[tab_inventory], 0);
    EXPECT_EQ(globals().gui_position[gpos_inventory][0].real(), 300);
    EXPECT_EQ(globals().inv_holditemno, 0);
    open_inventory();
    EXPECT_EQ(window()->x, 300);
}

TEST_F(Hud, OneOfTheFirstFourTabsIsOpenAtATimeAndTheGameMenuTabStandsApart) {
    press_tab(tab_equipment);
    open_inventory();
    // The array is indexed by tab: inventory at 0, crafting at 3, the game menu at 4. Opening the
    // inventory has cleared the equipment tab, while the game menu below opens beside the
    // inventory without closing it.
    EXPECT_EQ(bar()->tab_active, (std::array<int, 5>{1, 0, 0, 0, 0}));
    press_tab(tab_crafting);
    EXPECT_EQ(bar()->tab_active, (std::array<int, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(window(), nullptr);
    open_inventory();
    press_tab(tab_game_menu);
    EXPECT_EQ(bar()->tab_active, (std::array<int, 5>{1, 0, 0, 0, 1}));
    EXPECT_NE(runtime().first(kinds::obj_game_menu), nullptr);
}

// One point and the tab that tab_at must report for it, with -1 for no tab. The name becomes part
// of the test's name, so it has to be unique and free of spaces.
struct TabPoint {
    const char* name;
    double dx, dy;  // from the first tab cell's corner
    int tab;
};

class TabCells : public Hud, public ::testing::WithParamInterface<TabPoint> {};

// Asks tab_at directly instead of tapping, so a point on an edge is tested exactly and no tab
// opens.
TEST_P(TabCells, APressTogglesTheTabWhoseCellHoldsItEdgesIncluded) {
    const TabPoint& p = GetParam();
    EXPECT_EQ(bar()->tab_at(bar()->tab_x() + p.dx, bar()->tab_y(0) + p.dy), p.tab);
}

// The cases at 174 and 176 pin down the gap above the game menu cell, and the one at y 43 settles
// a tie: a point on the border of two cells belongs to the upper one.
INSTANTIATE_TEST_SUITE_P(Cases, TabCells,
                         ::testing::Values(TabPoint{"TopLeftCorner", 0, 0, 0}, TabPoint{"RightEdge", 44, 20, 0},
                                           TabPoint{"SharedEdgeGoesToTheUpperTab", 10, 43, 0},
                                           TabPoint{"ThirdCell", 22, 100, 2}, TabPoint{"BetweenTabsThreeAndFour", 22, 174, -1},
                                           TabPoint{"GameMenuCellLower", 22, 176, 4}, TabPoint{"LeftOfTheCells", -1, 20, -1},
                                           TabPoint{"BelowTheLastCell", 22, 220, -1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Hud, APressOnTheBarOutsideItsTabsTogglesNothing) {
    tap(bar()->x + 20, bar()->y + 200, 2);
    EXPECT_EQ(bar()->tab_active, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

// ---- the inventory window ----

TEST_F(Hud, DraggingAStackMergesItIntoTheSameItemOrExchangesItWithAnother) {
    inventory_set_stack(1, {arrow, 7, 100});
    inventory_set_stack(2, {arrow, 25, 90});
    inventory_set_stack(6, {rock, 4, 100});
    open_inventory();
    // 7 + 25 = 32 arrows, but a stack takes 30, so slot 2 is filled and 2 remain in slot 1. The
    // higher third value, 100, goes with the full stack and the 90 with the rest, although slot 2
    // held the 90 before.
    drag_slot(1, 2);
    EXPECT_EQ(inventory_stack(1), (ItemStack{arrow, 2, 90}));
    EXPECT_EQ(inventory_stack(2), (ItemStack{arrow, 30, 100}));
    drag_slot(6, 1);
    EXPECT_EQ(inventory_stack(1), (ItemStack{rock, 4, 100}));
    EXPECT_EQ(inventory_stack(6), (ItemStack{arrow, 2, 90}));
    // Onto an empty slot the whole stack simply moves.
    drag_slot(6, 20);
    EXPECT_TRUE(inventory_stack(6).empty());
    EXPECT_EQ(inventory_stack(20), (ItemStack{arrow, 2, 90}));
    EXPECT_EQ(globals().inv_holditemno, 0);
}

TEST_F(Hud, ATapOpensThePanelWithAButtonPerOptionAndASecondTapClosesIt) {
    inventory_set_stack(4, {apple, 2, 100});
    open_inventory();
    tap_slot(4);
    // Gives the panel a few frames to appear and build its buttons before they are counted.
    frames(3);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->item_num, apple);
    EXPECT_EQ(panel()->button_count, 2);  // Eat, Drop
    EXPECT_EQ(globals().inv_holditemno, 4);
    // The hotbar is hidden while the panel is open and is checked again one frame after the panel
    // closes.
    EXPECT_FALSE(hotbar()->visible);
    tap_slot(4);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(globals().inv_holditemno, 0);
    frames(1);
    EXPECT_TRUE(hotbar()->visible);
}

TEST_F(Hud, ADoubleTapRunsTheFirstOptionOnce) {
    inventory_set_stack(3, {arrow, 9, 70});
    open_inventory();
    // For arrows the first option drops the stack. The exact total of 21 shows that it ran once
    // and that the first of the two taps left nothing half done: no held slot and no selection.
    double_tap(slot_x(3), slot_y(3));
    EXPECT_TRUE(inventory_stack(3).empty());
    EXPECT_EQ(ground_units(arrow), 12 + 9);  // the camp's own and the dropped stack
    EXPECT_EQ(globals().inv_holditemno, 0);
    EXPECT_EQ(globals().inv_select, 0);
}

TEST_F(Hud, APanelLeftNamingAnExchangedSlotActsOnNothing) {
    inventory_set_stack(1, {rock, 4, 100});
    inventory_set_stack(2, {arrow, 9, 100});
    open_inventory();
    drag_slot(1, 2);  // the panel opens for the arrows, now in slot 1, and names slot 2
    frames(3);
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(panel()->item_num, arrow);
    // The panel keeps instance ids, so its button has to be looked up; a button that is gone would
    // give null.
    auto* drop = runtime().find<obj_dynamic_button>(panel()->button[0]);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->inv_slot, 2);
    // The button names slot 2, which holds the rocks by now, while the panel shows arrows. Acting
    // on the slot alone would drop the wrong stack, so the press must change neither slot and add
    // nothing to the ground.
    tap(drop->x + drop->final_width / 2.0, drop->y + drop->final_height / 2.0);
    EXPECT_EQ(inventory_stack(1), (ItemStack{arrow, 9, 100}));
    EXPECT_EQ(inventory_stack(2), (ItemStack{rock, 4, 100}));
    EXPECT_EQ(runtime().count(kinds::obj_ground_item), camp_stacks);  // only the camp's own
}

TEST_F(Hud, APanelButtonActsOnTheStackItShows) {
    inventory_set_stack(5, {arrow, 9, 100});
    open_inventory();
    tap_slot(5);
    frames(3);
    ASSERT_NE(panel(), nullptr);
    auto* drop = runtime().find<obj_dynamic_button>(panel()->button[0]);
    ASSERT_NE(drop, nullptr);
    tap(drop->x + drop->final_width / 2.0, drop->y + drop->final_height / 2.0);
    EXPECT_TRUE(inventory_stack(5).empty());
    EXPECT_EQ(ground_units(arrow), 12 + 9);
    // Using up the stack also closes the panel that showed it.
    EXPECT_EQ(panel(), nullptr);
}

// ---- the hotbar ----

TEST_F(Hud, AHeldSlotDroppedOnTheHotbarSetsAShortcutAndATapUsesIt) {
    inventory_set_stack(2, {arrow, 6, 80});
    open_inventory();
    // Dropping on the hotbar records the item kind only: the stack of 6 stays in its slot and the
    // hold ends.
    drag(slot_x(2), slot_y(2), entry_x(1), entry_y());
    EXPECT_EQ(hotbar_item(1), arrow);
    EXPECT_EQ(inventory_stack(2), (ItemStack{arrow, 6, 80}));
    EXPECT_EQ(globals().inv_holditemno, 0);
    press_tab(tab_inventory);
    tap(entry_x(1), entry_y(), 1);
    EXPECT_TRUE(inventory_stack(2).empty());
    EXPECT_EQ(ground_units(arrow), 12 + 6);
    EXPECT_EQ(hotbar_item(1), arrow);  // kept, shown red until arrows return
    EXPECT_EQ(speeches(), 0);
    // The shortcut still names arrows but none are left, so this second tap makes the character
    // speak instead of dropping anything.
    tap(entry_x(1), entry_y(), 1);
    EXPECT_EQ(speeches(), 1);
}

TEST_F(Hud, DraggingBetweenHotbarEntriesMovesExchangesOrClearsTheSame) {
    hotbar_set_item(0, arrow);
    hotbar_set_item(2, rock);
    hotbar_set_item(4, rock);
    // Three outcomes in turn: onto empty entry 1 the arrows move; onto the rock in entry 2 the two
    // change places; onto entry 4, which already names rock, the dragged entry 1 is cleared, so
    // that no duplicate is left.
    drag(entry_x(0), entry_y(), entry_x(1), entry_y());
    EXPECT_EQ(hotbar_item(0), 0);
    EXPECT_EQ(hotbar_item(1), arrow);
    drag(entry_x(1), entry_y(), entry_x(2), entry_y());
    EXPECT_EQ(hotbar_item(1), rock);
    EXPECT_EQ(hotbar_item(2), arrow);
    drag(entry_x(1), entry_y(), entry_x(4), entry_y());
    EXPECT_EQ(hotbar_item(1), 0);
    EXPECT_EQ(hotbar_item(4), rock);
}

// ---- dragging windows ----

TEST_F(Hud, AWindowIsDraggedByItsBorderAndAnItemByItsCell) {
    inventory_set_stack(1, {rock, 4, 100});
    open_inventory();
    // A window drag does not start soon after a release, so the wait has to be over before the
    // border is pressed.
    frames(obj_window_drag::drag_wait_frames);
    const double x0 = window()->x, y0 = window()->y;
    // The window keeps its distance to the pointer, so it moves by end minus start: -97 - 3 = -100
    // across and 140 - 100 = 40 down.
    drag(x0 + 3, y0 + 100, x0 - 97, y0 + 140);
    EXPECT_EQ(window()->x, x0 - 100);
    EXPECT_EQ(window()->y, y0 + 40);
    frames(obj_window_drag::drag_wait_frames);
    const double x1 = window()->x, y1 = window()->y;
    drag(slot_x(1), slot_y(1), slot_x(1) - 80, slot_y(1));  // onto no cell: the item stays held
    EXPECT_EQ(window()->x, x1);
    EXPECT_EQ(window()->y, y1);
}

TEST_F(Hud, TheFirstPressOnTheBorderAfterATapOnAnItemDragsTheWindow) {
    inventory_set_stack(2, {rock, 4, 100});
    open_inventory();
    tap_slot(2);
    const double x0 = window()->x, y0 = window()->y;
    // There is no extra wait here beyond the quiet frames of tap_slot: the tap on an item must not
    // use up the first press on the border.
    drag(x0 + 3, y0 + 100, x0 - 47, y0 + 100);
    EXPECT_EQ(window()->x, x0 - 50);
}

TEST_F(Hud, AWindowPassesAnEdgeByOneMoveAtMostAndComesBackOnlyInwards) {
    open_inventory();
    frames(obj_window_drag::drag_wait_frames);
    const double x0 = engine::gui_width() - window()->width - 10, y0 = window()->y;
    // Leaves 10 px between the window and the right edge. With the pointer held 3 px inside the
    // window, each expected x below is the pointer's x minus 3.
    window()->x = x0;
    engine::input_feed::touch_down(0, x0 + 3, y0 + 100);
    frames(1);
    engine::input_feed::touch_move(0, x0 + 43, y0 + 100);  // 40 px right: 30 past the edge
    frames(1);
    EXPECT_EQ(window()->x, x0 + 40);
    engine::input_feed::touch_move(0, x0 + 80, y0 + 100);  // further out: refused
    frames(1);
    EXPECT_EQ(window()->x, x0 + 40);
    // The refused move has not shifted the grip: -57 - 3 = -60, counted from the window's start
    // and not from where it stopped.
    engine::input_feed::touch_move(0, x0 - 57, y0 + 100);  // back in
    frames(1);
    EXPECT_EQ(window()->x, x0 - 60);
    engine::input_feed::touch_up(0);
    frames(1);
}

TEST_F(Hud, NoDragStartsWithinFiveFramesOfARelease) {
    open_inventory();
    frames(obj_window_drag::drag_wait_frames);
    const double x0 = window()->x, y0 = window()->y;
    // The tap's release starts the wait. The next press comes within it and is kept down, so the
    // test covers a press that is early yet outlasts the wait.
    tap(x0 + 3, y0 + 100, 0);
    frames(1);
    engine::input_feed::touch_down(0, x0 + 3, y0 + 100);
    frames(1);
    engine::input_feed::touch_move(0, x0 + 5, y0 + 100);
    frames(1);
    EXPECT_EQ(window()->x, x0);  // the wait has not run out
    frames(obj_window_drag::drag_wait_frames);
    engine::input_feed::touch_move(0, x0 - 45, y0 + 100);
    frames(2);
    // The grip is taken where the pointer is when the wait ends, 5 px inside, not at the 3 px of
    // the press: -45 - 5 = -50, where the older grip would have given -48.
    EXPECT_EQ(window()->x, x0 - 50);  // examined once the wait is over, at the pointer of that moment
    engine::input_feed::touch_up(0);
    frames(1);
}

// ---- rebuilds, display scaling and the interface file ----

TEST_F(Hud, ARebuildKeepsTheTabsOpenWindowsAndOtherButtons) {
    open_inventory();
    window()->x = 222;
    auto* other = runtime().create<obj_dynamic_button>(50, 50);
    // Belongs to no window, so it shows that the rebuild replaces the interface's own parts and
    // leaves foreign buttons alone.
    other->action = act_widen_view;
    scr_gui_reinit();
    frames(2);
    EXPECT_EQ(bar()->tab_active[tab_inventory], 1);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(runtime().exists(other->id()));
    // Exactly one of each: a rebuild that failed to remove the old hotbar or bar would leave two.
    EXPECT_EQ(runtime().count<obj_hotbar>(), 1);
    EXPECT_EQ(runtime().count<obj_button_bar>(), 1);
    // One press closes the window: the bar knows it is open.
    press_tab(tab_inventory);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(Hud, ADisplayScalingPutsTheWindowsBackAtTheirDefaults) {
    open_inventory();
    window()->x = 123;
    window()->y = 45;
    // Unlike the plain rebuild above, this one forgets where the open window was and puts it at
    // the default computed from the interface width.
    runtime().create<obj_gui_reinitialise>(0, 0);
    frames(10);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->x, engine::gui_width() - engine::sprites().width(spr::inventory_window) - 60);
    EXPECT_EQ(window()->y, 110);
}

TEST_F(Hud, TheInterfaceFileKeepsThePlaceOfAnOpenWindowAndEntryKeepsItWhenInside) {
    open_inventory();
    window()->x = 140;
    window()->y = 200;
    // The window is still open, so its position has not been stored by closing; the file must take
    // it from the window itself.
    ASSERT_TRUE(write_gui_file());
    GuiFileData d;
    ASSERT_TRUE(read_gui_file(globals().player_slot, globals().gui_save_serial, d));
    EXPECT_EQ(d.gui_position[gpos_inventory], (engine::Value(engine::Row{140.0, 200.0})));
    apply_gui_file(d);
    keep_gui_positions_inside();
    EXPECT_EQ(globals().gui_position[gpos_inventory], (engine::Value(engine::Row{140.0, 200.0})));
    globals().gui_position[gpos_inventory] = engine::Row{1100.0, 200.0};  // saved under a wider interface
    keep_gui_positions_inside();
    // A position outside goes back to the default with its 60 px margin; it is not merely pushed
    // to the edge.
    EXPECT_EQ(globals().gui_position[gpos_inventory][0].real(),
              engine::gui_width() - engine::sprites().width(spr::inventory_window) - 60);
}

// ---- the stick and the buttons ----

TEST_F(Hud, APressOnAButtonWorksTheButtonAndNeverWalks) {
    auto* zoom = runtime().create<obj_dynamic_button>(300, 150);
    zoom->action = act_widen_view;
    zoom->button_style = style_widen_view;
    frames(2);
    const double x0 = player()->x, y0 = player()->y, view_w = runtime().view().width;
    // Held for three frames, longer than a tap, so that the stick would have time to take the
    // touch and move the character. A stick_active of -1 means that it holds no touch.
    engine::input_feed::touch_down(0, 310, 160);
    frames(3);
    engine::input_feed::touch_up(0);
    frames(3);
    EXPECT_GT(runtime().view().width, view_w);
    EXPECT_EQ(player()->x, x0);
    EXPECT_EQ(player()->y, y0);
    EXPECT_EQ(runtime().first<obj_joystick>()->stick_active, -1);
}

// ---- taps on ground items ----

TEST_F(Hud, ATapWithinReachCallsAnItemThatFliesInAndIsPickedUpWithItsFeedback) {
    obj_ground_item* item = add_ground_item(player()->x - 10, player()->y + 30, apple, 1, 100, 0);
    frames(1);
    const engine::View& v = runtime().view();
    const double scale = engine::gui_width() / v.width;
    // The id is kept because the instance is gone after the pickup; from then on only the id may
    // be asked about, not the pointer.
    const engine::InstanceId id = item->id();
    // Turns a world point inside the item into interface coordinates: subtract the view's corner,
    // then scale by interface width over view width.
    tap((item->x + 16 - v.x) * scale, (item->y + 16 - v.y) * scale, 0);
    EXPECT_EQ(item->activated, 1);
    frames(20);
    EXPECT_FALSE(runtime().exists(id));
    EXPECT_EQ(inventory_number(apple), 1);
    EXPECT_EQ(runtime().count(kinds::obj_action_bubble), 1);
    frames(1);
    EXPECT_EQ(runtime().first<obj_text_log>()->text_data[1].text, "You pick up a Apple");
}

TEST_F(Hud, AFarItemIsTakenButNotCalledAndASecondCallWaitsHalfASecond) {
    const engine::View& v = runtime().view();
    const double scale = engine::gui_width() / v.width;
    // Measured from the player's position, this one is about 49 px away (20 and 45), and the two
    // rocks about 45 px each (40 and 20).
    obj_ground_item* far = add_ground_item(player()->x + 20, player()->y + 45, apple, 1, 100, 0);
    obj_ground_item* near_a = add_ground_item(player()->x - 40, player()->y + 20, rock, 1, 100, 0);
    obj_ground_item* near_b = add_ground_item(player()->x + 20, player()->y - 40, rock, 1, 100, 0);
    frames(1);
    auto tap_item = [&](const obj_ground_item* i) { tap((i->x + 16 - v.x) * scale, (i->y + 16 - v.y) * scale, 0); };
    tap_item(far);
    EXPECT_EQ(far->activated, 0);
    // The touch is used up even though the item is out of reach, so the stick does not start.
    EXPECT_EQ(runtime().first<obj_joystick>()->stick_active, -1);  // taken all the same
    // Succeeds right after the far tap, so a tap that calls nothing starts no wait. The second
    // rock is equally near, which leaves the wait as the reason for its refusal.
    tap_item(near_a);
    EXPECT_EQ(near_a->activated, 1);
    tap_item(near_b);
    EXPECT_EQ(near_b->activated, 0);
}

TEST_F(Hud, AnItemArrivingAtAFullInventoryLiesDownAgainAndSaysSoOnce) {
    // With a rock stack in each slot there is neither an empty slot nor an apple stack to join.
    for (int s = inventory_first_slot; s <= inventory_last_slot; ++s) inventory_set_stack(s, {rock, 10, 100});
    obj_ground_item* item = add_ground_item(player()->x - 10, player()->y + 30, apple, 2, 100, 0);
    // Sets the item flying without a tap. Once refused it must come to rest with the flag cleared;
    // the single speech shows that it does not try again while lying there.
    item->activated = 1;
    frames(15);
    EXPECT_TRUE(item->alive());
    EXPECT_EQ(item->activated, 0);
    EXPECT_EQ(item->speed(), 0);
    EXPECT_EQ(speeches(), 1);
    EXPECT_EQ(inventory_number(apple), 0);
}

}  // namespace
