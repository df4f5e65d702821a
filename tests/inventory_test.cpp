#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/gui_file.hpp"
#include "core/records.hpp"
#include "core/sound_controller.hpp"
#include "engine/audio.hpp"
#include "data/kind_numbers.hpp"
#include "data/items.hpp"
#include "data/placed_objects.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "interface/item_info.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "items/item_options.hpp"
#include "items/pickup_object.hpp"
#include "tests/game_environment.hpp"

namespace {

using engine::runtime;

// Item facts the cases rely on (the item table holds them): stack limits 30, 10, 5, and 0 for the
// bow, which never stacks.
constexpr double arrow = 22, rock = 20, apple = 80, bow = 1, hunger_potion = 4;

// Registered under the player's kind, so code that looks for the character finds an instance with
// a position, without the real player's behaviour getting in the way.
class stand_in_player : public engine::Instance {
    ENGINE_KIND(stand_in_player, engine::Instance, kinds::obj_player)
};

struct Slot {
    int slot;
    ItemStack stack;
};
using Slots = std::vector<Slot>;

// The inventory as a map of its filled slots.
std::map<int, ItemStack> filled() {
    // Empty slots are left out, so two inventories compare equal when their filled slots agree, in
    // whatever order a case lists them.
    std::map<int, ItemStack> out;
    for (int s = inventory_first_slot; s <= inventory_last_slot; ++s)
        if (!inventory_stack(s).empty()) out[s] = inventory_stack(s);
    return out;
}

std::map<int, ItemStack> as_map(const Slots& slots) {
    std::map<int, ItemStack> out;
    for (const Slot& s : slots) out[s.slot] = s.stack;
    return out;
}

// Every slot but the given ones holds ten rocks.
Slots full_but(Slots kept, std::vector<int> free = {}) {
    // Slots named in free are left out of the result, and fill does not touch what is left out, so
    // they stay empty. With free {4, 9} all other slots are taken and exactly two units of an
    // unstackable item fit.
    std::map<int, ItemStack> m = as_map(kept);
    for (int s = inventory_first_slot; s <= inventory_last_slot; ++s)
        if (!m.count(s) && std::find(free.begin(), free.end(), s) == free.end()) m[s] = {rock, 10, 100};
    Slots out;
    for (const auto& [slot, stack] : m) out.push_back({slot, stack});
    return out;
}

// Sums the units over the ground items present. The durability is that of the last one visited and
// stays as the caller set it when nothing lies there.
void ground_units(double& units, double& durability) {
    units = 0;
    for (engine::Instance* inst : runtime().all(kinds::obj_ground_item)) {
        const ItemStack s = static_cast<obj_ground_item*>(inst)->stack();
        units += s.count;
        durability = s.durability;
    }
}

class Inventory : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Created after the base set-up, since it needs the runtime. Its position, 200, 200, is
        // where surplus units are expected to drop.
        runtime().create<stand_in_player>(200, 200);
    }
    // Writes the given slots directly and clears nothing, so it relies on the inventory being
    // empty when the test starts.
    static void fill(const Slots& slots) {
        for (const Slot& s : slots) inventory_set_stack(s.slot, s.stack);
    }
    static int speeches() { return runtime().count(kinds::obj_speech_bubble); }
};

// ---- adding ----

struct AddCase {
    const char* name;
    Slots before;
    double item, count, durability;
    Slots after;
    double on_ground;  // units laid at the character's feet
};

class InventoryAdd : public Inventory, public ::testing::WithParamInterface<AddCase> {};

TEST_P(InventoryAdd, FillsStacksThenEmptySlotsAndLaysTheRestAtTheFeet) {
    const AddCase& c = GetParam();
    fill(c.before);
    const double taken = inventory_add(c.item, c.count, c.durability);
    EXPECT_EQ(filled(), as_map(c.after));
    double units = 0, durability = 0;
    ground_units(units, durability);
    EXPECT_EQ(units, c.on_ground);
    // The return value is the number of units that went into slots, so taken and dropped units
    // together must make up the count asked for.
    EXPECT_EQ(taken, c.count - c.on_ground);
    // The dropped units keep the durability they were added with, and lie at the character's x.
    if (c.on_ground > 0) {
        EXPECT_EQ(durability, c.durability);
        EXPECT_EQ(runtime().first<obj_ground_item>()->x, 200);
    }
}

// Existing stacks are topped up first and keep their own durability; the rest goes to the lowest
// empty slots. In the first case slot 3 holds 4 of at most 5 apples: one of the 7 goes there,
// which stays at 90, five fill slot 1 and one starts slot 2 at 100. Seventy arrows at 30 a stack
// make 30, 30 and 10. Three bows with two free slots leave one on the ground.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryAdd,
    ::testing::Values(
        AddCase{"TopsUpThenSplitsAtTheLimit", {{3, {apple, 4, 90}}}, apple, 7, 100,
                {{3, {apple, 5, 90}}, {1, {apple, 5, 100}}, {2, {apple, 1, 100}}}, 0},
        AddCase{"ManyUnitsTakeAsManyStacksAsTheLimitNeeds", {}, arrow, 70, 60,
                {{1, {arrow, 30, 60}}, {2, {arrow, 30, 60}}, {3, {arrow, 10, 60}}}, 0},
        AddCase{"UnstackableTakesASlotPerUnit", full_but({}, {4, 9}), bow, 3, 80,
                full_but({{4, {bow, 1, 80}}, {9, {bow, 1, 80}}}), 1},
        AddCase{"AFullInventoryFillsItsStackAndDropsTheRest", full_but({{5, {apple, 3, 100}}}), apple, 4, 70,
                full_but({{5, {apple, 5, 100}}}), 2},
        AddCase{"NothingFitsEverythingDrops", full_but({}), apple, 3, 100, full_but({}), 3},
        AddCase{"AnExactFitFillsTheStack", {{2, {arrow, 25, 100}}}, arrow, 5, 40, {{2, {arrow, 30, 100}}}, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- removing ----

struct DeleteCase {
    const char* name;
    Slots before;
    // The slot written to inv_holditemno before the call; 0 means that no slot is held.
    int held;
    double item, count;
    // 1 when all units were removed, 0 when nothing was. There is no partial removal.
    int result;
    Slots after;
};

class InventoryDelete : public Inventory, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(InventoryDelete, TakesFromTheHeldSlotFirstOrChangesNothing) {
    const DeleteCase& c = GetParam();
    fill(c.before);
    globals().inv_holditemno = c.held;
    EXPECT_EQ(inventory_delete(c.item, c.count), c.result);
    EXPECT_EQ(filled(), as_map(c.after));
}

// Five apples from slot 7 with 3 and slot 2 with 4: when slot 7 is held it gives its 3 and slot 2
// gives 2, leaving 2 there. Without a hold slot 2 gives its 4 first and slot 7 one, again leaving
// 2. The NaN count compares false with every number, so a simple test for owning too few would not
// stop it.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryDelete,
    ::testing::Values(
        DeleteCase{"HeldSlotFirst", {{7, {apple, 3, 100}}, {2, {apple, 4, 100}}}, 7, apple, 5, 1, {{2, {apple, 2, 100}}}},
        DeleteCase{"LowestSlotsWithoutAHold", {{7, {apple, 3, 100}}, {2, {apple, 4, 100}}}, 0, apple, 5, 1,
                   {{7, {apple, 2, 100}}}},
        DeleteCase{"MoreThanOwnedChangesNothing", {{2, {apple, 4, 100}}}, 0, apple, 5, 0, {{2, {apple, 4, 100}}}},
        DeleteCase{"UnstackableUnitsAreSlots", {{1, {bow, 1, 50}}, {6, {bow, 1, 90}}}, 6, bow, 1, 1,
                   {{1, {bow, 1, 50}}}},
        DeleteCase{"ANumberThatIsNoCountChangesNothing", {{2, {apple, 4, 100}}}, 0, apple, std::nan(""), 0,
                   {{2, {apple, 4, 100}}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Inventory, RemovingTheLastUnitsClosesThePanelOfTheItemAndOnlyThen) {
    fill({{2, {apple, 4, 100}}, {3, {apple, 1, 100}}});
    open_item_info(kinds::obj_inventory, apple, 2);
    // Without a hold this empties slot 2, the slot the panel was opened for, but one apple remains
    // in slot 3. The panel belongs to the item, so it stays until the last unit is gone.
    inventory_delete(apple, 4);
    EXPECT_TRUE(item_info_exists());
    inventory_delete(apple, 1);
    EXPECT_FALSE(item_info_exists());
}

// ---- moving ----

struct SwitchCase {
    const char* name;
    // Placed in slots 4 and 11; the stack in slot 4 is the one being moved.
    ItemStack source, target;
    ItemStack source_after, target_after;
};

class InventorySwitch : public Inventory, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(InventorySwitch, MergesUpToTheLimitOrExchanges) {
    const SwitchCase& c = GetParam();
    fill({{4, c.source}, {11, c.target}});
    inventory_switch(4, 11);
    EXPECT_EQ(inventory_stack(4), c.source_after);
    EXPECT_EQ(inventory_stack(11), c.target_after);
}

// A merge that fits keeps the target's durability, and the source's is lost. When it does not fit,
// the target is filled and the durabilities cross: 4 apples at 80 onto 3 at 100 make 7, so the
// target becomes 5 at 80 and 2 at 100 stay behind. Arrows: 7 + 25 = 32, giving 30 and 2. Bows
// never stack, so two of them exchange like different items.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventorySwitch,
    ::testing::Values(
        SwitchCase{"MergeThatFitsKeepsTheTargetsDurability", {apple, 2, 40}, {apple, 2, 90}, empty_stack, {apple, 4, 90}},
        SwitchCase{"MergeOverTheLimitCrossesTheDurabilities", {apple, 4, 80}, {apple, 3, 100}, {apple, 2, 100},
                   {apple, 5, 80}},
        SwitchCase{"SevenOntoTwentyFiveOfThirty", {arrow, 7, 100}, {arrow, 25, 100}, {arrow, 2, 100}, {arrow, 30, 100}},
        SwitchCase{"DifferentItemsExchange", {apple, 2, 100}, {rock, 9, 30}, {rock, 9, 30}, {apple, 2, 100}},
        SwitchCase{"OntoAnEmptySlotMoves", {rock, 9, 30}, empty_stack, empty_stack, {rock, 9, 30}},
        SwitchCase{"UnstackablesExchange", {bow, 1, 20}, {bow, 1, 100}, {bow, 1, 100}, {bow, 1, 20}}),
    [](const auto& c) { return std::string(c.param.name); });

// Moving onto an empty slot moves the stack, so if one of the refused moves were carried out, the
// apples would no longer be alone in slot 4. Moving a stack onto itself must not merge it with
// itself and double it.
TEST_F(Inventory, AMoveFromOrToSlotZeroOrOntoItselfDoesNothing) {
    fill({{4, {apple, 2, 100}}});
    inventory_switch(0, 4);
    inventory_switch(4, 0);
    inventory_switch(4, 4);
    inventory_switch(4, 21);
    EXPECT_EQ(filled(), as_map({{4, {apple, 2, 100}}}));
}

// ---- counting and finding ----

TEST_F(Inventory, CountsUnitsOfStacksAndSlotsOfUnstackablesAndFindsTheLowestSlot) {
    // Slot 9 is listed first, yet the search must answer 4, the lowest slot with apples. Apples
    // count as 3 + 2 = 5 units and bows as two slots, while inventory_items counts the 4 filled
    // slots, not the 7 units. An item that is not there counts 0 and is found at -1.
    fill({{9, {apple, 3, 100}}, {4, {apple, 2, 100}}, {6, {bow, 1, 100}}, {12, {bow, 1, 50}}});
    EXPECT_EQ(inventory_number(apple), 5);
    EXPECT_EQ(inventory_number(bow), 2);
    EXPECT_EQ(inventory_number(arrow), 0);
    EXPECT_EQ(inventory_find_slot(apple), 4);
    EXPECT_EQ(inventory_find_slot(arrow), -1);
    EXPECT_EQ(inventory_items(), 4);
}

// ---- the room check ----

struct RoomCase {
    const char* name;
    Slots before;
    double item, count;
    // Not a promise that all units fit; spoken tells that apart.
    int room;    // scr_inventory_free_slot
    bool spoken;  // scr_can_pickup_item says "I dont have enough space!"
};

class InventoryRoom : public Inventory, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(InventoryRoom, AnswersAndSpeaksWhenNotAllFits) {
    const RoomCase& c = GetParam();
    fill(c.before);
    EXPECT_EQ(scr_inventory_free_slot(c.item, c.count), c.room);
    // Cleared first so that the 1 expected below must come from scr_can_pickup_item, which sets it
    // whether or not there is room.
    globals().pickup_wait = 0;
    EXPECT_EQ(scr_can_pickup_item(c.item, c.count), c.room);
    EXPECT_EQ(globals().pickup_wait, 1);
    EXPECT_EQ(speeches(), c.spoken ? 1 : 0);
}

// One empty slot takes 5 of 10 apples, so the answer is 1 but the character still complains. A
// stack of 4 has space for one of two apples, yet with no empty slot the answer is 0: a stack
// counts only when it can take the whole amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryRoom,
    ::testing::Values(RoomCase{"AStackWithRoom", full_but({{5, {apple, 3, 100}}}), apple, 2, 1, false},
                      RoomCase{"AStackWithoutEnoughRoom", full_but({{5, {apple, 4, 100}}}), apple, 2, 0, true},
                      RoomCase{"AnEmptySlot", full_but({}, {17}), apple, 5, 1, false},
                      RoomCase{"AnEmptySlotForOnlyPartOfTheUnits", full_but({}, {17}), apple, 10, 1, true},
                      RoomCase{"UnstackableWithAnEmptySlot", full_but({}, {3}), bow, 1, 1, false},
                      RoomCase{"UnstackableFull", full_but({}), bow, 1, 0, true},
                      RoomCase{"AnIdWithoutARecordCountsAsUnstackable", {}, 0, 1, 1, false}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- the count text ----

struct CountText {
    double number;
    const char* text;
};

class ValueStr : public ::testing::TestWithParam<CountText> {};

TEST_P(ValueStr, ShortensFromAHundredThousand) {
    EXPECT_EQ(value_str(GetParam().number), GetParam().text);
}

// Digits are cut off, not rounded: 1234567 gives 1234K and 12345678 gives 12M. Millions are the
// largest unit, so 1234567890 stays 1234M.
INSTANTIATE_TEST_SUITE_P(Cases, ValueStr,
                         ::testing::Values(CountText{7, "7"}, CountText{99999, "99999"}, CountText{100000, "100K"},
                                           CountText{1234567, "1234K"}, CountText{12345678, "12M"},
                                           CountText{123456789, "123M"}, CountText{1234567890, "1234M"}));

// ---- the stored inventory ----

TEST_F(Inventory, AStoredStackAboveTheLimitLoadsAsItIs) {
    GuiFileData d;
    // The file holds 40 apples although a stack takes 5. Loading must not trim them, or a stored
    // game would lose items.
    ASSERT_TRUE(gui_file_from_text("[inventory]\nitem_slot_1 = 80\nitem_num_1 = 40\nitem_dur_1 = 55\n", d));
    EXPECT_EQ(ItemStack::of(d.inv_item[1]), (ItemStack{apple, 40, 55}));
}

// ---- options ----

TEST_F(Inventory, TheFirstOptionOfArrowsDropsTheWholeStackAsItIs) {
    fill({{3, {arrow, 17, 60}}});
    // The arguments are the item, the option's index from 0, the durability and the count. The
    // answer is 1 when the option was carried out.
    EXPECT_EQ(item_option_action(arrow, 0, 60, 17), 1);
    EXPECT_TRUE(inventory_stack(3).empty());
    ASSERT_EQ(runtime().count(kinds::obj_ground_item), 1);
    EXPECT_EQ(runtime().first<obj_ground_item>()->stack(), (ItemStack{arrow, 17, 60}));
}

TEST_F(Inventory, AnEatRefusedAtFullHungerUsesNothingUp) {
    fill({{3, {hunger_potion, 2, 100}}});
    globals().player_array[pa::hunger] = 100;
    // The option is a chain of steps. A refused eat ends it before the destroy step, so both
    // potions remain and the answer is 0.
    EXPECT_EQ(item_option_action(hunger_potion, 0, 100, 2), 0);  // eat, then destroy
    EXPECT_EQ(inventory_stack(3), (ItemStack{hunger_potion, 2, 100}));
}

TEST_F(Inventory, OptionsOfNoItemOrNoChainDoNothing) {
    // Zero, negative and fractional numbers must be turned away before they are used to look up an
    // item.
    for (double item : {0.0, -3.0, 134.0, 2.5}) EXPECT_EQ(item_option_action(item, 0, 100, 1), 0) << item;
    EXPECT_EQ(item_option_action(arrow, 4, 100, 1), 0);
    EXPECT_EQ(item_option(1), "Drop");
    EXPECT_EQ(item_option(-1), "");
    EXPECT_EQ(item_type_name(13), "Ammo");
    EXPECT_EQ(item_type_name(24), "");
}

// ---- ground items ----

struct HomeCase {
    const char* name;
    double x, y;
    int cell_x, cell_y;
};

class GroundItemHome : public Inventory, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(GroundItemHome, IsTheCellUnderItClampedIntoTheGrid) {
    // Twenty by ten cells of 32 units cover 640 by 320. The grid must be set before the call,
    // because its size gives the limits for clamping.
    globals().resource_grid = engine::Grid<engine::Value>(20, 10, 0.0, 0.0);
    const HomeCase& c = GetParam();
    EXPECT_EQ(item_home_cell(c.x, c.y), (std::pair<int, int>{c.cell_x, c.cell_y}));
}

// Division by 32 rounds down, so 31.9 is still cell 0 and 32 is cell 1. 640 / 32 = 20 and 320 / 32
// = 10 lie one past the end and come back to 19 and 9; negative positions come back to 0.
INSTANTIATE_TEST_SUITE_P(Cases, GroundItemHome,
                         ::testing::Values(HomeCase{"Origin", 0, 0, 0, 0}, HomeCase{"JustInsideTheFirstCell", 31.9, 31.9, 0, 0},
                                           HomeCase{"OnTheNextCellsEdge", 32, 64, 1, 2},
                                           HomeCase{"PastTheMiddleOfTheLastCell", 639.6, 319.6, 19, 9},
                                           HomeCase{"OnTheFarEdge", 640, 320, 19, 9},
                                           HomeCase{"OutsideBeforeTheMap", -5, -40, 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

struct PickupLine {
    double count;
    const char* line;
};

class PickupFeedback : public Inventory, public ::testing::WithParamInterface<PickupLine> {};

TEST_P(PickupFeedback, LogsTheUnitsTakenWithTheBubble) {
    item_handle_pickup(apple, GetParam().count, 100);
    // The log is looked at after one frame, and must exist before its text can be read.
    frames(1);
    ASSERT_NE(runtime().first<obj_text_log>(), nullptr);
    EXPECT_EQ(runtime().first<obj_text_log>()->text_data[1].text, GetParam().line);
    EXPECT_EQ(runtime().count(kinds::obj_action_bubble), 1);
}

// A single unit is written with the article, more with their number. The item's name is used
// unchanged in both.
INSTANTIATE_TEST_SUITE_P(Cases, PickupFeedback,
                         ::testing::Values(PickupLine{1, "You pick up a Apple"}, PickupLine{2, "You pick up 2 Apple"}));

TEST_F(Inventory, APickupThatDoesNotAllFitLogsWhatWasTaken) {
    // Slot 5 has space for 2 of the 4 apples and everything else is full, so the line must name
    // the 2 taken, not the 4 offered, and the other 2 lie on the ground.
    fill(full_but({{5, {apple, 3, 100}}}));
    item_handle_pickup(apple, 4, 100);
    frames(1);
    EXPECT_EQ(runtime().first<obj_text_log>()->text_data[1].text, "You pick up 2 Apple");
    EXPECT_EQ(runtime().first<obj_ground_item>()->stack(), (ItemStack{apple, 2, 100}));
}

TEST_F(Inventory, ThePickupSoundGoesThroughTheEffectsChannel) {
    // Without the sound controller, which owns the channels and their volumes, nothing plays.
    engine::audio_stop_all();
    item_handle_pickup(apple, 1, 100);
    EXPECT_EQ(engine::audio_playing_count(), 0);
    runtime().create<obj_sound_controller>(0, 0);
    item_handle_pickup(apple, 1, 100);
    EXPECT_EQ(engine::audio_playing_count(), 2);  // the inventory's interface sound and the pickup
}

TEST_F(Inventory, APickUpObjectGivesItsStackOnceToAReleaseOverIt) {
    auto* thing = runtime().create<obj_pickup_object>(300, 100);
    // Builds the map record by hand, with all fields present even though few are set.
    engine::Value record(engine::make_row(data::pd::field_count));
    record[data::md::base_sprite] = data::item_data_get(apple, data::itd::item_icon);
    // Items, counts and durabilities are parallel rows: entry 0 in the three of them together
    // describes 3 apples at 100, and an item number of 0 leaves an entry unused.
    record[data::pd::pickup_items] = engine::Row{apple, 0.0, 0.0, 0.0};
    record[data::pd::pickup_counts] = engine::Row{3.0, 0.0, 0.0, 0.0};
    record[data::pd::pickup_durabilities] = engine::Row{100.0, 0.0, 0.0, 0.0};
    thing->take_map_record(record);
    // Cells are reached by index, so the row must be long enough to include cell_pos_y.
    thing->object_data = engine::make_row(od::cell_pos_y + 1);
    frames(2);
    // Taps twice at the same place. The second tap must add nothing, so the count stays 3 instead
    // of becoming 6.
    for (int i = 0; i < 2; ++i) {
        engine::input_feed::touch_down(0, 310, 110);
        // Separates press from release, so that the object sees the release in a later frame than
        // the press.
        frames(1);
        engine::input_feed::touch_up(0);
        frames(1);
    }
    EXPECT_EQ(inventory_number(apple), 3);
    // The state cell is set to 1 once the stack has been given.
    EXPECT_EQ(thing->cell(od::cell_state), 1);
}

}  // namespace
