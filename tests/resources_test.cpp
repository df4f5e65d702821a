// Resources: the once-a-second tick (regrowth, depletion and its debris), the rocks' cracks, the
// crops' growth, the cactus, fading, the loot roll, and a regrowth that a save and load interrupt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/globals.hpp"
#include "core/load_game.hpp"
#include "core/save_game.hpp"
#include "data/resources.hpp"
#include "engine/runtime.hpp"
#include "items/drop_item.hpp"
#include "tests/gathering_fixture.hpp"
#include "world/resources.hpp"

namespace {

using namespace gathering_test;
using engine::runtime;

constexpr int R = engine::room_speed;

class Resources : public GatherTest {
protected:
    // A resource of that record standing at (dx, dy) from the character, its cell record as given.
    obj_resource_parent* resource(int record, double state, double hp, double timer_s, double frame = -1,
                                  double dx = 100, double dy = 100) {
        auto* r = dynamic_cast<obj_resource_parent*>(place(data::kind_resource, record, px() + dx, py() + dy));
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        r->object_data[od::cell_state] = state;
        r->object_data[od::resource_hp] = hp;
        r->object_data[od::regrow_timer] = timer_s * R;
        if (frame >= 0) r->object_data[od::current_frame] = frame;
        r->keep_cell();
        return r;
    }
    // Debris pieces made since `since` (an instance id).
    static int chunks_after(engine::InstanceId since) {
        int made = 0;
        for (engine::Instance* piece : runtime().all(kinds::obj_breakable_chunk)) made += piece->id() > since ? 1 : 0;
        return made;
    }
    static engine::InstanceId newest_id() {
        // A throwaway instance shows the id the next instance will be above.
        engine::Instance* probe = runtime().create<obj_breakable_chunk>(0, 0);
        const engine::InstanceId id = probe->id();
        runtime().destroy(probe);
        return id;
    }
    static const engine::Value& grid_cell(const obj_resource_parent& r) {
        return globals().resource_grid.get(r.grid_x, r.grid_y);
    }
};

struct TickCase {
    const char* name;
    int record;
    double state, hp, timer_s, frame;
    double regrow_seconds;  // the record copy's, -1 to keep the record's
    double base_hp;         // the record copy's, -1 to keep it
    int ticks;
    double want_state;
    bool debris;            // thrown by the first tick, and by no later one
    double want_timer_s;
    double want_frame;      // -1: not checked
};
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class ResourceTick : public Resources, public ::testing::WithParamInterface<TickCase> {};

TEST_P(ResourceTick, CountsDownRegrowsAndDepletes) {
    const TickCase& c = GetParam();
    obj_resource_parent* r = resource(c.record, c.state, c.hp, c.timer_s, c.frame);
    ASSERT_NE(r, nullptr);
    if (c.regrow_seconds >= 0) r->resource_data[data::rd::regrow_seconds] = c.regrow_seconds;
    if (c.base_hp >= 0) r->resource_data[data::md::base_hp] = c.base_hp;
    const engine::InstanceId before = newest_id();
    frames(1);  // the first tick comes in the frame after the cell was built
    EXPECT_EQ(chunks_after(before) > 0, c.debris);
    if (c.debris) {
        EXPECT_GE(chunks_after(before), 20);
        EXPECT_LE(chunks_after(before), 55);
    }
    const engine::InstanceId after_first = newest_id();
    frames(R * (c.ticks - 1));
    EXPECT_EQ(chunks_after(after_first), 0);

    EXPECT_EQ(r->cell(od::cell_state), c.want_state);
    EXPECT_EQ(r->cell(od::regrow_timer), c.want_timer_s * R);
    if (c.want_frame >= 0) {
        EXPECT_EQ(r->cell(od::current_frame), c.want_frame);
    }
    const double base = r->resource_data[data::md::base_hp].real();
    if (c.want_state == data::resource_normal) {
        EXPECT_GE(r->cell(od::resource_hp), 0);
        EXPECT_LE(r->cell(od::resource_hp), 2 * base);
    }
    const data::ResourceRecord* record = data::resource_record(c.record);
    if (c.want_state == data::resource_depleted) {
        EXPECT_EQ(r->cell(od::current_sprite), record->state2_sprite);
    }
    // The grid cell says what the resource is.
    EXPECT_EQ(grid_cell(*r), r->object_data);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceTick,
    ::testing::Values(
        TickCase{"SpentHitPointsDepleteWithOneBurstOfDebris", tree, 0, 0, 0, -1, -1, -1, 3, 2, true, 178, -1},
        TickCase{"ARegrowingTreeStandsAgainWhenItsTimerRunsOut", tree, 2, 0, 2, -1, -1, -1, 2, 0, false, 0, -1},
        TickCase{"ATreeStillRegrowingStaysAStump", tree, 2, 0, 3, -1, -1, -1, 2, 2, false, 1, -1},
        TickCase{"ARegrowthThatRollsNoHitPointsDepletesAgainAtOnce", tree, 2, 0, 1, -1, -1, 0, 1, 2, true, 180, -1},
        TickCase{"WithoutRegrowSecondsItStaysDepletedForGoodWithoutDebris", tree, 0, 0, 0, -1, 0, -1, 3, 2, false,
                 0, -1},
        TickCase{"ARockWhoseHitPointsRunOutFirstKeepsItsCrackFrame", stone, 0, 0, 0, 1, -1, -1, 1, 2, true, 180, 1},
        TickCase{"AStandingRockWithHitPointsLeftIsLeftAlone", stone, 0, 4, 0, 2, -1, -1, 2, 0, false, 0, 2}),
    [](const ::testing::TestParamInfo<TickCase>& test) { return std::string(test.param.name); });

TEST_F(Resources, ARegrownRockShowsItsStartFrameAgain) {
    obj_resource_parent* r = resource(stone, data::resource_depleted, 0, 1, 3);
    const double start = r->resource_data[data::md::start_frame].real();
    frames(1);
    EXPECT_EQ(r->cell(od::cell_state), data::resource_normal);
    EXPECT_EQ(r->cell(od::current_frame), start);
    EXPECT_EQ(r->image_index, start);
}

TEST_F(Resources, ARockCrackedToItsLastFrameIsDepletedWithoutDebris) {
    obj_resource_parent* r = resource(stone, data::resource_normal, 6, 0, 1);
    frames(2);
    const engine::InstanceId before = newest_id();
    for (int blow = 0; blow < 2; ++blow) {
        r->set_timer(obj_resource_parent::crack_timer, 1);
        frames(1);
    }
    EXPECT_EQ(r->cell(od::current_frame), r->last_frame());
    EXPECT_EQ(r->cell(od::cell_state), data::resource_depleted);
    frames(2);  // the tick it asked for has run
    EXPECT_EQ(chunks_after(before), 0);
    EXPECT_EQ(r->cell(od::regrow_timer), 180.0 * R - R);
    EXPECT_EQ(r->cell(od::resource_hp), 6);
}

TEST_F(Resources, ACropGrowsAFramePerStageAndRipensOnItsLast) {
    obj_resource_parent* r = resource(tomato, data::resource_normal, 15, 0, 0);
    r->resource_data[data::rd::regrow_seconds] = 1;
    const int stages = r->last_frame();
    ASSERT_GT(stages, 0);
    frames(R * stages - 2);
    EXPECT_EQ(r->cell(od::cell_state), data::resource_normal);
    frames(4);
    EXPECT_EQ(r->cell(od::current_frame), stages);
    EXPECT_EQ(r->cell(od::cell_state), data::resource_grown);
    EXPECT_EQ(grid_cell(*r)[od::cell_state], engine::Value(data::resource_grown));
    frames(2 * R);
    EXPECT_EQ(r->cell(od::current_frame), stages);  // no stage past ripe
}

TEST_F(Resources, ACactusRegrowsInAboutHalfItsTime) {
    obj_resource_parent* r = resource(cactus, data::resource_normal, 0, 0, -1, 120, 120);
    r->resource_data[data::rd::regrow_seconds] = 8;
    // Rolls below half a point round to 0, so the regrowth stands with 0.4 and never depletes again.
    r->resource_data[data::md::base_hp] = 0.4;
    frames(1);
    ASSERT_EQ(r->cell(od::cell_state), data::resource_depleted);
    frames(3 * R);
    EXPECT_EQ(r->cell(od::cell_state), data::resource_depleted);
    frames(2 * R + 5);  // on the resource tick alone it would stand after 8 s
    EXPECT_EQ(r->cell(od::cell_state), data::resource_normal);
}

TEST_F(Resources, ADepletedCactusStillHurtsOnContact) {
    resource(cactus, data::resource_depleted, 0, 100, -1, 0, 4);
    const double health = globals().player_array[pa::overall_health].real();
    frames(2);
    EXPECT_GT(globals().bounce_cooldown, 0);
    EXPECT_EQ(globals().player_array[pa::action_flags][af::is_knocked_back].real(), 1);
    EXPECT_LE(globals().player_array[pa::overall_health].real(), health);
}

TEST_F(Resources, ATreeFadesWhileTheCharacterStandsBehindItAndComesBack) {
    obj_resource_parent* r = resource(tree, data::resource_normal, 5, 0, -1, 0, 40);
    frames(20);
    EXPECT_NEAR(r->image_alpha, 0.4, 1e-9);
    r->x += 200;
    frames(20);
    EXPECT_NEAR(r->image_alpha, 1, 1e-9);
}

// ---- loot ----

TEST_F(Resources, TheLootRollScattersStacksOfTheRecordsColumnsFromTheResource) {
    obj_resource_parent* r = resource(7, data::resource_normal, 6, 0);  // the Forest tree
    const std::set<double> items{24, 21, 107};  // Tree branch, Leaves, Ember branch
    int stacks = 0;
    for (int roll = 0; roll < 50; ++roll) scr_resource_drop(7, r->object_data);
    for (engine::Instance* inst : runtime().all(kinds::obj_drop_item)) {
        const auto* stack = static_cast<const obj_drop_item*>(inst);
        EXPECT_TRUE(items.count(stack->item)) << stack->item;
        EXPECT_TRUE(stack->amount == 1 || stack->amount == 2) << stack->amount;
        ++stacks;
    }
    EXPECT_GT(stacks, 50);     // about 2.1 stacks a roll
    EXPECT_LE(stacks, 4 * 50);
}

TEST_F(Resources, NoLootForTheCactusAGoneResourceOrNoRecord) {
    obj_resource_parent* c = resource(cactus, data::resource_normal, 5, 0);
    for (int roll = 0; roll < 20; ++roll) scr_resource_drop(cactus, c->object_data);
    engine::Value gone = c->object_data;
    runtime().destroy(c);
    scr_resource_drop(7, gone);
    scr_resource_drop(0, gone);
    scr_resource_drop(25, gone);
    EXPECT_EQ(runtime().count(kinds::obj_drop_item), 0);
}

// ---- a save and a load during a regrowth ----

TEST_F(Resources, ARegrowthGoesOnAcrossASaveAndLoadAndHappensOnce) {
    globals().player_slot = 0;
    globals().player_file_slot = 0;
    obj_resource_parent* r = resource(tree, data::resource_depleted, 0, 4, -1, 60, 60);
    const int cx = r->grid_x, cy = r->grid_y;
    frames(1 + R);  // two ticks: 2 s left
    ASSERT_EQ(r->cell(od::regrow_timer), 2.0 * R);
    ASSERT_TRUE(write_full_save());
    scr_load_game();
    frames(obj_load_game::load_delay_frames + obj_load_game::enter_delay_frames + 5);
    ASSERT_EQ(globals().ingame, 1);
    auto* back = dynamic_cast<obj_resource_parent*>(thing_at(cx, cy));
    ASSERT_NE(back, nullptr);  // entering the world made the regrowing tree live again
    EXPECT_EQ(back->cell(od::cell_state), data::resource_depleted);
    frames(2 * R + 2);
    EXPECT_EQ(back->cell(od::cell_state), data::resource_normal);
    // A regrowth may roll up to twice the record's hit points; the load keeps them.
    back->object_data[od::resource_hp] = 9.0;
    back->keep_cell();
    const engine::Value regrown = back->object_data;

    // Saved and loaded again once it stands: it stays standing with the same hit points.
    ASSERT_TRUE(write_full_save());
    scr_load_game();
    frames(obj_load_game::load_delay_frames + obj_load_game::enter_delay_frames + 5);
    const engine::Value& stored = globals().resource_grid.get(cx, cy);
    EXPECT_EQ(stored[od::cell_state], engine::Value(data::resource_normal));
    EXPECT_EQ(stored[od::resource_hp], regrown[od::resource_hp]);
    EXPECT_EQ(stored[od::regrow_timer], engine::Value(0.0));
}

}  // namespace
