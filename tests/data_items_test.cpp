/*
 * Checks the item table, the crafting recipes and the item sprite definitions against rules and
 * recorded values. Data is read in two ways: getters such as item_data_get take real numbers and
 * hand back Value cells or rows addressed by field constants, while typed accessors such as
 * item_record hand back a pointer to a record, null when the id has none. Many tests walk the ids
 * from 1 to item_count and so cover a newly added record by themselves; others compare with
 * literal sets and numbers, which have to change together with the data. The tests keep no state
 * between them, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/recipes.hpp"
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/items.hpp"

using data::item_data_get;
using engine::Row;
using engine::Value;
namespace itd = data::itd;
namespace cd = data::cd;

namespace {

// The defaults match the -1 filler of option rows, so row4(3, 6) stands for {3, 6, -1, -1}.
// Ammunition rows are filled with 0 instead and must spell out all four numbers, because row4(0)
// gives {0, -1, -1, -1}.
Row row4(int a, int b = -1, int c = -1, int d = -1) {
    return Row{Value(a), Value(b), Value(c), Value(d)};
}

// Takes a plain function pointer, so a lambda passed in must not capture anything. The result is
// an ordered set that compares directly with a literal one, and a failing comparison prints both
// in id order.
std::set<int> ids_where(bool (*pred)(const data::ItemRecord&)) {
    std::set<int> ids;
    // Starts at 1 because id 0 has no record: item_record(0) is null and the dereference below
    // would be invalid.
    for (int id = 1; id <= data::item_count; ++id)
        if (pred(*data::item_record(id))) ids.insert(id);
    return ids;
}

}  // namespace

// ---- item records ----

TEST(ItemRecords, EveryRecordKeepsTheFieldsAllKindsShare) {
    for (int id = 1; id <= data::item_count; ++id) {
        // Adds the id to the failures reported inside this loop pass; the checks themselves do not
        // name the record.
        SCOPED_TRACE(id);
        // Field -1 asks for the whole record as a row instead of a single cell.
        Value r = item_data_get(id, -1);
        // Fatal on purpose: a miss or a short row would make the indexing below read cells that do
        // not exist. With 39 cells the valid field numbers are 0 to 38.
        ASSERT_EQ(r.size(), 39u);
        EXPECT_EQ(r[itd::self_id].real(), id);
        EXPECT_EQ(r[itd::max_durability].real(), 100);
        EXPECT_FALSE(r[itd::item_name].text().empty());
        EXPECT_EQ(r[itd::stat_line_3], Value(""));
        EXPECT_EQ(r[itd::stat_line_4], Value(""));
        // The fourth option row is present in each record but filled with -1, so an item offers at
        // most three options.
        EXPECT_EQ(r[itd::option_actions_3], row4(-1));
        // Counts through the field numbers, so the reserved fields have to stay consecutive.
        for (int f = itd::item_reserved_27; f <= itd::item_reserved_30; ++f) EXPECT_EQ(r[f].real(), -4);
    }
}

// A row lists its actions first and pads with -1 after them. {3, 6, -1, -1} passes, while {3, -1,
// 6, -1} fails because 6 comes after the row has ended.
TEST(ItemRecords, OptionRowsAreFilledFromTheStartAndOptionZeroIsNeverEmpty) {
    for (int id = 1; id <= data::item_count; ++id) {
        SCOPED_TRACE(id);
        Value r = item_data_get(id, -1);
        // Zero is a real action code, used by the fishing rod (item 7), so the test is for at
        // least 0 and not for more than 0.
        EXPECT_GE(r[itd::option_actions_0][0].real(), 0);
        for (int f = itd::option_actions_0; f <= itd::option_actions_3; ++f) {
            ASSERT_EQ(r[f].size(), 4u);
            bool ended = false;
            for (std::size_t k = 0; k < 4; ++k) {
                double action = r[f][k].real();
                if (action < 0) {
                    // Any negative number ends the row, but only -1 is accepted as filler; -4, for
                    // example, fails here.
                    EXPECT_EQ(action, -1);
                    ended = true;
                } else {
                    EXPECT_FALSE(ended) << "gap in option " << f - itd::option_actions_0;
                    // This constant is the highest action code allowed. A new action numbered
                    // above it needs a new limit here.
                    EXPECT_LE(action, data::item_act_place_creature);
                }
            }
        }
    }
}

TEST(ItemRecords, WornKindsHaveASlotAndOfferEquipSaveTheKnownOddOnes) {
    // The two sets look at the mismatch from both sides, so a record that loses either its slot or
    // its Equip action turns up in one of them. Only the first action of option 0 is examined.
    auto slot_without_equip = ids_where([](const data::ItemRecord& r) {
        return r.equip_slot != data::slot_none && r.options[0].actions[0] != data::item_act_equip;
    });
    auto equip_without_slot = ids_where([](const data::ItemRecord& r) {
        return r.equip_slot == data::slot_none && r.options[0].actions[0] == data::item_act_equip;
    });
    // The arrows carry the off hand, three foods the main hand; Sand offers an Equip that does nothing.
    EXPECT_EQ(slot_without_equip, (std::set<int>{22, 61, 62, 63, 111}));
    EXPECT_EQ(equip_without_slot, (std::set<int>{129}));
    // The span has an entry at index 0 that belongs to no item, so subspan(1) leaves exactly the
    // items.
    for (const auto& r : data::item_records().subspan(1)) {
        EXPECT_GE(r.equip_slot, data::slot_none);
        EXPECT_LT(r.equip_slot, data::equipment_slot_count);
    }
}

TEST(ItemRecords, RetiredTypeCodesOccurInNoRecord) {
    std::set<int> types;
    for (const auto& r : data::item_records().subspan(1)) types.insert(r.type);
    for (int retired : {data::item_type_armor, 11, data::item_type_cast_spell, 23}) EXPECT_EQ(types.count(retired), 0u);
    // The set is sorted, so its first and last elements are the lowest and highest type in use.
    // The hoe's code is the upper limit; a type added after it needs a new limit here.
    EXPECT_GE(*types.begin(), 0);
    EXPECT_LE(*types.rbegin(), data::item_type_hoe);
}

TEST(ItemRecords, OnlyTheThreeBowsUseAmmunition) {
    auto users = ids_where([](const data::ItemRecord& r) { return r.uses_ammo; });
    EXPECT_EQ(users, (std::set<int>{1, 109, 110}));
    for (int id = 1; id <= data::item_count; ++id) {
        Value ammo = item_data_get(id, itd::ammo_items);
        // Records without ammunition still carry a four-cell row, filled with 0 and not with the
        // -1 of the option rows. The bows list both arrows, items 22 and 111, in that order.
        EXPECT_EQ(ammo, users.count(id) ? row4(22, 111, 0, 0) : row4(0, 0, 0, 0)) << id;
    }
}

TEST(ItemRecords, DescriptionsAreEmptyExactlyWhereTheyAreMeantToBe) {
    auto empty = ids_where([](const data::ItemRecord& r) { return r.description.empty(); });
    // Compares the whole set, so the test fails both when a listed item gains a description and
    // when another item loses its own.
    EXPECT_EQ(empty, (std::set<int>{21, 23, 39, 42, 63, 69, 70, 71, 129}));
    // The item panel hides a description shorter than 2 characters.
    for (const auto& r : data::item_records().subspan(1)) EXPECT_NE(r.description.size(), 1u) << r.name;

    // The item panel shows these texts as they stand, slips included: a tidied text would be a
    // change to the game that a test should catch.
    const std::map<int, std::string> kept = {
        {1, "A powerful ranged weapon!"},
        {5, "A cloth peice of head-wear"},
        {20, "It's a rock, what more could you possibly need to know?"},
        {25, "Provides light, heat and the ability to cook! Needs Flint to light!"},
        {54, "An iron bar bar, can be used in crafting."},
        {116, "Acts as a permanent minimap icon to help find your way back from your adventures!"},
    };
    for (const auto& [id, text] : kept) EXPECT_EQ(item_data_get(id, itd::item_description).text(), text);
}

// One recorded cell. Because Value holds a number, a text or a row, a single case type covers all
// three, and the literals in the table convert to it.
struct FieldCase {
    int item;
    int field;
    Value expected;
};

// Holds no state; it only carries the parameter. Each case runs as a test of its own, so one wrong
// cell does not hide the others.
class RecordedValues : public testing::TestWithParam<FieldCase> {};

TEST_P(RecordedValues, FieldHoldsTheRecordedValue) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(item_data_get(c.item, c.field), c.expected) << "item " << c.item << " field " << c.field;
}

// Adding a line here is enough to add a test. Several cases set similar records apart: the arrows
// 22 and 111 differ in their attack damage bonus, 1 against 0, and items 14 and 41 in their effect
// amount, 12 against 0.
INSTANTIATE_TEST_SUITE_P(
    Items, RecordedValues,
    testing::Values(
        FieldCase{1, itd::item_name, "Bow"}, FieldCase{1, itd::item_type, data::item_type_ranged},
        FieldCase{17, itd::item_name, "Leather chest"}, FieldCase{17, itd::equip_slot, data::slot_chest},
        FieldCase{17, itd::health_bonus, 3}, FieldCase{17, itd::armor_bonus, 1},
        FieldCase{6, itd::armor_bonus, 6}, FieldCase{35, itd::movement_bonus, -0.7},
        FieldCase{38, itd::attack_speed_bonus, -1.5}, FieldCase{38, itd::item_type, data::item_type_two_handed},
        FieldCase{2, itd::attack_damage_bonus, 1.4}, FieldCase{103, itd::armor_bonus, 2},
        FieldCase{22, itd::attack_damage_bonus, 1}, FieldCase{111, itd::attack_damage_bonus, 0},
        FieldCase{87, itd::stat_line_1, "+2 Aealth"}, FieldCase{105, itd::stat_line_1, "+3 health"},
        FieldCase{2, itd::paperdoll_attack_image, "paperdoll/axes/weapon_axe_attack"},
        FieldCase{85, itd::paperdoll_image, "paperdoll/cloth/cloth_feet_maroon"},
        FieldCase{104, itd::paperdoll_image, ""}, FieldCase{14, itd::effect_amount, 12},
        FieldCase{41, itd::effect_amount, 0}, FieldCase{41, itd::stat_line_1, "*Chance of poisoning"},
        FieldCase{74, itd::effect_amount, 2}, FieldCase{74, itd::effect_interval, 1},
        FieldCase{74, itd::effect_ticks, 10}, FieldCase{78, itd::effect_ticks, 10},
        FieldCase{130, itd::drink_amount, 50}, FieldCase{130, itd::option_actions_0, row4(4, 6)},
        FieldCase{4, itd::option_actions_0, row4(3, 6)}, FieldCase{74, itd::option_actions_0, row4(8)},
        FieldCase{15, itd::option_actions_1, row4(2)}, FieldCase{15, itd::option_actions_2, row4(1)},
        FieldCase{22, itd::option_actions_0, row4(1)}, FieldCase{22, itd::option_actions_1, row4(-1)},
        FieldCase{11, itd::option_actions_0, row4(3, 6)}, FieldCase{11, itd::option_actions_1, row4(2)},
        FieldCase{11, itd::option_actions_2, row4(1)}, FieldCase{78, itd::option_actions_0, row4(3, 6)},
        FieldCase{78, itd::option_actions_1, row4(2)}, FieldCase{78, itd::option_actions_2, row4(1)},
        FieldCase{113, itd::option_actions_0, row4(10)}, FieldCase{115, itd::option_actions_0, row4(11)},
        FieldCase{3, itd::place_terrain_2, 6}, FieldCase{3, itd::placed_record, 4},
        FieldCase{66, itd::placed_record, 15}, FieldCase{131, itd::place_terrain_0, 4},
        FieldCase{131, itd::place_terrain_2, 5}, FieldCase{131, itd::placed_record, 22},
        FieldCase{115, itd::placed_record, 17}, FieldCase{114, itd::use_time, 5},
        FieldCase{24, itd::use_time, 1.5}, FieldCase{18, itd::use_time, 1}, FieldCase{28, itd::use_time, 4},
        FieldCase{25, itd::place_terrain_0, -1}, FieldCase{117, itd::max_stack, 0},
        FieldCase{96, itd::max_stack, 25}, FieldCase{132, itd::item_type, data::item_type_hoe},
        FieldCase{129, itd::equip_slot, data::slot_none}, FieldCase{19, itd::max_stack, 3}));

// ---- item_data_get ----

TEST(ItemDataGet, ReadsThatFindNoRecordGiveMinusOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Pairs of item and field. The first five miss on the item: zero, negative, one past 133, a
    // fraction and not-a-number. Then comes the whole record of item 0, and last a field one past
    // 38, one below the whole-record code and a fraction. Fractions must miss and not be rounded,
    // so 1.5 must not read item 1.
    const std::pair<double, double> misses[] = {
        {0, 4}, {-3, 0}, {134, 0}, {1.5, 0}, {nan, 0}, {0, -1}, {1, 39}, {1, -2}, {1, 0.5},
    };
    // A miss looks the same as a cell that really holds -1, such as place_terrain_0 of item 25, so
    // a caller cannot tell the two apart by the answer alone.
    for (auto [item, field] : misses) EXPECT_EQ(item_data_get(item, field), Value(-1)) << item << ", " << field;
}

TEST(ItemDataGet, WholeRecordOfTheBow) {
    Value bow = item_data_get(1, -1);
    ASSERT_EQ(bow.size(), 39u);
    EXPECT_EQ(bow[itd::item_name].text(), "Bow");
    EXPECT_EQ(bow[itd::ammo_items], row4(22, 111, 0, 0));
    // The typed record keeps this as a flag used in conditions; the row holds it as the number 1.
    EXPECT_EQ(bow[itd::uses_ammo].real(), 1);
    EXPECT_EQ(bow[itd::paperdoll_image].text(), "paperdoll/bows/bow");
}

TEST(ItemDataGet, WholeRecordAgreesWithEveryFieldRead) {
    for (int id = 1; id <= data::item_count; ++id) {
        Value whole = item_data_get(id, -1);
        // Compares the two ways of reading one cell. The assertion stops at the first difference,
        // so a systematic mismatch does not print thousands of lines.
        for (int f = 0; f < itd::count; ++f) ASSERT_EQ(whole[f], item_data_get(id, f)) << id << ", " << f;
    }
}

// Changes one cell of the outer row and one of a row nested in it. The nested write matters most:
// a copy that shared its inner rows would pass the name check and fail the one on
// option_actions_0.
TEST(ItemDataGet, AKeptRecordIsTheCallersOwnCopy) {
    Value kept = item_data_get(7, -1);
    kept[itd::item_name] = "Broken rod";
    kept[itd::option_actions_0][0] = 99;
    EXPECT_EQ(item_data_get(7, itd::item_name).text(), "Fishing rod");
    EXPECT_EQ(item_data_get(7, itd::option_actions_0), row4(0));
}

TEST(ItemRecord, TypedAccessRefusesIdsWithoutARecord) {
    for (int id : {0, -1, 134, 1000}) EXPECT_EQ(data::item_record(id), nullptr) << id;
    // Must be fatal, since the next line dereferences the pointer.
    ASSERT_NE(data::item_record(133), nullptr);
    EXPECT_EQ(data::item_record(133)->name, "Potato Stew");
    // 133 items plus the entry at index 0.
    EXPECT_EQ(data::item_records().size(), 134u);
}

// ---- icons and body images ----

TEST(ItemIcons, TheItemBlockDeclaresEachIconOnceAtCellSize) {
    std::set<int> ids;
    std::set<std::string> names;
    for (const data::SpriteDef& s : data::item_sprite_defs()) {
        SCOPED_TRACE(s.name);
        // insert reports false in its second member when the element is already there, which is
        // how a repeated id or name shows up.
        EXPECT_TRUE(ids.insert(s.id).second);
        EXPECT_TRUE(names.insert(s.name).second);
        EXPECT_GE(s.id, spr::item_icon_first);
        EXPECT_LE(s.id, spr::item_icon_last);
        // Searching backwards from position 0 can match only at the start, so the result is 0 for
        // a name with this prefix and npos for any other.
        EXPECT_EQ(std::string(s.name).rfind("spr_item_", 0), 0u);
        EXPECT_EQ(s.frames, 1);
        EXPECT_EQ(s.width, 32);
        EXPECT_EQ(s.height, 32);
        EXPECT_EQ(s.xorigin, 0);
        EXPECT_EQ(s.yorigin, 0);
    }
    // Items and crafting directories both take their icons from this block, so an icon either of
    // them names must be declared here. A count of 0 means the definition is missing.
    for (int id = 1; id <= data::item_count; ++id)
        EXPECT_EQ(ids.count(item_data_get(id, itd::item_icon).whole()), 1u) << "icon of item " << id;
    for (int d = 0; d < data::craft_directory_count; ++d)
        EXPECT_EQ(ids.count(data::directory_record(d)->icon), 1u) << "icon of directory " << d;
}

TEST(ItemIcons, OnlySeedsClothPantsAndClothChestsShareAnIcon) {
    // Turns the table around: from an icon to the ids that use it.
    std::map<int, std::set<int>> users;
    for (int id = 1; id <= data::item_count; ++id) users[data::item_record(id)->icon].insert(id);
    // A set of groups leaves the icon numbers out of the comparison, so renumbering icons changes
    // nothing as long as the same items still share.
    std::set<std::set<int>> shared;
    for (const auto& [icon, ids] : users)
        if (ids.size() > 1) shared.insert(ids);
    EXPECT_EQ(shared, (std::set<std::set<int>>{{3, 65, 66, 67, 68, 99}, {12, 44, 45, 46}, {47, 48, 49, 50}}));
    EXPECT_EQ(users[spr::item_seed].size(), 6u);
}

TEST(ItemPaperdoll, PathsAreListedOnceEachAsTheRecordsWriteThem) {
    std::vector<std::string> paths = data::item_paperdoll_paths();
    // The order is needed by the checks that follow: adjacent_find sees duplicates only when equal
    // paths are neighbours, and binary_search requires a sorted range.
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
    EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end());
    for (const std::string& p : paths) {
        // Paths are stored with the folder and without the file extension, as in
        // "paperdoll/bows/bow".
        EXPECT_EQ(p.rfind("paperdoll/", 0), 0u) << p;
        EXPECT_EQ(p.find(".png"), std::string::npos) << p;
    }
    for (int id = 1; id <= data::item_count; ++id)
        for (int f : {itd::paperdoll_image, itd::paperdoll_attack_image}) {
            std::string p = item_data_get(id, f).text();
            // Items without a body image are skipped; the prefix check above already keeps empty
            // paths out of the list.
            if (!p.empty()) {
                EXPECT_TRUE(std::binary_search(paths.begin(), paths.end(), p)) << p;
            }
        }
    auto attackers = ids_where([](const data::ItemRecord& r) { return !r.paperdoll_attack_image.empty(); });
    EXPECT_EQ(attackers, (std::set<int>{2, 7, 8, 38, 55}));
    // The stick and the hoe share one image, as do the two pairs of cloth shoes.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "paperdoll/blunt/weapon_stick"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "paperdoll/cloth/cloth_feet_maroon"), 1);
}

// ---- recipes ----

TEST(CraftingRecipeGet, SubstitutesTheThreeOldIdsAndRefusesTheRest) {
    // Pairs of the recipe asked for and the item it makes. Recipe 67 answers like 66, and 89 and
    // 90 answer like 70; the others give their own records.
    const std::pair<double, int> found[] = {
        {0, 7}, {66, 50}, {67, 50}, {70, 114}, {89, 114}, {90, 114}, {88, 133}, {25, 1},
    };
    for (auto [id, result] : found) {
        Value r = data::crafting_recipe_get(id);
        ASSERT_EQ(r.size(), 20u) << id;
        EXPECT_EQ(r[cd::result_item].real(), result) << id;
    }
    // The row's own id shows the substitution: asking for 67 returns the record that calls itself
    // 66.
    EXPECT_EQ(data::crafting_recipe_get(67)[cd::recipe_self_id].real(), 66);
    // The Iron knuckles record stays in the table, reachable only by typed access.
    EXPECT_EQ(data::recipe_record(67)->result_item, 87);
    // Typed access substitutes nothing, so 89 is simply one past the last record, 88, although the
    // getter answers for it.
    EXPECT_EQ(data::recipe_record(89), nullptr);
    for (double id : {91.0, -1.0, 1.5, 1000.0}) EXPECT_EQ(data::crafting_recipe_get(id), Value(-1)) << id;
}

TEST(CraftingRecipeAmount, LastRowIndexOfEachTab) {
    // These are last indexes and not counts: 11 means twelve rows, 0 to 11. An unknown tab gives
    // -1, so a loop running up to and including the result makes no pass.
    const int expected[] = {11, 10, 7, 3, 7, 14};
    for (int tab = 0; tab < data::craft_tab_count; ++tab) EXPECT_EQ(data::crafting_recipe_amount(tab), expected[tab]);
    EXPECT_EQ(data::crafting_recipe_amount(-1), -1);
    EXPECT_EQ(data::crafting_recipe_amount(6), -1);
}

// A tab row opens either a recipe of 20 cells or a directory of 16. Callers can tell them apart by
// result_count, which is -1 for a directory and at least 1 for a recipe.
TEST(CraftingRecipe, RowsShowRecipesOrDirectories) {
    Value bows = data::crafting_recipe(1, 4);
    ASSERT_EQ(bows.size(), 16u);
    EXPECT_EQ(bows[cd::result_count].real(), -1);
    EXPECT_EQ(bows[0].real(), spr::item_directory_bows_arrows);
    EXPECT_EQ(bows[2].real(), 2);

    Value bandana = data::crafting_recipe(2, 7);
    ASSERT_EQ(bandana.size(), 20u);
    EXPECT_EQ(bandana[cd::result_item].real(), 119);

    Value sticks = data::crafting_recipe(0, 0);
    EXPECT_EQ(sticks[cd::result_item].real(), 15);
    EXPECT_EQ(sticks[cd::result_count].real(), 2);

    // Misses on each side: a tab past the last and one below the first, the row after the last of
    // tab 0 (11) and of tab 5 (14), a negative row and a fractional tab.
    const std::pair<double, double> outside[] = {{6, 0}, {-1, 0}, {0, 12}, {5, 15}, {0, -1}, {0.5, 0}};
    // A miss here is a row with the single cell -1, unlike the plain -1 of crafting_recipe_get, so
    // the two results need different checks.
    for (auto [tab, row] : outside) EXPECT_EQ(data::crafting_recipe(tab, row), Value(Row{Value(-1)})) << tab << ", " << row;
}

TEST(Recipes, IngredientsAndResultsNameExistingItems) {
    for (int id = 0; id < data::recipe_count; ++id) {
        SCOPED_TRACE(id);
        const data::RecipeRecord& r = *data::recipe_record(id);
        // Fatal because the stack check below dereferences the result item's record.
        ASSERT_NE(data::item_record(r.result_item), nullptr);
        EXPECT_GE(r.result_count, 1);
        EXPECT_LE(r.result_count, 4);
        // A batch must fit one stack, or crafting several units would split or lose them.
        if (r.result_count > 1) {
            EXPECT_GE(data::item_record(r.result_item)->max_stack, r.result_count);
        }
        // Counts the filled places and is also the index the next one must have. With items {15,
        // 0, 16} the first raises it to 1, the second is skipped, and the third sits at place 2
        // where 1 was expected, so the gap is reported.
        int used = 0;
        for (std::size_t k = 0; k < r.ingredient_items.size(); ++k) {
            if (r.ingredient_items[k] == 0) {
                // Item 0 marks an empty place, and its count has to be 0 as well.
                EXPECT_EQ(r.ingredient_counts[k], 0);
                continue;
            }
            // The increment inside the macro is sound because googletest evaluates each argument
            // once.
            EXPECT_EQ(static_cast<int>(k), used++) << "gap before place " << k;
            EXPECT_NE(data::item_record(r.ingredient_items[k]), nullptr);
            EXPECT_GE(r.ingredient_counts[k], 1);
            EXPECT_LE(r.ingredient_counts[k], 6);
        }
        EXPECT_GE(used, 1);
        EXPECT_LE(used, 4);
        // Compares doubles exactly, which works because the listed times have exact binary forms.
        // A recipe with a new time needs an entry in this set.
        EXPECT_TRUE(std::set<double>({1, 1.5, 2, 2.5, 3, 4, 5}).count(r.craft_time));
    }
}

TEST(Recipes, EveryOfferedRecipeHasExactlyOnePlace) {
    std::map<int, int> places;
    for (int tab = 0; tab < data::craft_tab_count; ++tab)
        for (const data::CraftRow& row : data::craft_tab_rows(tab)) {
            if (!row.directory) {
                // The meaning of index depends on the row: a recipe id here, a directory number in
                // the branch below.
                ++places[row.index];
                continue;
            }
            // Unused places of a directory hold a negative number and are not counted.
            for (int id : data::directory_record(row.index)->recipes)
                if (id >= 0) ++places[id];
        }
    // Has to run before the loop, whose places[id] adds an entry for each hidden recipe. There are
    // 89 recipes and 4 hidden ones, which leaves 85; a listed id outside the table would also
    // upset this number, and the loop would not visit it.
    EXPECT_EQ(places.size(), 85u);
    for (int id = 0; id < data::recipe_count; ++id) {
        bool hidden = id == 4 || id == 25 || id == 50 || id == 67;
        EXPECT_EQ(places[id], hidden ? 0 : 1) << id;
    }

    const data::DirectoryRecord& chain = *data::directory_record(data::craft_directory_chain_armour);
    // Only the first two places of this directory lead to a recipe; asking for the filler behind
    // them is answered as a miss.
    for (int k = 2; k < 6; ++k) EXPECT_EQ(data::crafting_recipe_get(chain.recipes[k]), Value(-1));
}

TEST(Recipes, StationsAreAnvilLitCampfireFurnaceOrNone) {
    std::set<int> stations;
    for (int id = 0; id < data::recipe_count; ++id) stations.insert(data::recipe_record(id)->required_station);
    // Equality works both ways: no recipe may name another station, and each of these four must be
    // used at least once. The cooking pot has a name below but is required by no recipe.
    EXPECT_EQ(stations, (std::set<int>{data::craft_station_none, data::craft_station_anvil,
                                       data::craft_station_lit_campfire, data::craft_station_furnace}));
    EXPECT_EQ(data::recipe_record(8)->required_station, data::craft_station_furnace);
    EXPECT_EQ(data::recipe_record(16)->required_station, data::craft_station_lit_campfire);
    EXPECT_EQ(data::recipe_record(24)->required_station, data::craft_station_anvil);
    EXPECT_EQ(data::recipe_record(28)->required_station, data::craft_station_none);
    EXPECT_EQ(data::craft_station_name(data::craft_station_lit_campfire), "Lit Campfire");
    EXPECT_EQ(data::craft_station_name(data::craft_station_cooking_pot), "Cooking pot");
    EXPECT_EQ(data::craft_station_name(data::craft_station_none), "");
    EXPECT_EQ(data::craft_station_name(12), "Tool");
}

TEST(Recipes, RecordRowsKeepTheirStoredLayout) {
    for (int id = 0; id < data::recipe_count; ++id) {
        SCOPED_TRACE(id);
        Row r = data::recipe_row(*data::recipe_record(id));
        ASSERT_EQ(r.size(), 20u);
        // The value switches between recipe 72 and recipe 73.
        EXPECT_EQ(r[cd::place_in_world].real(), id <= 72 ? 0 : -4);
        // Two records carry an id that differs from their table index: 9 says 8 and 76 says 78.
        // This cell is therefore no reliable key for finding the record again.
        EXPECT_EQ(r[cd::recipe_self_id].real(), id == 9 ? 8 : id == 76 ? 78 : id);
        EXPECT_EQ(r[cd::recipe_placed_object].real(), id == 6 ? 58 : id == 11 ? 52 : -4);
        EXPECT_EQ(r[cd::recipe_reserved_18].real(), -4);
        EXPECT_EQ(r[cd::recipe_reserved_19].real(), -4);
    }
    const std::pair<int, double> reserved_15[] = {{0, 0.9}, {3, 1}, {5, 1}, {19, 0.7}, {57, 0.7},
                                                  {44, 0.5}, {56, 0.5}, {67, 0.9}, {68, 0.5}, {88, 0.5}};
    for (auto [id, v] : reserved_15)
        EXPECT_EQ(data::recipe_row(*data::recipe_record(id))[cd::recipe_reserved_15].real(), v) << id;

    Value bomb = data::crafting_recipe_get(23);
    // Items and counts each sit in consecutive cells, so adding k to the first field addresses
    // ingredient k. The bomb has item 16 at place 3, a count of 3 at place 2 and nothing at place
    // 4.
    EXPECT_EQ(bomb[cd::ingredient_item_0 + 3].real(), 16);
    EXPECT_EQ(bomb[cd::ingredient_count_0 + 2].real(), 3);
    EXPECT_EQ(bomb[cd::ingredient_item_0 + 4].real(), 0);

    Row pants = data::directory_row(*data::directory_record(data::craft_directory_cloth_pants));
    Row adamantite = data::directory_row(*data::directory_record(data::craft_directory_adamantite_armour));
    ASSERT_EQ(pants.size(), 16u);
    EXPECT_EQ(pants[0].real(), spr::item_cloth_pants);
    EXPECT_EQ(pants[8].real(), 1);
    EXPECT_EQ(pants[9].real(), 0);
    EXPECT_EQ(adamantite[9].real(), 1);
    EXPECT_EQ(adamantite[14].real(), -4);
    EXPECT_EQ(adamantite[15].real(), 0.9);
}
