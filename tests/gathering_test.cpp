// Gathering: one timed blow of the tool against a resource, its refusals, its cancelling, and the
// wait of the held action key after it.
#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "core/load_game.hpp"
#include "core/save_game.hpp"
#include "crafting/find_target.hpp"
#include "crafting/gather_resource.hpp"
#include "data/resources.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "interface/text_log.hpp"
#include "items/drop_item.hpp"
#include "tests/gathering_fixture.hpp"
#include "world/resources.hpp"

namespace {

using namespace gathering_test;
using engine::runtime;

// Frames in a second, and also the length of a swing at the tree.
constexpr int R = engine::room_speed;
constexpr int wait_frames = 75;  // 2.5 s

// Places a resource within reach and starts attempts on it. An attempt is an instance that lives
// only as long as its swing, so a null attempt() means that it was refused or has ended.
class Gathering : public GatherTest {
protected:
    obj_resource_parent* in_front(int record) {
        // The facing has to match the side where the resource is put, 30 pixels to the right,
        // because the action search looks only in a rectangle ahead of the player.
        player()->round_dir = facing_right;
        return dynamic_cast<obj_resource_parent*>(place(data::kind_resource, record, px() + 30, py() + 2));
    }
    static void action_key() {
        // Calls the search directly, without the key and the game loop, and fits only a player who
        // faces right, as in_front arranges.
        const ProbeRect r = discover_rectangle(px(), py(), facing_right);
        scr_find_target(r.x1, r.y1, r.x2, r.y2, 1, search_rectangle, target_mode_action);
    }
    static obj_gather_resource* attempt() { return runtime().first<obj_gather_resource>(); }
    static int bars() { return runtime().count(kinds::obj_power_bar); }
    static int stacks() { return runtime().count(kinds::obj_drop_item); }
    static std::string last_log_line() {
        const auto* log = runtime().first<obj_text_log>();
        if (!log) return "";
        // Rows are read from the highest index down, so the first one with text is the last line;
        // an empty log gives an empty string.
        for (int row = obj_text_log::rows - 1; row >= 0; --row)
            if (!log->text_data[static_cast<std::size_t>(row)].text.empty()) return log->text_data[static_cast<std::size_t>(row)].text;
        return "";
    }
    static int move_key() { return globals().game_data[gd::key_move_down].whole(); }
};

TEST_F(Gathering, ASwingFillsTheBarThenDropsLootCountsWearsTheToolAndHitsTheTree) {
    wear(0, woodcutting_axe);
    obj_resource_parent* t = in_front(tree);
    frames(2);
    // Read before the blow, to measure the damage against it later.
    const double hp = t->cell(od::resource_hp);
    action_key();
    ASSERT_NE(attempt(), nullptr);
    EXPECT_EQ(globals().action_active, 1);
    EXPECT_EQ(bars(), 0);  // nothing shows before the start a frame later
    // The attempt exists at once, but its bar, its log line and the acting flag come with the
    // start. After these frames the timer still holds the full 30.
    frames(2);
    EXPECT_EQ(attempt()->activated, 1);
    EXPECT_EQ(attempt()->timer, R);
    EXPECT_EQ(bars(), 1);
    EXPECT_EQ(globals().player_array[pa::action_flags][af::is_acting], engine::Value(1));
    EXPECT_EQ(last_log_line(), "You swing your Hatchet at the tree");
    EXPECT_EQ(gathered(), 0);

    frames(R);
    EXPECT_EQ(attempt(), nullptr);
    EXPECT_EQ(bars(), 0);
    EXPECT_EQ(gathered(), 1);
    EXPECT_LT(worn_durability(0), 100);
    EXPECT_LE(t->cell(od::resource_hp), hp - 1);
    // The damage must reach the cell's record in the grid as well as the instance's own data, or
    // the two would disagree.
    EXPECT_EQ(globals().resource_grid.get(t->grid_x, t->grid_y)[od::resource_hp], t->object_data[od::resource_hp]);
    EXPECT_EQ(globals().action_active, 0);
    // The wait starts at 75 and falls each frame, so up to three frames may have passed since the
    // blow.
    EXPECT_GE(globals().action_wait, wait_frames - 3);
}

TEST_F(Gathering, TheBlowThatSpendsTheTreeLeavesAStumpWithDebrisAtItsNextTick) {
    wear(0, woodcutting_axe);
    obj_resource_parent* t = in_front(tree);
    frames(2);
    // One point left means that a single blow spends the tree.
    t->object_data[od::resource_hp] = 1;
    action_key();
    frames(R + 2);
    EXPECT_EQ(t->cell(od::cell_state), data::resource_depleted);
    EXPECT_GE(runtime().count(kinds::obj_breakable_chunk), 1);
    // The regrow time is 180 seconds, or 5400 frames.
    EXPECT_EQ(t->cell(od::regrow_timer), 180.0 * R);
    // Now regrowing: a new attempt is refused with the record's line.
    frames(wait_frames);
    action_key();
    frames(2);
    EXPECT_EQ(attempt(), nullptr);
    EXPECT_EQ(speech(), "Nothing happens..");
    // The refused attempt must not add to the count.
    EXPECT_EQ(gathered(), 1);
}

TEST_F(Gathering, ARockCracksAFrameAfterEachSuccessfulBlow) {
    wear(0, pickaxe);
    obj_resource_parent* rock = in_front(stone);
    frames(2);
    // Starts from a known frame, so that one blow has to lead to frame 1.
    rock->object_data[od::current_frame] = 0;
    action_key();
    // Two frames for the start, 1.2 x 30 = 36 for the swing, and two for the blow and the frame
    // change.
    frames(2 + 36 + 2);  // Stone takes 1.2 s
    EXPECT_EQ(gathered(), 1);
    EXPECT_EQ(rock->cell(od::current_frame), 1);
}

struct RefusalCase {
    const char* name;
    int record;
    int main_hand, off_hand;
    double copy_regrow_timer;  // frames, in the copy the attempt is given
    const char* banner;        // "" for none
    const char* speech;        // "" for none
    bool swings;               // the attempt starts its swing
};
// Googletest finds this by overload and prints the case's name in place of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class GatheringStart : public Gathering, public ::testing::WithParamInterface<RefusalCase> {};

// Calls start_gathering directly, so no search can filter the resource first. A timer of 2 refuses
// even with the right tool, while 1 passes, and the tool is looked for in both hands.
TEST_P(GatheringStart, ChecksTheResourceThenTheTool) {
    const RefusalCase& c = GetParam();
    // A 0 leaves the slot as it is.
    if (c.main_hand) wear(0, c.main_hand);
    if (c.off_hand) wear(1, c.off_hand);
    obj_resource_parent* r = in_front(c.record);
    frames(2);
    engine::Value copy = r->object_data;
    copy[od::regrow_timer] = c.copy_regrow_timer;
    start_gathering(copy);
    frames(2);
    EXPECT_EQ(attempt() != nullptr, c.swings);
    EXPECT_EQ(bars(), c.swings ? 1 : 0);
    EXPECT_EQ(banners(), c.banner[0] ? std::vector<std::string>{c.banner} : std::vector<std::string>{});
    EXPECT_EQ(speech(), c.speech);
    if (!c.swings) {
        EXPECT_EQ(globals().action_active, 0);
        // A refusal holds the action key back as long as a finished blow does: 75 frames, less the
        // few already run.
        EXPECT_GT(globals().action_wait, wait_frames - 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GatheringStart,
    ::testing::Values(
        RefusalCase{"ARegrowingResourceSaysItsFailText", tree, woodcutting_axe, 0, 2, "", "Nothing happens..", false},
        RefusalCase{"ATimerOfOneFrameNoLongerCountsAsRegrowing", tree, woodcutting_axe, 0, 1, "", "", true},
        RefusalCase{"TheWrongToolNamesTheOneNeeded", tree, pickaxe, 0, 0,
                    "You need a Hatchet equipped to do that!", "", false},
        RefusalCase{"NoToolAtAll", stone, 0, 0, 0, "You need a Pickaxe equipped to do that!", "", false},
        RefusalCase{"TheToolInAnySlotWillDo", tree, pickaxe, woodcutting_axe, 0, "", "", true}),
    [](const ::testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.name); });

// The hatchet in the second slot permits the gathering, yet the pickaxe in the main hand loses the
// durability.
TEST_F(Gathering, TheWearFallsOnTheMainHandWhateverSlotHoldsTheTool) {
    wear(0, pickaxe);
    wear(1, woodcutting_axe);
    in_front(tree);
    frames(2);
    action_key();
    frames(R + 4);
    EXPECT_EQ(gathered(), 1);
    EXPECT_LT(worn_durability(0), 100);
    EXPECT_EQ(worn_durability(1), 100);
}

// Dropping loot is separate from counting and wear, so a resource without loot still does both.
TEST_F(Gathering, ACactusDropsNothingButCountsAndWearsTheTool) {
    wear(0, woodcutting_axe);
    in_front(cactus);
    frames(2);
    action_key();
    frames(R + 4);
    EXPECT_EQ(gathered(), 1);
    EXPECT_EQ(stacks(), 0);
    EXPECT_LT(worn_durability(0), 100);
}

enum class Ending { failed_chance, tool_taken_off, walked_away };

struct EndingCase {
    const char* name;
    Ending ending;
    const char* banner;  // "" for none
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class GatheringEnds : public Gathering, public ::testing::WithParamInterface<EndingCase> {};

// However a swing ends without its blow, nothing is gained and the action key is held back.
TEST_P(GatheringEnds, WithNothingGained) {
    // Each case starts the same swing and spoils it in its own way; the shared checks after the
    // switch then apply to all three.
    const EndingCase& c = GetParam();
    wear(0, woodcutting_axe);
    obj_resource_parent* t = in_front(tree);
    frames(2);
    const double hp = t->cell(od::resource_hp);
    action_key();
    // Far enough to be inside the swing, whose 30 frames are not over.
    frames(4);
    switch (c.ending) {
        // A chance below zero cannot succeed, whatever is rolled. Only the attempt's own data is
        // changed.
        case Ending::failed_chance: attempt()->resource_data[data::rd::gather_chance] = -1; break;
        // The slot gets a fresh row for item 0 with durability 100, so the durability check below
        // reads that row and not the hatchet's.
        case Ending::tool_taken_off: wear(0, 0); break;
        case Ending::walked_away:
            // Walking ends the attempt within two frames, so it is checked here, before the swing
            // could have run out by itself.
            engine::input_feed::key_down(move_key());
            frames(2);
            engine::input_feed::key_up(move_key());
            EXPECT_EQ(attempt(), nullptr);
            break;
    }
    // Together with the frames above, this takes the swing past its end.
    frames(R);
    EXPECT_EQ(attempt(), nullptr);
    EXPECT_EQ(bars(), 0);
    EXPECT_EQ(banners(), c.banner[0] ? std::vector<std::string>{c.banner} : std::vector<std::string>{});
    EXPECT_EQ(gathered(), 0);
    EXPECT_EQ(stacks(), 0);
    EXPECT_EQ(worn_durability(0), 100);
    EXPECT_EQ(t->cell(od::resource_hp), hp);
    EXPECT_EQ(globals().action_active, 0);
    EXPECT_GT(globals().action_wait, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GatheringEnds,
    ::testing::Values(EndingCase{"AFailedChanceShowsTheFailText", Ending::failed_chance, "Nothing happens.."},
                      EndingCase{"TakingTheToolOffMidSwing", Ending::tool_taken_off,
                                 "You need a Hatchet equipped to do that."},
                      EndingCase{"WalkingAwayMidSwing", Ending::walked_away, ""}),
    [](const ::testing::TestParamInfo<EndingCase>& test) { return std::string(test.param.name); });

TEST_F(Gathering, TheHeldActionKeyStartsTheNextBlowOnlyAfterTwoAndAHalfSeconds) {
    wear(0, woodcutting_axe);
    obj_resource_parent* t = in_front(tree);
    // Enough points for the tree to outlast the first blow, or there would be nothing to gather
    // next.
    t->object_data[od::resource_hp] = 100;
    t->keep_cell();
    const int key = globals().game_data[gd::key_attack].whole();
    // The key goes through the input feed and stays down, so the game loop itself starts both
    // blows.
    engine::input_feed::key_down(key);
    frames(2);
    ASSERT_NE(attempt(), nullptr);
    frames(R + 1);
    ASSERT_EQ(attempt(), nullptr);
    ASSERT_EQ(gathered(), 1);
    // 70 frames are still inside the wait of 75, and the 8 that follow bring the total to 78, just
    // past it.
    frames(wait_frames - 5);
    EXPECT_EQ(attempt(), nullptr);  // still held back
    frames(8);
    EXPECT_NE(attempt(), nullptr);  // the next blow
    engine::input_feed::key_up(key);
}

TEST_F(Gathering, ATapIsNotHeldBackByTheWait) {
    wear(0, woodcutting_axe);
    place(data::kind_resource, tree, px() + 30, py() - 10);
    // A full wait would stop the held key, but the tap starts an attempt within the call itself,
    // with no frame run.
    globals().action_wait = wait_frames;
    scr_find_target(px() + 30, py() - 40, -1, -1, 0, search_tap, target_mode_tap);
    EXPECT_NE(attempt(), nullptr);
}

TEST_F(Gathering, ALoadDuringASwingLeavesTheActionKeyFreeInTheWorldItEnters) {
    // The slots are chosen before the save, which is written before the swing begins and so holds
    // a world with no action under way.
    globals().player_slot = 0;
    globals().player_file_slot = 0;
    ASSERT_TRUE(write_full_save());
    wear(0, woodcutting_axe);
    in_front(tree);
    frames(2);
    action_key();
    frames(4);
    ASSERT_EQ(globals().action_active, 1);
    scr_load_game();  // the scene change ends the swing without its ending
    frames(obj_load_game::load_delay_frames + obj_load_game::enter_delay_frames + 5);
    ASSERT_EQ(globals().ingame, 1);
    EXPECT_EQ(globals().action_active, 0);
    // The ending that normally clears action_active never runs here, so the load has to clear it;
    // a leftover 1 would block the action key in the new world.
    EXPECT_EQ(globals().action_wait, 0);
}

}  // namespace
