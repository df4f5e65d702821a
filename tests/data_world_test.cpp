/*
 * Checks the records of the map's resources, details, creatures and placed objects, the
 * conversions between the numberings of these families, the cell records built from them, and the
 * sprites and items they name. Records are read through scr_retrieve_data by number, field and
 * family, or straight from the typed arrays, where number n sits at index n - 1 except for the
 * furnace's second number. The template functions turn a record number into the row a map cell
 * stores. Some fields are drawn at random on each read, so the tests of those draws seed the
 * engine's generator first and repeat the read until the whole range should have appeared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/creatures.hpp"
#include "data/details.hpp"
#include "data/item_codes.hpp"
#include "data/items.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "data/record_items.hpp"
#include "engine/random.hpp"
#include "data/recipes.hpp"
#include "data/resources.hpp"
#include "data/sprite_defs.hpp"
#include "data/sprite_ids/creatures.hpp"
#include "data/sprite_ids/world.hpp"

namespace {

using engine::Row;
using engine::Value;
using data::item_data_get;
using data::make_empty_cell_record;
using data::scr_detail_template;
using data::scr_npc_template;
using data::scr_object_template;
using data::scr_resource_template;
using data::scr_retrieve_data;
namespace md = data::md;
namespace rd = data::rd;
namespace dtl = data::dtl;
namespace pd = data::pd;
namespace nd = data::nd;

// The last item id, used as the upper limit for loot and part columns. It has to grow when items
// are added, or valid new ids fail the range checks.
constexpr int highest_item = 133;

// Fixed seeds make the draw tests repeatable: a test that has seen the full range once sees it
// again on the next run.
void seed_generator(unsigned seed) {
    engine::rng().seed(seed);
}

// Field numbers are plain ints in the tests; the lookup takes the game's reals.
Value lookup(double number, double field, double family) {
    return scr_retrieve_data(number, field, family);
}

// Describes one family for the loops that walk all four: its lookup code, its highest record
// number and the length of its rows.
struct FamilySpan {
    int family;
    int count;
    std::size_t fields;
};
// The counts are highest numbers and not distinct records: among the objects, 11 and 12 both reach
// the furnace.
constexpr FamilySpan family_spans[] = {
    {data::family_resource, 24, rd::field_count},
    {data::family_detail, 10, dtl::field_count},
    {data::family_creature, 22, nd::field_count},
    {data::family_object, 23, pd::field_count},
};

// ---- the family table ----

struct FamilyCase {
    // One family in each of its numberings, which do not coincide: placed objects are data family
    // 4, free class 0 and type 5, while creatures are 3, 2 and 2. Mixing two of them up compiles,
    // because all are plain ints.
    int cell_kind;
    int data_family;
    int free_class;
    int type;
    int parent_kind;
};

class FamilyConversion : public testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyConversion, EveryNumberingAgrees) {
    const FamilyCase& c = GetParam();
    EXPECT_EQ(data::data_family_of_cell_kind(c.cell_kind), c.data_family);
    EXPECT_EQ(data::free_class_of_cell_kind(c.cell_kind), c.free_class);
    EXPECT_EQ(data::type_of_cell_kind(c.cell_kind), c.type);
    EXPECT_EQ(data::parent_kind_of_cell_kind(c.cell_kind), c.parent_kind);
    // The way back exists only for kinds with a data family. Ground items have a free class and a
    // type but no records to look up, so they are left out here.
    if (c.data_family != data::family_none) {
        EXPECT_EQ(data::cell_kind_of_data_family(c.data_family), c.cell_kind);
    }
}

// The last two cases, 6 and -1, lie outside the known cell kinds and must give the same "none"
// answers as an empty cell.
INSTANTIATE_TEST_SUITE_P(
    MapFamilies, FamilyConversion,
    testing::Values(
        FamilyCase{data::kind_empty, data::family_none, data::free_none, data::type_none, kinds::none},
        FamilyCase{data::kind_resource, 1, 3, 1, kinds::obj_resource_parent},
        FamilyCase{data::kind_creature, 3, 2, 2, kinds::obj_enemy_structure},
        FamilyCase{data::kind_object, 4, 0, 5, kinds::obj_object_parent},
        FamilyCase{data::kind_detail, 2, 1, 4, kinds::obj_detail_parent},
        FamilyCase{data::kind_items, data::family_none, 4, 3, kinds::obj_ground_item},
        FamilyCase{6, data::family_none, data::free_none, data::type_none, kinds::none},
        FamilyCase{-1, data::family_none, data::free_none, data::type_none, kinds::none}));

TEST(FamilyConversion, AliasAndUnknownFamilies) {
    // The alias works in one direction only: it leads to the resource kind, but that kind converts
    // back to family 1.
    EXPECT_EQ(data::cell_kind_of_data_family(data::family_resource_alias), data::kind_resource);
    for (int family : {-1, 0, 6}) EXPECT_EQ(data::cell_kind_of_data_family(family), -1) << family;
}

// ---- the lookup ----

struct FailedLookup {
    // Labels the case in googletest's listing and in the failure text.
    const char* what;
    double number, field, family;
};

// googletest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it the parameter would be printed as raw bytes.
void PrintTo(const FailedLookup& c, std::ostream* os) {
    *os << c.what;
}

class LookupFails : public testing::TestWithParam<FailedLookup> {};

TEST_P(LookupFails, AnswersMinusOne) {
    const FailedLookup& c = GetParam();
    // Expects a plain -1 even when the whole record was asked for, so a caller must check the
    // result before indexing it.
    EXPECT_EQ(lookup(c.number, c.field, c.family), Value(-1)) << c.what;
}

// Inside this namespace the constant hides the library function of the same name from <cmath>.
const double nan = std::numeric_limits<double>::quiet_NaN();

// Covers each argument just outside its range and as a fraction. Fields count from 0, so
// field_count is the first invalid one, and -2 lies just below the whole-record code -1. Family
// 1.5 must be refused and not cut down to 1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LookupFails,
    testing::Values(FailedLookup{"number 0", 0, -1, 1}, FailedLookup{"negative number", -2, 1, 4},
                    FailedLookup{"number -3", -3, -1, 3}, FailedLookup{"one past the resources", 25, 1, 1},
                    FailedLookup{"one past the details", 11, -1, 2}, FailedLookup{"one past the creatures", 23, -1, 3},
                    FailedLookup{"one past the objects", 24, -1, 4}, FailedLookup{"fractional number", 2.5, -1, 1},
                    FailedLookup{"not a number", nan, -1, 1}, FailedLookup{"family 0", 1, -1, 0},
                    FailedLookup{"family 6", 1, -1, 6}, FailedLookup{"fractional family", 1, -1, 1.5},
                    FailedLookup{"field past the end", 1, rd::field_count, 1},
                    FailedLookup{"field below -1", 1, -2, 1}, FailedLookup{"fractional field", 1, 0.5, 1}));

// Numbers 11 and 12 lead to the same furnace record. Its record_id is 12 either way, so the id
// read back can differ from the number asked for.
TEST(Lookup, FurnaceAnswersUnderBothNumbers) {
    EXPECT_EQ(lookup(11, md::record_id, data::family_object), Value(12));
    EXPECT_EQ(lookup(11, md::display_name, data::family_object), Value("Furnace"));
    EXPECT_EQ(lookup(12, md::display_name, data::family_object), Value("Furnace"));
}

TEST(Lookup, AliasFamilyReachesTheResources) {
    EXPECT_EQ(lookup(5, md::display_name, data::family_resource_alias), Value("Evergreen"));
    // Compares names and not whole records, because some resources draw their start frame on each
    // read and two reads may differ by chance.
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(lookup(n, md::display_name, 5), lookup(n, md::display_name, 1)) << n;
}

TEST(Lookup, RecordIdsAndLengths) {
    for (const FamilySpan& span : family_spans)
        for (int n = 1; n <= span.count; ++n) {
            // Read once and kept, so that the checks below look at one and the same set of draws.
            const Value record = lookup(n, -1, span.family);
            ASSERT_TRUE(record.is_row()) << span.family << "/" << n;
            EXPECT_EQ(record.size(), span.fields) << span.family << "/" << n;
            // The furnace's second number is the one exception to cell 0 repeating the number
            // asked for.
            const int expected = span.family == data::family_object && n == 11 ? 12 : n;
            EXPECT_EQ(record[0], Value(expected)) << span.family << "/" << n;
            EXPECT_EQ(lookup(n, 1, span.family), record[1]);
        }
}

TEST(Lookup, EachLookupIsAFreshRecord) {
    Value first = lookup(9, -1, data::family_object);
    // Changes one outer cell and one cell of a nested row, since a copy that shared its inner rows
    // with the table would be caught only by the second.
    first[md::display_name] = "changed";
    first[pd::part_items][0] = 99;
    const Value second = lookup(9, -1, data::family_object);
    EXPECT_EQ(second[md::display_name], Value("Chest"));
    EXPECT_EQ(second[pd::part_items][0], Value(data::placed_object_records[8].part_items[0]));
    // The literal is needed besides the comparison above: if the write had reached the table, the
    // fresh lookup and the table would still agree with each other on 99.
    EXPECT_EQ(data::placed_object_records[8].part_items[0], 54);
}

// ---- random fields ----

struct DrawCase {
    int family;
    int number;
    int highest;  // the draw covers 0..highest
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "family " << c.family << " record " << c.number;
}

class StartFrameDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(StartFrameDraws, StayWithinAndReachEveryFrame) {
    const DrawCase& c = GetParam();
    seed_generator(7);
    std::set<int> seen;
    // The widest range has 17 frames. If draws are even, the chance that 400 of them miss some
    // frame is about 17 * (16/17)^400, well under one in a million, so a failure points at the
    // range and not at luck.
    for (int i = 0; i < 400; ++i) {
        const Value frame = lookup(c.number, md::start_frame, c.family);
        ASSERT_TRUE(frame.is_real());
        ASSERT_GE(frame.real(), 0);
        ASSERT_LE(frame.real(), c.highest);
        // A whole number equals its own floor, which rules out fractional frames.
        ASSERT_EQ(frame.real(), std::floor(frame.real()));
        seen.insert(frame.whole());
    }
    // The bounds above allow only highest + 1 different values, so a set of that size has seen
    // each of them.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest + 1);
}

INSTANTIATE_TEST_SUITE_P(Records, StartFrameDraws,
                         testing::Values(DrawCase{1, 1, 1}, DrawCase{1, 4, 0}, DrawCase{1, 3, 2}, DrawCase{1, 9, 0},
                                         DrawCase{2, 2, 9}, DrawCase{2, 6, 9}, DrawCase{2, 7, 16},
                                         DrawCase{2, 8, 6}, DrawCase{2, 10, 4}, DrawCase{2, 9, 0},
                                         DrawCase{4, 16, 0}));

// Detail 6 draws from frames 0 to 9. Seeing all ten through the template shows that each new cell
// gets a draw of its own and not one fixed at start-up.
TEST(StartFrameDraws, TemplatesCopyTheirOwnDraw) {
    seed_generator(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const Value cell = scr_detail_template(6);
        const int frame = cell[od::current_frame].whole();
        ASSERT_GE(frame, 0);
        ASSERT_LE(frame, 9);
        seen.insert(frame);
    }
    EXPECT_EQ(seen.size(), 10u);
}

// The look is drawn once per record and used for the walk, attack and dead sheets together.
// Separate draws would mix looks, with walk and attack agreeing in only about one read out of
// four.
TEST(StartFrameDraws, ButterflyDrawsOneLookForAllItsSheets) {
    seed_generator(3);
    std::set<int> looks;
    for (int i = 0; i < 200; ++i) {
        const Value record = lookup(data::creature_kind::butterfly, -1, data::family_creature);
        const int walk = record[nd::npc_sprite_walk].whole();
        // The four looks have consecutive sprite ids, so a range check is enough.
        ASSERT_GE(walk, spr::butterfly_walk_0);
        ASSERT_LE(walk, spr::butterfly_walk_3);
        ASSERT_EQ(record[nd::npc_sprite_attack], Value(walk));
        ASSERT_EQ(record[nd::npc_sprite_dead], Value(walk));
        looks.insert(walk);
    }
    EXPECT_EQ(looks.size(), 4u);
}

// ---- invariants of the records ----

// Within each triple the options come first and -1 fills the rest.
bool packed(const Value& record, int first) {
    // Turns true at the first -1, after which a real option makes the triple invalid. {2, 12, -1}
    // passes and {2, -1, 12} fails; a negative number other than -1 fails at any place.
    bool ended = false;
    for (int i = first; i < first + 3; ++i) {
        const int option = record[static_cast<std::size_t>(i)].whole();
        if (option == -1) ended = true;
        else if (ended || option < 0) return false;
    }
    return true;
}

TEST(RecordInvariants, MenuOptionsArePackedWhereAMenuOpens) {
    for (int n = 1; n <= 24; ++n) {
        const Value record = lookup(n, -1, data::family_resource);
        EXPECT_TRUE(packed(record, md::menu_options)) << n;
        // The second triple of a resource is held to the rule only if a tap opens its menu; placed
        // objects below must keep it in both triples regardless.
        if (record[md::tap_opens_menu].truthy()) {
            EXPECT_TRUE(packed(record, md::menu_options_state1)) << n;
        }
    }
    for (int n = 1; n <= 23; ++n) {
        const Value record = lookup(n, -1, data::family_object);
        EXPECT_TRUE(packed(record, md::menu_options)) << n;
        EXPECT_TRUE(packed(record, md::menu_options_state1)) << n;
    }
    for (int n = 1; n <= 10; ++n) {
        const Value record = lookup(n, -1, data::family_detail);
        // Details offer no options at all, so the six cells from menu_options on must be -1 and
        // not merely packed.
        for (int i = md::menu_options; i < md::menu_options + 6; ++i)
            EXPECT_EQ(record[static_cast<std::size_t>(i)], Value(-1)) << n;
    }
}

TEST(RecordInvariants, OnlyCropsOpenAMenuAndOfferHarvest) {
    for (const auto& r : data::resource_records) {
        // Crops are recognised by the object kind they spawn and not by a list of numbers, so a
        // new crop falls under the same rules without a change here.
        const bool crop = r.spawn_object == kinds::obj_resource_grow_framework;
        EXPECT_EQ(r.tap_opens_menu, crop ? 1 : 0) << r.record_id;
        // Holds for all resources, including those that open no menu. Crops differ in their second
        // state, which adds option 12.
        EXPECT_EQ(r.menu_state0, (std::array<int, 3>{2, -1, -1})) << r.record_id;
        if (crop) {
            EXPECT_EQ(r.menu_state1, (std::array<int, 3>{2, 12, -1})) << r.record_id;
        }
    }
}

TEST(RecordInvariants, ResourceHitPointsToolsAndLoot) {
    for (const auto& r : data::resource_records) {
        const bool crop = r.spawn_object == kinds::obj_resource_grow_framework;
        if (crop) {
            // Crops have a fixed 15 hit points, outside the 3 to 8 allowed to the others.
            EXPECT_EQ(r.base_hp, 15) << r.record_id;
            EXPECT_EQ(r.required_tool_type, data::item_type_tool) << r.record_id;
            EXPECT_EQ(r.start_frame_max, 0) << r.record_id;
            EXPECT_EQ(r.gather_sound, 0) << r.record_id;
        } else {
            EXPECT_GE(r.base_hp, 3) << r.record_id;
            EXPECT_LE(r.base_hp, 8) << r.record_id;
        }
        // The tool follows from the spawned kind: mining rocks need a pickaxe, crops the general
        // tool, and whatever is left a hatchet. A new kind of resource would fall into the hatchet
        // case unless it gets a branch.
        const int tool = r.spawn_object == kinds::obj_resource_mining_rock ? data::item_type_pickaxe
                         : crop                                          ? data::item_type_tool
                                                                         : data::item_type_hatchet;
        EXPECT_EQ(r.required_tool_type, tool) << r.record_id;
        EXPECT_EQ(r.gather_chance, 1) << r.record_id;
        for (const auto& drop : r.drops) {
            // Item 0 is legal here and marks an empty column.
            EXPECT_GE(drop.item, 0);
            EXPECT_LE(drop.item, highest_item);
            EXPECT_GE(drop.chance, 0);
            EXPECT_LE(drop.chance, 1);
        }
    }
    // Adamantite's last column names Jade but can never drop it; the cactus drops nothing.
    const auto& adamantite = data::resource_records[23].drops[3];
    // Index 23 is resource 24 and index 3 its last column. The chance is above 0, so extra_max of
    // 0 is what keeps this column from yielding anything.
    EXPECT_EQ(adamantite.item, 103);
    EXPECT_GT(adamantite.chance, 0);
    EXPECT_EQ(adamantite.extra_max, 0);
    for (const auto& drop : data::resource_records[1].drops) EXPECT_EQ(drop.item, 0);
    // The blossom is the one tree that gathers in silence.
    EXPECT_EQ(data::resource_records[5].gather_sound, 0);
    EXPECT_EQ(data::resource_records[4].gather_sound, data::gather_sound::wood);
}

TEST(RecordInvariants, TemplateExamplesOfTheRecords) {
    EXPECT_EQ(lookup(4, md::start_frame, 1), Value(0));
    // The drop rows are read column by column: item, chance and extra_max at the same position
    // belong together. Here the fourth column is item 103 with an extra_max of 0 in the row below.
    EXPECT_EQ(lookup(24, rd::drop_items, 1), Value(Row{122, 103, 122, 103}));
    EXPECT_EQ(lookup(24, rd::drop_extra_max, 1), Value(Row{1, 1, 1, 0}));
    EXPECT_EQ(lookup(5, rd::drop_chances, 1), Value(Row{0.7, 0.5, 0.6, 0.3}));
    // The last two columns have no item although their chances above are 0.6 and 0.3, so a
    // positive chance does not mean that a column is in use.
    EXPECT_EQ(lookup(5, rd::drop_items, 1), Value(Row{24, 21, 0, 0}));
    EXPECT_EQ(lookup(13, rd::gather_seconds, 1), Value(1.2));
    EXPECT_EQ(lookup(11, rd::fail_text, 1), Value("It's all mined out!"));
    EXPECT_EQ(lookup(3, md::base_hp, 2), Value(""));
    EXPECT_EQ(lookup(8, dtl::tile_width, 2), Value(34));
    EXPECT_EQ(lookup(8, dtl::tile_height, 2), Value(34));
    // This flag is separate from detail_solid: detail 3 has 0 here but 1 there, and detail 1 has
    // -1 here and 1 there.
    EXPECT_EQ(lookup(3, md::solid_flag, 2), Value(0));
    EXPECT_EQ(lookup(1, md::solid_flag, 2), Value(-1));
    EXPECT_EQ(lookup(10, 23, 2), Value(""));
    EXPECT_EQ(lookup(9, 24, 2), Value("You swing your axe at the tree."));
}

TEST(RecordInvariants, DetailPickupsAndSolidity) {
    struct Pickup {
        int number, item, count, solid;
    };
    // Details without a pick-up have both item and count at 0. Numbers 7 and 8 are not in this
    // list.
    for (const Pickup p : {Pickup{1, 40, 1, 1}, Pickup{2, 23, 1, 0}, Pickup{3, 39, 1, 1}, Pickup{4, 41, 1, 1},
                           Pickup{5, 0, 0, 1}, Pickup{6, 0, 0, 0}, Pickup{9, 0, 0, 0}, Pickup{10, 0, 0, 0}}) {
        const Value record = lookup(p.number, -1, data::family_detail);
        EXPECT_EQ(record[dtl::pickup_item], Value(p.item)) << p.number;
        EXPECT_EQ(record[dtl::pickup_count], Value(p.count)) << p.number;
        EXPECT_EQ(record[dtl::detail_solid], Value(p.solid)) << p.number;
    }
}

TEST(RecordInvariants, PlacedObjectsHitPointsPartsAndFlags) {
    // These sets hold record ids and not lookup numbers. The loop below compares r.record_id, so
    // number 11 is judged as 12, the id the furnace reports.
    const std::set<int> ten_hp{1, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    const std::set<int> flag_zero{2, 19, 20, 21, 22};
    for (int n = 1; n <= 23; ++n) {
        const data::PlacedObjectRecord& r = *data::placed_object_record(n);
        const int id = r.record_id;
        EXPECT_EQ(r.base_hp, ten_hp.count(id) ? 10 : 0) << n;
        EXPECT_EQ(r.record_flag, flag_zero.count(id) ? 0 : 1) << n;
        // Whatever offers Destroy has a part to give back.
        bool destroy = false;
        // Options 9 and 13 both count as Destroy, and offering either one in either menu state is
        // enough.
        for (int option : r.menu_state0) destroy = destroy || option == 9 || option == 13;
        for (int option : r.menu_state1) destroy = destroy || option == 9 || option == 13;
        if (destroy) {
            // Only the first part has to be filled; the other columns may be 0.
            EXPECT_GT(r.part_items[0], 0) << n;
        }
        for (int item : r.part_items) {
            EXPECT_GE(item, 0);
            EXPECT_LE(item, highest_item);
        }
    }
    EXPECT_EQ(lookup(7, pd::part_items, 4), Value(Row{30, 30, 30, 30, 0, 0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(lookup(6, pd::part_items, 4), Value(Row{25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(lookup(21, pd::part_items, 4), Value(Row{30, 30, 15, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(lookup(20, pd::pickup_items, 4), Value(Row{0, 0, 0, 0}));
    EXPECT_EQ(lookup(2, md::menu_options, 4), Value(-1));
}

TEST(RecordInvariants, CreatureObjectsSheetsAndRanges) {
    for (const auto& c : data::creature_records) {
        // Two kinds have objects of their own, the combat dummy (17) and the pet (22); the rest
        // share the animal object. A new special kind needs a branch here.
        const int expected_object = c.npc_kind == 17 ? kinds::ai_combat_dummy
                                    : c.npc_kind == 22 ? kinds::ai_type_pet
                                                       : kinds::ai_type_animal;
        EXPECT_EQ(c.npc_object, expected_object) << c.npc_kind;
        EXPECT_GE(c.npc_max_health, 6);
        // The limit is as high as 1000 because the combat dummy has that much health.
        EXPECT_LE(c.npc_max_health, 1000);
        EXPECT_GE(c.npc_anim_walk, 0.1);
        EXPECT_LE(c.npc_anim_walk, 0.5);
        EXPECT_GE(c.npc_anim_attack, 0.2);
        EXPECT_LE(c.npc_anim_attack, 0.6);
        EXPECT_GE(c.npc_anim_special, 0.2);
        EXPECT_LE(c.npc_anim_special, 0.6);
        EXPECT_GE(c.npc_attack_damage, 1);
        EXPECT_LE(c.npc_attack_damage, 8);
        EXPECT_GE(c.npc_respawns, 1) << c.npc_kind;
        for (const auto& drop : c.drops) {
            EXPECT_GE(drop.item, 0);
            EXPECT_LE(drop.item, highest_item);
        }
        // Only hostile kinds look for enemies.
        if (c.npc_seeks_enemies == 1) {
            EXPECT_EQ(c.npc_behaviour, data::behaviour_hostile) << c.npc_kind;
        }
    }
    // Sheets by role: kind 1 dies on its attack sheet, 17 and 20 have dead sheets of their own, the
    // pet borrows the sea snake's sheet, and special idles are own sheets, the walk sheet or none.
    const auto& skelenton = data::creature_records[0];
    // Indexes here are the kind minus one, so index 0 is kind 1, 16 is kind 17 and 21 is the pet.
    EXPECT_EQ(skelenton.npc_sprite_dead, skelenton.npc_sprite_attack);
    EXPECT_NE(skelenton.npc_sprite_attack, skelenton.npc_sprite_walk);
    EXPECT_EQ(data::creature_records[16].npc_sprite_dead, spr::combat_dummy_dead);
    EXPECT_EQ(data::creature_records[19].npc_sprite_dead, spr::golem_dead);
    EXPECT_EQ(data::creature_records[21].npc_sprite_walk, data::creature_records[20].npc_sprite_walk);
    EXPECT_EQ(data::creature_records[21].npc_sprite_special, data::creature_records[20].npc_sprite_walk);
    EXPECT_EQ(data::creature_records[6].npc_sprite_special, spr::sheep_special);
    EXPECT_EQ(data::creature_records[13].npc_sprite_special, spr::ice_beetle_walk);
    // Kind 9 has no special sheet, so code that draws specials has to test for no_sprite before
    // using the id.
    EXPECT_EQ(data::creature_records[8].npc_sprite_special, data::no_sprite);
}

TEST(RecordInvariants, CreaturePositionalFields) {
    const Value spider = lookup(data::creature_kind::spider, -1, data::family_creature);
    // Each hit effect is a nested row of five cells that starts with the effect code. An unused
    // effect is five zeros, as the next line shows, and not -1 or a missing row.
    EXPECT_EQ(spider[nd::npc_hit_effect_0], Value(Row{data::hit_effect_poison, 3, 1, 10, 0.3}));
    EXPECT_EQ(spider[nd::npc_hit_effect_0 + 1], Value(Row{0, 0, 0, 0, 0}));
    EXPECT_EQ(spider[nd::npc_drop_item], Value(Row{16, 16, 0, 0}));
    EXPECT_EQ(spider[nd::npc_enemy_object_0], Value(kinds::obj_player));
    for (int field = 45; field <= 53; ++field) EXPECT_EQ(spider[static_cast<std::size_t>(field)], Value(0));
    const Value dummy = lookup(data::creature_kind::combat_dummy, -1, data::family_creature);
    // The dummy's one drop stands in the last column, so a reader of the loot row must not stop at
    // the first 0.
    EXPECT_EQ(dummy[nd::npc_drop_item], Value(Row{0, 0, 0, 70}));
    EXPECT_EQ(dummy[nd::npc_enemy_object_0], Value(kinds::none));
    EXPECT_EQ(dummy[nd::npc_max_health], Value(1000));
    EXPECT_EQ(dummy[nd::npc_solid], Value(1));
    EXPECT_EQ(lookup(9, nd::npc_respawns, 3), Value(200));
    EXPECT_EQ(lookup(10, nd::npc_respawns, 3), Value(120));
    EXPECT_EQ(lookup(21, nd::npc_tinted, 3), Value(1));
    EXPECT_EQ(lookup(16, nd::npc_not_attackable, 3), Value(1));
    EXPECT_EQ(lookup(15, 7, 3), Value(0));
    EXPECT_EQ(lookup(20, 27, 3), Value(5));
}

// Every record's game-object kind descends from its family's parent kind.
TEST(RecordInvariants, SpawnObjectsBelongToTheirFamily) {
    for (const FamilySpan& span : family_spans) {
        // Goes from data family to cell kind to parent kind, so the test ties the conversion
        // tables to the records and to the object hierarchy at once.
        const int parent = data::parent_kind_of_cell_kind(data::cell_kind_of_data_family(span.family));
        for (int n = 1; n <= span.count; ++n)
            EXPECT_EQ(kinds::parent_of(lookup(n, 2, span.family).whole()), parent) << span.family << "/" << n;
    }
}

// ---- templates ----

TEST(Templates, ResourceCellRecord) {
    const Value cell = scr_resource_template(4);
    ASSERT_EQ(cell.size(), static_cast<std::size_t>(od::resource_field_count));
    // The whole row can be compared because resource 4 has a fixed start frame of 0. Cell 1 is the
    // cell kind, cell 2 the live instance with -4 for none, and the 15 is the crop's hit points.
    EXPECT_EQ(cell, Value(Row{4, 1, -4, spr::crop_tomato, 0, 15, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(Templates, PlacedObjectCellRecord) {
    const Value fence = scr_object_template(16);
    ASSERT_EQ(fence.size(), static_cast<std::size_t>(od::object_field_count));
    // Parentheses matter: this makes twelve cells of 0, while braces would list two cells, 12 and
    // 0.
    const Row zeros(12, Value(0));
    EXPECT_EQ(fence, Value(Row{16, 3, -4, spr::object_fence, 0, 10, 0, 0, 1, 1, -1, 10, 0, 0, 0, 11, zeros, zeros,
                               zeros}));
    // Every placed object gets the twelve empty storage slots, whatever its kind.
    for (int n = 1; n <= 23; ++n) {
        const Value cell = scr_object_template(n);
        ASSERT_EQ(cell.size(), static_cast<std::size_t>(od::object_field_count)) << n;
        for (int field : {od::storage_items, od::storage_counts, od::storage_durabilities})
            EXPECT_EQ(cell[static_cast<std::size_t>(field)], Value(zeros)) << n;
        // A new object starts undamaged: its current hit points equal the copy taken from the
        // record.
        EXPECT_EQ(cell[od::structure_hp], cell[od::record_hp_copy]) << n;
    }
    // The cell keeps the number asked for, 11, although the furnace record calls itself 12. Code
    // that compares cells by record_index must expect both numbers.
    EXPECT_EQ(scr_object_template(11)[od::record_index], Value(11));
    EXPECT_EQ(scr_object_template(11)[od::current_sprite], Value(spr::object_furnace));
}

TEST(Templates, DetailCellRecord) {
    const Value grass = scr_detail_template(6);
    ASSERT_EQ(grass.size(), static_cast<std::size_t>(od::detail_field_count));
    // The start frame is random, so the expected row borrows it from the cell under test. This
    // comparison therefore says nothing about the frame; TemplatesCopyTheirOwnDraw checks its
    // range.
    Row expected{6, 4, -4, spr::detail_grass, grass[od::current_frame], "", 0, 0, 1, 0, 0, 0, 0, 0, 0, -1, -1};
    EXPECT_EQ(grass, Value(expected));
}

TEST(Templates, CreatureCellRecords) {
    for (const auto& c : data::creature_records) {
        const Value cell = scr_npc_template(c.npc_kind);
        ASSERT_EQ(cell.size(), static_cast<std::size_t>(od::creature_field_count)) << c.npc_kind;
        EXPECT_EQ(cell[od::record_index], Value(c.npc_kind));
        EXPECT_EQ(cell[od::cell_kind], Value(data::kind_creature));
        EXPECT_EQ(cell[od::live_instance], Value(-4));
        EXPECT_EQ(cell[od::current_health], Value(c.npc_max_health));
        EXPECT_EQ(cell[od::current_target], Value(-4));
        EXPECT_EQ(cell[od::activity], Value(data::activity_idle));
        for (int field : {od::current_frame, od::respawn_timer, od::cell_pos_x, od::cell_pos_y, od::fade_mode})
            EXPECT_EQ(cell[static_cast<std::size_t>(field)], Value(0)) << c.npc_kind;
        // Kinds with several looks are left out because their sheet may be any of the variants;
        // the butterfly, for one, draws its own.
        if (c.look_variants == 1) {
            EXPECT_EQ(cell[od::current_sprite], Value(c.npc_sprite_walk));
        }
    }
}

TEST(Templates, NumbersWithoutARecordMakeNoCell) {
    // Besides zero, the numbers just past each family's last record are tried: 25, 11, 24 and 23.
    // The answer is a plain -1 and not an empty cell record, so it must not be stored as a cell
    // unchecked.
    for (double n : {0.0, -3.0, 25.0, 2.5}) EXPECT_EQ(scr_resource_template(n), Value(-1)) << n;
    for (double n : {0.0, 11.0}) EXPECT_EQ(scr_detail_template(n), Value(-1)) << n;
    for (double n : {0.0, 24.0}) EXPECT_EQ(scr_object_template(n), Value(-1)) << n;
    for (double n : {0.0, 23.0}) EXPECT_EQ(scr_npc_template(n), Value(-1)) << n;
}

TEST(Templates, CellsHoldingThings) {
    EXPECT_TRUE(data::cell_holds_thing(scr_object_template(3)));
    EXPECT_FALSE(data::cell_holds_thing(make_empty_cell_record()));
    EXPECT_EQ(make_empty_cell_record(), Value(Row{0, 0, 0, 0}));
    // A cell may also be a bare number and not a row; it counts as holding nothing, and the
    // function must not index it.
    EXPECT_FALSE(data::cell_holds_thing(Value(0)));
}

// ---- sprites the records name ----

class RecordSprites : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the map is filled afresh each time and
    // changes do not carry over.
    void SetUp() override {
        // Assigning by id lets a later definition replace an earlier one with the same id. Nothing
        // complains here; the size check in BlocksKeepTheirRangesAndNames reveals it.
        for (const data::SpriteDef& def : data::world_sprite_defs()) defs[def.id] = def;
        for (const data::SpriteDef& def : data::creature_sprite_defs()) defs[def.id] = def;
    }
    // The sprite exists with at least that many frames.
    void expect_frames(int id, int frames, const std::string& who) {
        auto it = defs.find(id);
        // A fatal assertion leaves only this helper, and the calling test goes on. It also needs
        // the function to return void. Callers that use defs.at afterwards get an exception for a
        // missing sprite, which googletest reports as a failure too.
        ASSERT_NE(it, defs.end()) << who << " names sprite " << id;
        EXPECT_GE(it->second.frames, frames) << who;
    }
    std::map<int, data::SpriteDef> defs;
};

TEST_F(RecordSprites, BlocksKeepTheirRangesAndNames) {
    // Shared by both loops, so a name must be unique across the world and creature blocks together
    // and not just within its own.
    std::set<std::string> names;
    for (const data::SpriteDef& def : data::world_sprite_defs()) {
        EXPECT_GE(def.id, 300);
        EXPECT_LE(def.id, 699);
        EXPECT_TRUE(names.insert(def.name).second) << def.name;
    }
    for (const data::SpriteDef& def : data::creature_sprite_defs()) {
        EXPECT_GE(def.id, 700);
        EXPECT_LE(def.id, 999);
        EXPECT_TRUE(names.insert(def.name).second) << def.name;
    }
    // The map holds one entry per id, so the sum is reached only if no id was declared twice: with
    // 10 and 5 definitions and one id in common, the map would hold 14.
    EXPECT_EQ(defs.size(), data::world_sprite_defs().size() + data::creature_sprite_defs().size());
}

TEST_F(RecordSprites, ResourcesShowEveryFrameTheyCanReach) {
    for (const auto& r : data::resource_records) {
        const std::string who = "resource " + std::to_string(r.record_id);
        // Frames count from 0, so a highest start frame of 1 needs a strip of two frames.
        expect_frames(r.base_sprite, r.start_frame_max + 1, who);
        // A depleted tree keeps its look variant as a stump.
        expect_frames(r.state2_sprite, r.start_frame_max + 1, who);
        // Rocks crack toward their last frame and crops grow toward it: they need one beyond the
        // highest start frame.
        if (r.spawn_object == kinds::obj_resource_mining_rock || r.spawn_object == kinds::obj_resource_grow_framework)
            expect_frames(r.base_sprite, r.start_frame_max + 2, who);
    }
}

TEST_F(RecordSprites, DetailsAndTheirTiles) {
    for (const auto& d : data::detail_records) {
        const std::string who = "detail " + std::to_string(d.record_id);
        expect_frames(d.base_sprite, d.start_frame_max + 1, who);
        // For static details the two state sprite fields hold the tile's width and height and not
        // sprite ids: detail 8 has 34 in both. Using them as sprites would be wrong for this kind.
        if (d.spawn_object == kinds::obj_detail_static) {
            const data::SpriteDef& strip = defs.at(d.base_sprite);
            EXPECT_EQ(strip.width, d.state1_sprite) << who;
            EXPECT_EQ(strip.height, d.state2_sprite) << who;
        }
    }
}

TEST_F(RecordSprites, PlacedObjectsShowEveryFrameTheirKindSets) {
    // Maps a record id to the frames it needs; ids not listed need one. The furnace is found under
    // 12 from both of its numbers.
    const std::map<int, int> frames_needed{{7, 5}, {9, 2}, {12, 2}, {6, 2}, {13, 3}, {14, 3}, {16, 19},
                                           {17, 19}, {19, 2}, {21, 2}, {23, 2}};
    for (const auto& o : data::placed_object_records) {
        auto it = frames_needed.find(o.record_id);
        expect_frames(o.base_sprite, it == frames_needed.end() ? 1 : it->second, "object " + std::to_string(o.record_id));
    }
}

TEST_F(RecordSprites, CreatureSheetsHoldFourFacingBlocks) {
    for (const auto& c : data::creature_records) {
        const std::string who = "creature " + std::to_string(c.npc_kind);
        // Looks are stored as consecutive sprite ids, so look k is the base sheet plus k, and a
        // new look must be numbered right after the last one.
        for (int look = 0; look < c.look_variants; ++look) {
            for (int sheet : {c.npc_sprite_walk + look, c.npc_sprite_attack + look}) {
                expect_frames(sheet, data::sheet_blocks, who);
                // The frames are split evenly among the four facings: a sheet of 12 gives 3 to
                // each, while 10 would leave the blocks uneven.
                EXPECT_EQ(defs.at(sheet).frames % data::sheet_blocks, 0) << who;
            }
            // The dead sheet is not held to the facing layout; one frame is enough.
            expect_frames(c.npc_sprite_dead + look, 1, who);
        }
        // Has to be tested first, because no_sprite stands for no sheet and has no definition to
        // find. The special sheet is checked once, without an offset for the look.
        if (c.npc_sprite_special != data::no_sprite) {
            expect_frames(c.npc_sprite_special, data::sheet_blocks, who);
            EXPECT_EQ(defs.at(c.npc_sprite_special).frames % data::sheet_blocks, 0) << who;
        }
    }
}

TEST(Facing, SheetBlocks) {
    EXPECT_EQ(data::sheet_block_of_facing(data::facing_up), 0);
    EXPECT_EQ(data::sheet_block_of_facing(data::facing_left), 1);
    EXPECT_EQ(data::sheet_block_of_facing(data::facing_down), 2);
    EXPECT_EQ(data::sheet_block_of_facing(data::facing_right), 3);
    // The argument is a facing and not a block index: 1 is a valid block but no facing, so it
    // gives -1.
    EXPECT_EQ(data::sheet_block_of_facing(1), -1);
}

// ---- items the records name ----

struct NamedItem {
    int id;
    const char* name;
};
// Pairs each constant with the name the item table must show for it. The texts are compared
// exactly, so capitals and spelling differences such as "Raw Pork" and "Raw meat", or "Chili
// pepper" and "Chilli seed", have to be kept.
constexpr NamedItem named_items[] = {
    {data::item_no::tomato_seed, "Tomato seed"},
    {data::item_no::wooden_shield, "Wooden Shield"},
    {data::item_no::flint, "Flint"},
    {data::item_no::raw_meat, "Raw meat"},
    {data::item_no::white_cloth_pants, "White cloth pants"},
    {data::item_no::torch, "Torch"},
    {data::item_no::wooden_stick, "Wooden stick"},
    {data::item_no::string, "String"},
    {data::item_no::leather_chest, "Leather chest"},
    {data::item_no::small_bomb, "Small bomb"},
    {data::item_no::rock, "Rock"},
    {data::item_no::leaves, "Leaves"},
    {data::item_no::bones, "Bones"},
    {data::item_no::tree_branch, "Tree branch"},
    {data::item_no::campfire, "Campfire"},
    {data::item_no::cooking_pot, "Cooking pot"},
    {data::item_no::wooden_plank, "Wooden plank"},
    {data::item_no::feather, "Feather"},
    {data::item_no::raw_fish, "Raw fish"},
    {data::item_no::anvil, "Anvil"},
    {data::item_no::iron_helmet, "Iron helmet"},
    {data::item_no::iron_dagger, "Iron dagger"},
    {data::item_no::iron_longsword, "Iron longsword"},
    {data::item_no::pumpkin, "Pumpkin"},
    {data::item_no::carrot, "Carrot"},
    {data::item_no::mushroom, "Mushroom"},
    {data::item_no::coal, "Coal"},
    {data::item_no::gold_ore, "Gold ore"},
    {data::item_no::furnace, "Furnace"},
    {data::item_no::gold_bar, "Gold bar"},
    {data::item_no::iron_ore, "Iron ore"},
    {data::item_no::iron_bar, "Iron bar"},
    {data::item_no::mace, "Mace"},
    {data::item_no::iron_shoes, "Iron shoes"},
    {data::item_no::potato, "Potato"},
    {data::item_no::chili_pepper, "Chili pepper"},
    {data::item_no::sweetcorn, "Sweetcorn"},
    {data::item_no::tomato, "Tomato"},
    {data::item_no::potato_seed, "Potato seed"},
    {data::item_no::chilli_seed, "Chilli seed"},
    {data::item_no::sweetcorn_seed, "Sweetcorn seed"},
    {data::item_no::carrot_seed, "Carrot seed"},
    {data::item_no::wool, "Wool"},
    {data::item_no::egg, "Egg"},
    {data::item_no::wool_cloth, "Wool cloth"},
    {data::item_no::bat_wing, "Bat wing"},
    {data::item_no::rope, "Rope"},
    {data::item_no::bucket, "Bucket"},
    {data::item_no::raw_chicken, "Raw chicken"},
    {data::item_no::apple, "Apple"},
    {data::item_no::iron_knuckles, "Iron knuckles"},
    {data::item_no::orange, "Orange"},
    {data::item_no::banana, "Banana"},
    {data::item_no::leather_hide, "Leather hide"},
    {data::item_no::leather_scrap, "Leather scrap"},
    {data::item_no::raw_pork, "Raw Pork"},
    {data::item_no::wheat, "Wheat"},
    {data::item_no::wheat_seed, "Wheat seed"},
    {data::item_no::agate, "Agate"},
    {data::item_no::amethyst, "Amethyst"},
    {data::item_no::jade, "Jade"},
    {data::item_no::ruby_necklace, "Ruby necklace"},
    {data::item_no::ember_branch, "Ember branch"},
    {data::item_no::ruby, "Ruby"},
    {data::item_no::adamantite_ore, "Adamantite ore"},
    {data::item_no::sand, "Sand"}
};

TEST(RecordItems, ConstantsNameTheItemsOfTheItemTable) {
    for (const NamedItem& item : named_items)
        EXPECT_EQ(item_data_get(item.id, data::itd::item_name), Value(item.name)) << item.id;
}

// Every item a loot column, pick-up or part names exists; 0 is an empty column.
TEST(RecordItems, EveryNamedItemExists) {
    // Gathers the item together with a label of its owner from all four tables first, so one loop
    // can check them and a failure still names the record at fault.
    std::vector<std::pair<std::string, int>> named;
    for (const auto& r : data::resource_records)
        for (const auto& drop : r.drops) named.emplace_back("resource " + std::to_string(r.record_id), drop.item);
    for (const auto& d : data::detail_records) named.emplace_back("detail " + std::to_string(d.record_id), d.pickup_item);
    for (const auto& o : data::placed_object_records)
        for (int item : o.part_items) named.emplace_back("object " + std::to_string(o.record_id), item);
    for (const auto& c : data::creature_records)
        for (const auto& drop : c.drops) named.emplace_back("creature " + std::to_string(c.npc_kind), drop.item);
    for (const auto& [who, item] : named) {
        if (item == 0) continue;
        // A lookup that finds no item answers with the number -1, so a name that is text proves
        // that the item exists.
        EXPECT_TRUE(item_data_get(item, data::itd::item_name).is_text()) << who << " names item " << item;
    }
}

// A placed-object kind is 500 plus the station code that recipes use for it.
TEST(KindNumbers, StationsNameTheirPlacedObjectKinds) {
    // Ties two separate numberings together: changing a station code without the matching object
    // kind, or the other way round, fails here.
    EXPECT_EQ(kinds::obj_anvil, 500 + data::craft_station_anvil);
    EXPECT_EQ(kinds::cooking_pot_object, 500 + data::craft_station_cooking_pot);
    EXPECT_EQ(kinds::obj_campfire, 500 + data::craft_station_lit_campfire);
    EXPECT_EQ(kinds::obj_furnace, 500 + data::craft_station_furnace);
}

}  // namespace
