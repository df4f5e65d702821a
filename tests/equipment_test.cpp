// Equipment, its bonuses and the hands' rules, wear and breaking, and the item options that eat,
// drink, bandage and equip; on a stand-in character without a world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "interface/item_info.hpp"
#include "interface/speech_bubble.hpp"
#include "interface/text_log.hpp"
#include "items/drop_item.hpp"
#include "items/durability.hpp"
#include "items/equipment.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "items/item_options.hpp"
#include "tests/game_environment.hpp"

namespace {

using engine::runtime;

// Item facts the cases rely on (the item table holds them).
constexpr double bow = 1, axe = 2, hunger_potion = 4, shield = 6, pickaxe = 8, spear = 9, torch = 13, leather_chest = 17,
                 iron_helmet = 36, dagger = 37, longsword = 38, leather_shoes = 59, bandage = 74, knuckles = 87,
                 shovel = 113, quiver = 118, sand = 129, energy_potion = 130;

// Carries the player's kind and no behaviour of its own, so that lookups of obj_player by kind
// find it.
class stand_in_player : public engine::Instance {
    ENGINE_KIND(stand_in_player, engine::Instance, kinds::obj_player)
};

double field(int f) {
    return globals().player_array[static_cast<std::size_t>(f)].real();
}

// The text log's rows once the lines handed to it are in (a frame later).
std::vector<std::string> log_rows() {
    // Runs a real frame, so timers and instances advance too. The result is empty when there is no
    // log; otherwise unused rows come back as empty strings.
    engine::runtime().run_frame();
    std::vector<std::string> out;
    if (const auto* log = runtime().first<obj_text_log>())
        for (const auto& line : log->text_data) out.push_back(line.text);
    return out;
}

class Equipment : public game_test::GameTest {
protected:
    // The base set-up comes first, as the player is created in the runtime. Its position, (200,
    // 200), is where a dropped item is later expected. The reset gives the bonus fields the values
    // that expect_base checks, and the fixed seed makes the wear draws repeat from run to run.
    void SetUp() override {
        GameTest::SetUp();
        runtime().create<stand_in_player>(200, 200);
        player_array_load_resets(globals().player_array.row_mut());
        engine::rng().seed(7);
    }
    // The item goes into an inventory slot and is equipped from there, as its Equip option does.
    static void wear(double item, int slot = 1, double durability = 100) {
        // Option 0 is Equip for these items. It looks the stack up by item and durability, so the
        // same durability has to go into the slot and into the call. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        inventory_set_stack(slot, {item, 1, durability});
        ASSERT_EQ(item_option_action(item, 0, durability, 1), 1) << item;
    }
    static double worn(int slot) { return equipment_stack(slot).item; }
    static bool owned(double item) { return inventory_find_slot(item) > 0; }
};

// ---- the hands ----

struct HandsCase {
    const char* name;
    std::vector<double> equipped;  // in order, each from the inventory
    double main_hand, off_hand;
    double two_handed;
    std::vector<double> sent_back;  // in the inventory afterwards
};

class Hands : public Equipment, public ::testing::WithParamInterface<HandsCase> {};

TEST_P(Hands, KeepOnlyWhatTheRulesAllow) {
    const HandsCase& c = GetParam();
    int slot = 1;
    // Each item starts in a slot of its own, so one sent back by a later item is not confused with
    // the next to be worn.
    for (double item : c.equipped) wear(item, slot++);
    EXPECT_EQ(worn(data::slot_main_hand), c.main_hand);
    EXPECT_EQ(worn(data::slot_off_hand), c.off_hand);
    EXPECT_EQ(field(pa::two_handed), c.two_handed);
    for (double item : c.sent_back) EXPECT_TRUE(owned(item)) << item;
    // The count must match as well, so an item that is both worn and left in the inventory, or
    // sent back twice, fails the case.
    EXPECT_EQ(inventory_items(), static_cast<int>(c.sent_back.size()));
}

// In the dagger case the quiver goes on, the bow joins it and sets two_handed to 1, then the
// dagger takes the bow's place: the bow returns, two_handed drops to 0 and the quiver stays. A
// spear is two-handed as well but no bow, so it sends the quiver back.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hands,
    ::testing::Values(HandsCase{"BowThenShieldSendsTheBowBack", {bow, shield}, 0, shield, 0, {bow}},
                      HandsCase{"ShieldThenBowSendsTheShieldBack", {shield, bow}, bow, 0, 1, {shield}},
                      HandsCase{"QuiverThenBowKeepsBoth", {quiver, bow}, bow, quiver, 1, {}},
                      HandsCase{"BowThenQuiverKeepsBoth", {bow, quiver}, bow, quiver, 1, {}},
                      HandsCase{"ADaggerAfterTheBowKeepsTheQuiver", {quiver, bow, dagger}, dagger, quiver, 0, {bow}},
                      HandsCase{"AShieldSendsTheSpearBack", {spear, shield}, 0, shield, 0, {spear}},
                      HandsCase{"ALongswordSendsTheTorchBack", {torch, longsword}, longsword, 0, 1, {torch}},
                      HandsCase{"AOneHandedItemKeepsTheShield", {shield, dagger}, dagger, shield, 0, {}},
                      HandsCase{"TheQuiverStaysOnlyBesideABow", {quiver, spear}, spear, 0, 1, {quiver}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Equipment, TwoHandedEndsWhenTheBowIsTakenOffOrBreaks) {
    wear(quiver, 1);
    wear(bow, 2);
    ASSERT_EQ(field(pa::two_handed), 1);
    unequip_item(data::slot_main_hand, 0);
    EXPECT_EQ(field(pa::two_handed), 0);
    EXPECT_EQ(globals().active_item, -1);
    // Durability 1 is used up quickly, since the smallest wear step for a ranged weapon is 1.
    // Breaking must clear two_handed and active_item just as taking off does, and leave the quiver
    // in the off hand.
    wear(bow, 2, 1);
    ASSERT_EQ(field(pa::two_handed), 1);
    while (worn(data::slot_main_hand) == bow) item_handle_durability(data::slot_main_hand);
    EXPECT_EQ(field(pa::two_handed), 0);
    EXPECT_EQ(globals().active_item, -1);
    EXPECT_EQ(worn(data::slot_off_hand), quiver);
}

// ---- taking the stack ----

TEST_F(Equipment, EquipTakesTheChosenStackAndLeavesTheOthers) {
    inventory_set_stack(1, {iron_helmet, 1, 10});
    inventory_set_stack(5, {iron_helmet, 1, 90});
    // Both slots hold a helmet, so the durability of 90 decides: slot 5 is emptied and the worn
    // one in slot 1 stays.
    EXPECT_EQ(item_option_action(iron_helmet, 0, 90, 1), 1);
    EXPECT_EQ(equipment_stack(data::slot_head), (ItemStack{iron_helmet, 1, 90}));
    EXPECT_EQ(inventory_stack(1), (ItemStack{iron_helmet, 1, 10}));
    EXPECT_TRUE(inventory_stack(5).empty());
}

TEST_F(Equipment, EquipOfAStackNoSlotHoldsWearsNothingAndLosesNothing) {
    inventory_set_stack(1, {iron_helmet, 1, 10});
    // The only helmet has durability 10, so asking for 90 finds nothing, and no dagger is carried
    // at all. Both calls return 0 and must leave items and bonuses alone.
    EXPECT_EQ(item_option_action(iron_helmet, 0, 90, 1), 0);
    EXPECT_EQ(item_option_action(dagger, 0, 100, 1), 0);
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) EXPECT_EQ(worn(slot), 0) << slot;
    EXPECT_EQ(inventory_stack(1), (ItemStack{iron_helmet, 1, 10}));
    EXPECT_EQ(field(pa::armor_value), 0);
}

TEST_F(Equipment, ASecondHelmetGoesOnAndTheFirstComesBackWithItsDurability) {
    wear(iron_helmet, 1, 40);
    inventory_set_stack(2, {iron_helmet, 1, 100});
    ASSERT_EQ(item_option_action(iron_helmet, 0, 100, 1), 1);
    EXPECT_EQ(equipment_stack(data::slot_head), (ItemStack{iron_helmet, 1, 100}));
    // The first helmet comes back to slot 1, free since it was put on, with its 40 rather than a
    // fresh 100. Its bonus must come off in the swap, or armour would read 2.
    EXPECT_EQ(inventory_stack(1), (ItemStack{iron_helmet, 1, 40}));
    EXPECT_TRUE(inventory_stack(2).empty());
    EXPECT_EQ(field(pa::armor_value), 1);  // one helmet's worth
}

TEST_F(Equipment, TheHeldSlotIsTakenFirst) {
    inventory_set_stack(2, {dagger, 1, 70});
    inventory_set_stack(6, {dagger, 1, 70});
    // The two stacks are equal in item and durability, so only the held slot can tell them apart;
    // a plain search from the start would take slot 2.
    globals().inv_holditemno = 6;
    ASSERT_EQ(item_option_action(dagger, 0, 70, 1), 1);
    EXPECT_FALSE(inventory_stack(2).empty());
    EXPECT_TRUE(inventory_stack(6).empty());
}

TEST_F(Equipment, ABombStackIsWornWhole) {
    constexpr double bomb = 19;
    inventory_set_stack(3, {bomb, 3, 100});
    // The whole amount of 3 moves to the hand, where the other items here are worn one at a time.
    ASSERT_EQ(item_option_action(bomb, 0, 100, 3), 1);
    EXPECT_EQ(equipment_stack(data::slot_main_hand), (ItemStack{bomb, 3, 100}));
    EXPECT_TRUE(inventory_stack(3).empty());
}

TEST_F(Equipment, SandOffersEquipWithoutASlotAndNothingHappens) {
    inventory_set_stack(1, {sand, 4, 100});
    // The result is 1 although nothing is worn, so a return of 1 alone does not prove that an item
    // went on.
    EXPECT_EQ(item_option_action(sand, 0, 100, 4), 1);
    EXPECT_EQ(inventory_stack(1), (ItemStack{sand, 4, 100}));
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) EXPECT_EQ(worn(slot), 0) << slot;
}

TEST_F(Equipment, TakingOffIntoAFullInventoryLaysTheItemAtTheFeet) {
    wear(iron_helmet, 1, 55);
    // The slots are filled only after the helmet has left slot 1, so nothing is free when it comes
    // off. It must then lie at the player's x of 200 with its durability of 55, and one speech
    // bubble appears.
    for (int slot = inventory_first_slot; slot <= inventory_last_slot; ++slot) inventory_set_stack(slot, {20, 10, 100});
    unequip_item(data::slot_head, 0);
    EXPECT_EQ(worn(data::slot_head), 0);
    const auto* item = runtime().first<obj_ground_item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->stack(), (ItemStack{iron_helmet, 1, 55}));
    EXPECT_EQ(item->x, 200);
    EXPECT_EQ(runtime().count(kinds::obj_speech_bubble), 1);
}

TEST_F(Equipment, TakingOffAnEmptySlotMovesNothing) {
    unequip_item(data::slot_feet, 0);
    EXPECT_EQ(inventory_items(), 0);
    EXPECT_EQ(runtime().count(kinds::obj_ground_item), 0);
    // Taking off nothing still leaves Eq_active at -1.
    EXPECT_EQ(globals().Eq_active, -1);
}

TEST_F(Equipment, EquippingClosesThePanelOfTheItemAndLogsIt) {
    inventory_set_stack(4, {iron_helmet, 1, 100});
    // The panel is opened on the same slot the helmet is then equipped from, so it would otherwise
    // show an item that is no longer there.
    open_item_info(kinds::obj_inventory, iron_helmet, 4);
    ASSERT_EQ(item_option_action(iron_helmet, 0, 100, 1), 1);
    EXPECT_FALSE(item_info_exists());
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "You equip the Iron helmet", "", ""}));
}

// ---- bonuses ----

struct BonusCase {
    const char* name;
    std::vector<double> worn;
    // The expected values stand in the order of the parameters of expect_fields; keep the two in
    // step.
    double limb_max_health, attack_cooldown_mod, move_penalty, attack_damage, armor_value;
};

class Bonuses : public Equipment, public ::testing::WithParamInterface<BonusCase> {
protected:
    void expect_fields(double health, double cooldown, double move, double damage, double armour) {
        // Compared with a tolerance, because sums of bonuses such as 0.2 and 0.6 are not exact in
        // binary.
        EXPECT_DOUBLE_EQ(field(pa::limb_max_health), health);
        EXPECT_DOUBLE_EQ(field(pa::attack_cooldown_mod), cooldown);
        EXPECT_DOUBLE_EQ(field(pa::move_penalty), move);
        EXPECT_DOUBLE_EQ(field(pa::attack_damage), damage);
        EXPECT_DOUBLE_EQ(field(pa::armor_value), armour);
    }
    void expect_case() {
        const BonusCase& c = GetParam();
        expect_fields(c.limb_max_health, c.attack_cooldown_mod, c.move_penalty, c.attack_damage, c.armor_value);
    }
    // What the reset sets with nothing worn, the same numbers as in the case named Nothing.
    void expect_base() { expect_fields(20, 1, 0, 1.5, 0); }
    void wear_all() {
        int slot = 1;
        for (double item : GetParam().worn) wear(item, slot++);
    }
};

TEST_P(Bonuses, AddUpWhenWornAndComeOffExactly) {
    wear_all();
    expect_case();
    // Empty slots are included: taking off nothing must not change a bonus.
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) unequip_item(slot, 0);
    expect_base();
}

TEST_P(Bonuses, CountOnceAfterALoad) {
    wear_all();
    // A load resets the bonus fields, and the character re-equips what it wears when it is made.
    player_array_load_resets(globals().player_array.row_mut());
    const int owned_before = inventory_items();
    // Reset and re-equip run twice, as for two loads in a row. Doubled bonuses would show as 14
    // armour instead of 7 for the shield and chest, and the unchanged item count shows that
    // nothing worn was copied into the inventory.
    equipment_reinit();
    expect_case();
    EXPECT_EQ(inventory_items(), owned_before);
    player_array_load_resets(globals().player_array.row_mut());
    equipment_reinit();
    expect_case();
}

TEST_P(Bonuses, GoWithAnItemThatBreaks) {
    wear_all();
    for (int slot = 0; slot < data::equipment_slot_count; ++slot) {
        if (worn(slot) <= 0) continue;
        // Column 2 of an equipment row is the durability. At 0.5 a single use has to break the
        // item, and its bonuses must go with it although it was never taken off.
        globals().plr_eq[static_cast<std::size_t>(slot)][2] = 0.5;
        item_handle_durability(slot);
        EXPECT_EQ(worn(slot), 0) << slot;
    }
    expect_base();
}

// The chest alone gives 0.6 health and 1 armour, so the shield adds another 0.6 and 6: 20 + 0.6 +
// 0.6 = 21.2 and 1 + 6 = 7. The knuckles lower the cooldown by 2, from 1 to -1, and add 2 to the
// damage of 1.5. A negative move_penalty means faster, as with the shoes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bonuses,
    ::testing::Values(BonusCase{"Nothing", {}, 20, 1, 0, 1.5, 0},
                      BonusCase{"ShieldAndLeatherChest", {shield, leather_chest}, 21.2, 1, 0, 1.5, 7},
                      BonusCase{"KnucklesShortenTheCooldown", {knuckles}, 20.4, -1, 0, 3.5, 0},
                      BonusCase{"TheBowsMinusAttackSpeedChangesNothing", {bow}, 20, 1, 0, 3.5, 0},
                      BonusCase{"ShoesSpeedUp", {leather_shoes}, 20, 1, -1, 1.5, 1},
                      BonusCase{"ALongswordAndAHelmet", {longsword, iron_helmet}, 20.2, 1, 0, 6.5, 1}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Equipment, ANewCharactersLeatherChestIsPutOnWithItsBonusesOnce) {
    // The row is written straight into plr_eq without the Equip option, so no bonus is counted
    // until equipment_reinit runs. The chest must then stay worn and not turn up in the inventory.
    globals().plr_eq[data::slot_chest] = engine::Row{leather_chest, 1.0, 100.0, -1.0, -1.0};  // as a load leaves it
    equipment_reinit();
    EXPECT_DOUBLE_EQ(field(pa::limb_max_health), 20.6);
    EXPECT_EQ(field(pa::armor_value), 1);
    EXPECT_EQ(worn(data::slot_chest), leather_chest);
    EXPECT_EQ(inventory_items(), 0);
}

TEST_F(Equipment, TheToolTestLooksAtEverySlot) {
    // A requirement of 0 or less means that no tool is needed, so the answer is 1 even with empty
    // hands.
    EXPECT_EQ(is_required_equipt(0), 1);
    EXPECT_EQ(is_required_equipt(-1), 1);
    EXPECT_EQ(is_required_equipt(data::item_type_hatchet), 0);
    wear(axe);
    EXPECT_EQ(is_required_equipt(data::item_type_hatchet), 1);
    EXPECT_EQ(is_required_equipt(data::item_type_pickaxe), 0);
    // The axe is in the main hand and the quiver goes to the off hand, so finding the accessory
    // means looking past the first slot.
    wear(quiver, 2);
    EXPECT_EQ(is_required_equipt(data::item_type_accessory), 1);
}

TEST_F(Equipment, SlotCellsAreWhereTheWindowDrawsThem) {
    EXPECT_EQ(equipment_slot_pos(data::slot_main_hand), (std::pair<double, double>{18, 44}));
    EXPECT_EQ(equipment_slot_pos(data::slot_off_hand), (std::pair<double, double>{126, 101}));
    EXPECT_EQ(equipment_slot_pos(data::slot_feet), (std::pair<double, double>{72, 133}));
    // A number without a cell of its own gives (0, 0).
    EXPECT_EQ(equipment_slot_pos(7), (std::pair<double, double>{0, 0}));
}

// ---- wear ----

struct StepCase {
    const char* name;
    // A negative type is no item type: it makes the test call inventory_wear_step instead of
    // wear_step.
    int type;
    std::vector<double> steps;  // by draw 0..5
};

class WearSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(WearSteps, FollowTheTableOfTheType) {
    const StepCase& c = GetParam();
    for (int draw = 0; draw < 6; ++draw)
        EXPECT_EQ(c.type < 0 ? inventory_wear_step(draw) : wear_step(c.type, draw), c.steps[static_cast<std::size_t>(draw)])
            << draw;
}

INSTANTIATE_TEST_SUITE_P(Cases, WearSteps,
                         ::testing::Values(StepCase{"Hatchet", data::item_type_hatchet, {1, 2, 2.5, 3, 3.5, 1}},
                                           StepCase{"Pickaxe", data::item_type_pickaxe, {1.5, 2, 2.5, 3, 3.5, 1}},
                                           StepCase{"Bow", data::item_type_ranged, {1, 1.5, 2, 2.5, 3, 1}},
                                           StepCase{"Torch", data::item_type_light_source, {1, 1.5, 2, 2.5, 3, 1}},
                                           StepCase{"FromTheInventory", -1, {0.5, 1, 1.5, 2, 2.5, 1}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Equipment, AnEmptySlotWearsNothing) {
    EXPECT_EQ(item_handle_durability(data::slot_main_hand), 0);
    // 9 is not an equipment slot, and below it item 0 and a shovel that is not carried are asked
    // for. All of them return 0 instead of failing.
    EXPECT_EQ(item_handle_durability(9), 0);
    EXPECT_EQ(item_handle_inventory_durability(0), 0);
    EXPECT_EQ(item_handle_inventory_durability(shovel), 0);
}

TEST_F(Equipment, APickaxeBreaksWithinItsUsesAndIsGone) {
    wear(pickaxe);
    int uses = 0;
    // The limit of 200 ends the loop if the pickaxe never breaks; the bound on uses below then
    // fails.
    while (worn(data::slot_main_hand) == pickaxe && uses < 200) {
        ASSERT_EQ(item_handle_durability(data::slot_main_hand), 1);
        ++uses;
    }
    // 100 durability at 1 to 3.5 a use.
    EXPECT_GE(uses, 29);
    // 100 / 3.5 is about 28.6, so at least 29 uses are needed, and steps of at least 1 allow no
    // more than 100.
    EXPECT_LE(uses, 100);
    EXPECT_EQ(equipment_stack(data::slot_main_hand), empty_stack);
    EXPECT_EQ(globals().plr_eq[data::slot_main_hand][3].real(), -4);
    EXPECT_EQ(runtime().count(kinds::obj_player_main_hand), 0);
    // A broken item is lost for good: it neither returns to the inventory nor drops to the ground.
    EXPECT_EQ(inventory_items(), 0);
    EXPECT_EQ(runtime().count(kinds::obj_ground_item), 0);
    const std::vector<std::string> rows = log_rows();
    // The warning has to come before the break, in the row above it. The earlier rows are not
    // checked.
    EXPECT_EQ(rows[2], "Your Pickaxe's durability is very low!");
    EXPECT_EQ(rows[3], "Your Pickaxe breaks into several pieces...");
}

TEST_F(Equipment, WearingOutTheFirstShovelLeavesTheSecond) {
    // The lower slot is worn first. Inventory steps run from 0.5 to 2.5, so durability 1 lasts a
    // few uses at most, and the shovel in slot 7 must keep its full 100.
    inventory_set_stack(3, {shovel, 1, 1});
    inventory_set_stack(7, {shovel, 1, 100});
    while (inventory_stack(3).item == shovel) ASSERT_EQ(item_handle_inventory_durability(shovel), 1);
    EXPECT_EQ(inventory_stack(3), empty_stack);
    EXPECT_EQ(inventory_stack(7), (ItemStack{shovel, 1, 100}));
    // Only the break is logged, without the low-durability line that the pickaxe gives.
    EXPECT_EQ(log_rows(), (std::vector<std::string>{"", "Your Shovel breaks into several pieces...", "", ""}));
}

// ---- eating, drinking, bandages ----

struct VitalCase {
    const char* name;
    double item;
    int vital;
    double before, after;
    // Doubles as the expected outcome: 1 means a unit was used and the option returns 1, while 2
    // means it was refused and returns 0.
    double left;  // units of the stack of 2 left
};

class VitalOptions : public Equipment, public ::testing::WithParamInterface<VitalCase> {};

TEST_P(VitalOptions, RaiseTheVitalOrRefuseAndKeepTheItem) {
    const VitalCase& c = GetParam();
    inventory_set_stack(2, {c.item, 2, 100});
    globals().player_array[static_cast<std::size_t>(c.vital)] = c.before;
    EXPECT_EQ(item_option_action(c.item, 0, 100, 2), c.left < 2 ? 1 : 0);
    EXPECT_EQ(field(c.vital), c.after);
    EXPECT_EQ(inventory_number(c.item), c.left);
}

// Hunger at 90 is capped at 100, while energy goes from 30 to 80. At 100 already, the potion is
// refused and both units stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, VitalOptions,
    ::testing::Values(VitalCase{"AHungerPotionFillsUpToTheTop", hunger_potion, pa::hunger, 90, 100, 1},
                      VitalCase{"AHungerPotionAtFullHungerStays", hunger_potion, pa::hunger, 100, 100, 2},
                      VitalCase{"TheEnergyPotionRestoresFifty", energy_potion, pa::energy, 30, 80, 1},
                      VitalCase{"TheEnergyPotionAtFullEnergyStays", energy_potion, pa::energy, 100, 100, 2}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Equipment, ABandageIsKeptWhenNoStatusRowIsFree) {
    inventory_set_stack(1, {bandage, 3, 100});
    // A nonzero first column marks a status row as taken. With none free the bandage could have no
    // effect, so the option returns 0 and the stack of 3 stays whole.
    for (engine::Value& row : globals().modifier_list.row_mut()) row[0] = 1;  // every row in use
    EXPECT_EQ(item_option_action(bandage, 0, 100, 3), 0);
    EXPECT_EQ(inventory_number(bandage), 3);
}

// ---- scattering ----

TEST_F(Equipment, AScatteredStackLandsWithTheDurabilityItHad) {
    auto* worn_out = runtime().create<obj_drop_item>(100, 100);
    worn_out->item = axe;
    worn_out->amount = 1;
    worn_out->durability = 40;
    // Its durability is left unset, so it has to land with the default of 100, beside the 40 given
    // to the first.
    auto* fresh = runtime().create<obj_drop_item>(300, 100);
    fresh->item = axe;
    fresh->amount = 1;
    // Asked before a frame has run, while both are still scattering: a save made at this moment
    // must carry the 40 as well.
    EXPECT_EQ(scattering_stacks_for_save().front().durability, 40);
    frames(60);
    std::vector<double> landed;
    // Lists only instances of the ground item's kind, which is what makes the static_cast valid.
    // The expected order, 40 then 100, is the order in which the two were created.
    for (engine::Instance* inst : runtime().all(kinds::obj_ground_item))
        landed.push_back(static_cast<obj_ground_item*>(inst)->stack().durability);
    EXPECT_EQ(landed, (std::vector<double>{40, 100}));
}

}  // namespace
