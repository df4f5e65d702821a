// The equipment window and the item panel's equipment buttons, played with a finger in the camp.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/records.hpp"
#include "core/window_drag.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "interface/dynamic_button.hpp"
#include "interface/equipment_window.hpp"
#include "interface/gui_reinit.hpp"
#include "interface/inventory_window.hpp"
#include "interface/item_info.hpp"
#include "items/equipment.hpp"
#include "items/inventory.hpp"
#include "tests/hud_fixture.hpp"

namespace {

using engine::runtime;

// Item numbers are kept as doubles because wear puts them into a stack as they are; it casts to
// int only to look up the item's record.
constexpr double iron_helmet = 36, dagger = 37;
// Passed to tap as its last argument. With this many frames in between, two taps on a cell count
// as two single taps; the double-tap test uses 0 and one extra frame instead.
constexpr int quiet_frames = 10;

// The window and the panel are looked up again on each use, because a tap or a tab press can close
// them; a null result is how the tests see that one is closed.
class EquipmentWindow : public HudTest {
protected:
    static obj_equipment* window() { return runtime().first<obj_equipment>(); }
    static obj_item_info* panel() { return runtime().first<obj_item_info>(); }
    // The tab toggles, so the window must be closed when this is called. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    static void open_window() {
        press_tab(tab_equipment);
        ASSERT_NE(window(), nullptr);
        frames(quiet_frames);
    }
    // Puts a stack on from inventory slot 1.
    static void wear(double item, double durability = 100) {
        inventory_set_stack(1, {item, 1, durability});
        // The slot comes from the item's own record, so callers name only the item.
        ASSERT_TRUE(equip_item(data::item_record(static_cast<int>(item))->equip_slot, item, 1, durability));
    }
    // Adds the window's present position, so taps still hit after the window has moved. The window
    // must be open, since its pointer is used directly.
    static double cell_x(int slot) { return window()->x + equipment_slot_pos(slot).first + 17; }
    static double cell_y(int slot) { return window()->y + equipment_slot_pos(slot).second + 17; }
    static void tap_cell(int slot) { tap(cell_x(slot), cell_y(slot), quiet_frames); }
    // The panel must be open. Its button array holds what the runtime needs to find the button,
    // and the tap goes to the button's middle.
    static void tap_button(int k) {
        auto* b = runtime().find<obj_dynamic_button>(panel()->button[static_cast<std::size_t>(k)]);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->visible);
        tap(b->x + b->final_width / 2.0, b->y + b->final_height / 2.0, quiet_frames);
    }
    static double armour() { return globals().player_array[pa::armor_value].real(); }
};

TEST_F(EquipmentWindow, TheTabOpensItAtItsPlaceAndClosingStoresWhereItWas) {
    open_window();
    // The default place is measured back from the right edge of the interface, so it shifts with
    // the screen width, while y is fixed.
    EXPECT_EQ(window()->x, engine::gui_width() - engine::sprites().width(spr::equipment_window) - 60);
    EXPECT_EQ(window()->y, 110);
    // Only x is changed, so the stored row must pair the new 300 with the untouched 110.
    window()->x = 300;
    press_tab(tab_equipment);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(globals().gui_position[gpos_equipment], (engine::Value(engine::Row{300.0, 110.0})));
    open_window();
    EXPECT_EQ(window()->x, 300);
    // The inventory's tab closes it.
    press_tab(tab_inventory);
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(runtime().first<obj_inventory>(), nullptr);
}

TEST_F(EquipmentWindow, ATapOnAWornItemOpensItsPanelWhoseButtonTakesItOff) {
    // A durability of 70 rather than the default 100 shows that the wear travels with the item
    // when it comes back to the inventory.
    wear(iron_helmet, 70);
    ASSERT_EQ(armour(), 1);
    open_window();
    tap_cell(data::slot_head);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->item_num, iron_helmet);
    EXPECT_EQ(panel()->button_count, 1);
    EXPECT_EQ(globals().Eq_active, data::slot_head);
    tap_button(0);
    EXPECT_TRUE(equipment_stack(data::slot_head).empty());
    EXPECT_EQ(inventory_stack(1), (ItemStack{iron_helmet, 1, 70}));
    EXPECT_EQ(armour(), 0);
    EXPECT_EQ(panel(), nullptr);
    // -1 means that no slot is selected; otherwise Eq_active holds the slot number.
    EXPECT_EQ(globals().Eq_active, -1);
}

TEST_F(EquipmentWindow, ASecondTapOnTheSameItemClosesThePanel) {
    wear(dagger);
    open_window();
    tap_cell(data::slot_main_hand);
    ASSERT_NE(panel(), nullptr);
    tap_cell(data::slot_main_hand);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(globals().Eq_active, -1);
    // A tap on an empty slot selects it and opens nothing.
    tap_cell(data::slot_feet);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(globals().Eq_active, data::slot_feet);
}

TEST_F(EquipmentWindow, ADoubleTapTakesOffTheSelectedSlotOnly) {
    wear(dagger, 40);
    open_window();
    // No frames after this tap and a single one before the next make the pair a double tap.
    tap(cell_x(data::slot_main_hand), cell_y(data::slot_main_hand), 0);
    frames(1);
    tap(cell_x(data::slot_main_hand), cell_y(data::slot_main_hand), quiet_frames);
    EXPECT_TRUE(equipment_stack(data::slot_main_hand).empty());
    EXPECT_EQ(inventory_stack(1), (ItemStack{dagger, 1, 40}));
    EXPECT_EQ(panel(), nullptr);
    // On an empty selected slot it moves nothing.
    tap(cell_x(data::slot_neck), cell_y(data::slot_neck), 0);
    frames(1);
    tap(cell_x(data::slot_neck), cell_y(data::slot_neck), quiet_frames);
    // The one item is the dagger from the first half. The ground count shows that nothing was
    // dropped either.
    EXPECT_EQ(inventory_items(), 1);
    EXPECT_EQ(runtime().count(kinds::obj_ground_item), 5);  // the camp's own
}

TEST_F(EquipmentWindow, TheInventoryPanelsEquipButtonPutsTheItemOnAndShowsIt) {
    inventory_set_stack(6, {iron_helmet, 1, 100});
    press_tab(tab_inventory);
    frames(quiet_frames);
    const auto* inv = runtime().first<obj_inventory>();
    ASSERT_NE(inv, nullptr);
    // Slot 6 is reached one inv_step_y below the first cell, so it begins the second row.
    tap(inv->x + obj_inventory::offset_x + 17, inv->y + obj_inventory::offset_y + obj_inventory::inv_step_y + 17,
        quiet_frames);
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(panel()->button_count, 2);  // Equip, Drop
    tap_button(0);
    EXPECT_EQ(equipment_stack(data::slot_head), (ItemStack{iron_helmet, 1, 100}));
    EXPECT_TRUE(inventory_stack(6).empty());
    EXPECT_EQ(armour(), 1);
    // The character wears it: its layer's image path is set and its layer drawn.
    EXPECT_TRUE(globals().plr_eq[data::slot_head][3].is_text());
    frames(5);
    EXPECT_GE(globals().player_paperdoll[data::slot_head][0], 0);
}

TEST_F(EquipmentWindow, ARebuildAndTheInterfaceFileKeepItsPlace) {
    open_window();
    window()->x = 200;
    window()->y = 150;
    // The window is still open, so the file must hold its live position, not one stored by an
    // earlier close.
    ASSERT_TRUE(write_gui_file());
    GuiFileData d;
    ASSERT_TRUE(read_gui_file(globals().player_slot, globals().gui_save_serial, d));
    EXPECT_EQ(d.gui_position[gpos_equipment], (engine::Value(engine::Row{200.0, 150.0})));
    scr_gui_reinit();
    frames(2);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(bar()->tab_active[tab_equipment], 1);
}

}  // namespace
