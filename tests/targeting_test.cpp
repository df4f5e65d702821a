// Targeting: which target a tap or the action key picks among what it finds, and what follows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "crafting/find_target.hpp"
#include "crafting/gather_resource.hpp"
#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "items/ground_item.hpp"
#include "items/inventory.hpp"
#include "world/details.hpp"
#include "tests/gathering_fixture.hpp"

namespace {

using namespace gathering_test;
using engine::runtime;

constexpr int ground_item = -1;  // a Thing's kind: an apple lying on the ground

// A thing put at (dx, dy) from the character.
struct Thing {
    int kind;  // a cell kind, or ground_item
    // Read only for a cell kind; a ground item is laid by its position alone, so those cases pass
    // 0.
    int record;
    double dx, dy;
};

// One scene, one search and what it must leave behind. Action key cases fill tap_dx and tap_dy
// with 0, because the test reads them only when tap is true.
struct TargetCase {
    const char* name;
    std::vector<Thing> things;
    bool tap;            // a tap at (tap_dx, tap_dy) from the character, else the action key facing right
    double tap_dx, tap_dy;
    int main_hand;       // item id, 0 for an empty hand
    // Counts positions in things, so reordering a scene's list means changing this number too. It
    // is also set where the thing is found but nothing is done with it.
    int chosen;          // index of the thing the search returns, -1 for none
    bool gathering;      // a gathering attempt starts
    bool swing;          // the character swings (the attack, or the action key's fallback)
    bool called;         // the first ground item flies to the character
};

// GoogleTest finds this overload by the argument's type and prints the case's name on failure
// instead of the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class Targeting : public GatherTest, public ::testing::WithParamInterface<TargetCase> {};

// The hand is filled, the things are placed and the character is turned before the single search,
// since its outcome depends on all three. The test steps no frame of its own after that, so every
// effect it checks has to be there when the search returns.
TEST_P(Targeting, PicksByClassAndPriorityAndActs) {
    const TargetCase& c = GetParam();
    // Item id 0 stands for an empty hand and is never worn.
    if (c.main_hand > 0) wear(0, c.main_hand);
    std::vector<engine::Instance*> placed;
    for (const Thing& t : c.things) {
        if (t.kind == ground_item)
            placed.push_back(lay(px() + t.dx, py() + t.dy));
        else
            placed.push_back(place(t.kind, t.record, px() + t.dx, py() + t.dy));
        // Stops the case here, because the chosen thing is dereferenced for its id further down.
        ASSERT_NE(placed.back(), nullptr);
    }
    player()->round_dir = facing_right;

    engine::InstanceId found = engine::noone;
    if (c.tap) {
        // A tap is one point: it passes -1, -1 and 0 where the action key passes the far corner of
        // its probe rectangle and 1.
        found = scr_find_target(px() + c.tap_dx, py() + c.tap_dy, -1, -1, 0, search_tap, target_mode_tap);
    } else {
        const ProbeRect r = discover_rectangle(px(), py(), facing_right);
        found = scr_find_target(r.x1, r.y1, r.x2, r.y2, 1, search_rectangle, target_mode_action);
    }

    // The -1 case is split off before the cast; as a std::size_t, -1 would become a huge index
    // into placed.
    EXPECT_EQ(found, c.chosen < 0 ? engine::noone : placed[static_cast<std::size_t>(c.chosen)]->id());
    // Set whenever something was found, even if nothing came of it: a ground item alone in front
    // of the action key gives 1 here and the character still swings.
    EXPECT_EQ(globals().mouse_action, c.chosen < 0 ? 0 : 1);
    EXPECT_EQ(runtime().count<obj_gather_resource>(), c.gathering ? 1 : 0);
    EXPECT_EQ(swung(), c.swing);
    // Looks at the first ground item only and then leaves the loop. The cast gives null for things
    // of other types, so a scene without a ground item checks nothing here.
    for (engine::Instance* inst : placed)
        if (auto* item = dynamic_cast<obj_ground_item*>(inst)) {
            EXPECT_EQ(item->activated, c.called ? 1 : 0);
            break;
        }
}

using K = Thing;
constexpr int res = data::kind_resource, obj = data::kind_object, npc = data::kind_creature;

// The offsets are chosen around two reaches. A tap at (100, -40) is about 108 px from the
// character, past 75, so even a tree under it is not found. The ground item at (20, 45) is about
// 49 px away and tapped at (36, 61), about 71 px: near enough to be found, too far for the 40 px
// call. The item on the chest, at (5, -5), lies about 7 px away and is called.
INSTANTIATE_TEST_SUITE_P(
    Cases, Targeting,
    ::testing::Values(
        TargetCase{"ActionKeyGathersTheTreeInFront", {K{res, tree, 30, 2}}, false, 0, 0, woodcutting_axe, 0, true,
                   false, false},
        TargetCase{"ActionKeyAttacksACreatureBeforeTheTreeBehindIt",
                   {K{res, tree, 30, 2}, K{npc, combat_dummy, 20, 4}}, false, 0, 0, woodcutting_axe, 1, false, true,
                   false},
        TargetCase{"ActionKeyPrefersAPlacedObjectAndStillSwings", {K{res, tree, 30, 2}, K{obj, chest, 20, 4}}, false,
                   0, 0, 0, 1, false, true, false},
        TargetCase{"ActionKeyTakesTheTreeOverAGroundItemAndNeverCallsIt",
                   {K{ground_item, 0, 10, -10}, K{res, tree, 30, 2}}, false, 0, 0, woodcutting_axe, 1, true, false,
                   false},
        TargetCase{"ActionKeyOnAGroundItemAloneSwings", {K{ground_item, 0, 10, -10}}, false, 0, 0, 0, 0, false,
                   true, false},
        TargetCase{"ActionKeyOnNothingWithARodSwingsWhenNoCastStarts", {}, false, 0, 0, fishing_rod, -1, false, true,
                   false},
        TargetCase{"ActionKeyOnNothingWithAHoeTillsTheGrassInsteadOfSwinging", {}, false, 0, 0, wooden_hoe, -1,
                   false, false, false},
        TargetCase{"ActionKeyOnNothingEmptyHandedSwingsAtNothing", {}, false, 0, 0, 0, -1, false, true, false},
        TargetCase{"TapOnATreeGathersIt", {K{res, tree, 30, -10}}, true, 30, -40, woodcutting_axe, 0, true, false,
                   false},
        TargetCase{"TapBeyond75PxFindsNothingEvenOnATree", {K{res, tree, 100, 0}}, true, 100, -40, woodcutting_axe,
                   -1, false, false, false},
        TargetCase{"TapWhereACreatureOverlapsATreeTakesTheCreatureAndGathersNothing",
                   {K{res, tree, 30, -10}, K{npc, combat_dummy, 30, -20}}, true, 30, -34, woodcutting_axe, 1, false,
                   false, false},
        TargetCase{"TapOnAGroundItemLyingOnAChestCallsTheItem",
                   {K{obj, chest, 20, 20}, K{ground_item, 0, 5, -5}}, true, 20, 10, 0, 1, false, false, true},
        TargetCase{"TapOnAGroundItemBeyond40PxIsTakenButNotCalled", {K{ground_item, 0, 20, 45}}, true, 36, 61, 0, 0,
                   false, false, false},
        TargetCase{"TapOnACropOpensItsMenuInsteadOfGathering", {K{res, tomato, 30, 10}}, true, 30, 0,
                   woodcutting_axe, 0, false, false, false},
        TargetCase{"TapOnNothingWithARodDoesNothing", {}, true, 30, 30, fishing_rod, -1, false, false, false}),
    [](const ::testing::TestParamInfo<TargetCase>& test) { return std::string(test.param.name); });

// ---- the search's parts ----

TEST(TargetPriority, EachSearchHasItsOwnOrderOfClasses) {
    // All five classes at once, so each answer below shows which class comes first in that search.
    const int all[] = {data::type_resource, data::type_detail, data::type_creature, data::type_placed_object,
                       data::type_ground_item};
    EXPECT_EQ(chosen_type(all, search_tap), data::type_ground_item);
    EXPECT_EQ(chosen_type(all, search_rectangle), data::type_placed_object);
    // The creature is left out along with the placed object. Among the remaining three the
    // rectangle search takes the detail, while the tap still takes the ground item.
    const int no_objects[] = {data::type_ground_item, data::type_resource, data::type_detail};
    EXPECT_EQ(chosen_type(no_objects, search_rectangle), data::type_detail);
    EXPECT_EQ(chosen_type(no_objects, search_tap), data::type_ground_item);
    // Entries of no ranked class count as nothing found, however many there are.
    const int others[] = {data::type_other, data::type_other};
    EXPECT_EQ(chosen_type(others, search_tap), -1);
}

// One position and the cell expected for it; tx and ty are read only when inside is true.
struct CellCase {
    const char* name;
    double x, y;
    bool inside;
    int tx, ty;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class TerrainCellUnder : public GatherTest, public ::testing::WithParamInterface<CellCase> {};

// The hoe's tile: a position off the map's left or top edge, or past its far edges, is no tile at
// all; rounding toward zero would have put a point just left of the map into its first column.
TEST_P(TerrainCellUnder, IsInsideTheMapOrNothing) {
    const CellCase& c = GetParam();
    const auto cell = terrain_cell_under(c.x, c.y);
    // Must be an assertion that ends the test, because the cell is dereferenced below and an empty
    // optional has no value to read.
    ASSERT_EQ(cell.has_value(), c.inside);
    if (c.inside) {
        // The parentheses around the pair keep the macro from splitting its arguments at the comma
        // inside the braces.
        EXPECT_EQ(*cell, (std::pair{c.tx, c.ty}));
    }
}

// The cases fit cells of 64 px on a map of 640 by 576: x 200 / 64 = 3.1 gives column 3, and y
// 575.5 / 64 = 8.99 gives row 8, the last. The far edges, 640 and 576, already lie outside. NaN
// fails every ordered comparison, and converting it or 1e300 to int is undefined in C++, so such
// positions have to be turned away before any conversion.
INSTANTIATE_TEST_SUITE_P(Cases, TerrainCellUnder,
                         ::testing::Values(CellCase{"Inside", 200, 70, true, 3, 1},
                                           CellCase{"FirstCell", 0, 0, true, 0, 0},
                                           CellCase{"LastCell", 639.5, 575.5, true, 9, 8},
                                           CellCase{"JustLeftOfTheMap", -3, 10, false, 0, 0},
                                           CellCase{"JustAboveTheMap", 10, -0.5, false, 0, 0},
                                           CellCase{"PastTheRightEdge", 640, 10, false, 0, 0},
                                           CellCase{"PastTheBottomEdge", 10, 576, false, 0, 0},
                                           CellCase{"NotANumber", std::nan(""), 10, false, 0, 0},
                                           CellCase{"FarAway", 1e300, 1e300, false, 0, 0}),
                         [](const ::testing::TestParamInfo<CellCase>& test) { return std::string(test.param.name); });

// A pick-up detail is taken by a tap within 40 px, once; the action key never takes one.
class PickUpDetails : public GatherTest {};

TEST_F(PickUpDetails, AreTakenOnceByATapWithinReachAndNeverByTheActionKey) {
    auto* near = dynamic_cast<obj_detail_parent*>(place(data::kind_detail, carrot_detail, px() + 10, py() - 10));
    auto* far = dynamic_cast<obj_detail_parent*>(place(data::kind_detail, carrot_detail, px() + 50, py() - 20));
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // Taps the middle of the detail's sprite: its position less the sprite's origin is the top
    // left corner, and half the size leads to the centre. Dividing by 2.0 keeps the half pixel of
    // odd sizes.
    const auto tap_on = [](const engine::Instance& d) {
        const engine::SpriteInfo* s = engine::sprites().get(d.sprite_index);
        return scr_find_target(d.x - s->xorigin + s->width / 2.0, d.y - s->yorigin + s->height / 2.0, -1, -1, 0,
                               search_tap, target_mode_tap);
    };
    const ProbeRect r = discover_rectangle(px(), py(), facing_right);
    // Finding is not taking: the search returns the near detail, yet its activated stays 0.
    EXPECT_EQ(scr_find_target(r.x1, r.y1, r.x2, r.y2, 1, search_rectangle, target_mode_action), near->id());
    EXPECT_EQ(near->activated, 0);
    EXPECT_EQ(tap_on(*far), far->id());
    // At (50, -20) this detail is about 54 px away, beyond the 40 px reach; the near one, at (10,
    // -10), is about 14 px away.
    EXPECT_EQ(far->activated, 0);
    EXPECT_EQ(tap_on(*near), near->id());
    EXPECT_EQ(near->activated, 1);
    EXPECT_EQ(inventory_number(carrot), 1);
    // With the wait cleared it cannot be what holds the second tap back, so the carrot count
    // staying at 1 shows that the detail gives only once.
    globals().pickup_wait = 0;
    EXPECT_EQ(tap_on(*near), near->id());
    EXPECT_EQ(inventory_number(carrot), 1);
}

// ---- the controls that reach the search ----

class TargetingControls : public GatherTest {};

TEST_F(TargetingControls, TheHeldActionKeyGathersTheTreeInFrontOnceTheCharacterStands) {
    wear(0, woodcutting_axe);
    player()->round_dir = facing_right;
    place(res, tree, px() + 30, py() + 2);
    // The key is read from the game's settings rather than written out, so the test follows
    // whatever key is bound to the attack.
    engine::input_feed::key_down(globals().game_data[gd::key_attack].whole());
    frames(2);
    EXPECT_EQ(runtime().count<obj_gather_resource>(), 1);
    EXPECT_EQ(globals().control_down, 1);
    engine::input_feed::key_up(globals().game_data[gd::key_attack].whole());
}

TEST_F(TargetingControls, ATapOnATreeGathersItThroughThePointer) {
    wear(0, woodcutting_axe);
    MapThing* t = place(res, tree, px() + 30, py() - 10);
    const engine::View& v = runtime().view();
    const double scale = engine::gui_width() / v.width;
    // Turns a world position into an interface one: the view's corner is subtracted, then the rest
    // is scaled. With an interface twice as wide as the view, a point 100 px into the view is
    // touched at 200. The same scale serves both axes.
    engine::input_feed::touch_down(0, (t->x - v.x) * scale, (t->y - 30 - v.y) * scale);
    frames(1);
    engine::input_feed::touch_up(0);
    frames(1);
    EXPECT_EQ(runtime().count<obj_gather_resource>(), 1);
}

TEST_F(TargetingControls, ASecondTapWhileAGatheringRunsIsRefused) {
    wear(0, woodcutting_axe);
    place(res, tree, px() + 30, py() - 10);
    // Both taps come without a frame between them, so the second meets the gathering the first has
    // just started.
    scr_find_target(px() + 30, py() - 40, -1, -1, 0, search_tap, target_mode_tap);
    scr_find_target(px() + 30, py() - 40, -1, -1, 0, search_tap, target_mode_tap);
    EXPECT_EQ(runtime().count<obj_gather_resource>(), 1);
    // The refusal is looked for only after a frame has run.
    frames(1);
    EXPECT_EQ(speech(), "I can't do that yet!");
}

}  // namespace
