// World generation's stage runner, and the changes of map between the overworld, its caves and its
// dungeon levels, run through the real save and load runners in a temporary data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/load_game.hpp"
#include "core/player.hpp"
#include "core/records.hpp"
#include "core/save_game.hpp"
#include "core/save_paths.hpp"
#include "core/settings_file.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "engine/collision.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "game/scenes.hpp"
#include "interface/loading_bar.hpp"
#include "interface/speech_bubble.hpp"
#include "tests/saves_support.hpp"
#include "tests/support/test_world.hpp"
#include "world/drip_emitter.hpp"
#include "world/generate_world.hpp"
#include "world/levels.hpp"
#include "world/map_grids.hpp"
#include "world/map_streaming.hpp"
#include "world/map_write_back.hpp"
#include "world/passages.hpp"
#include "world/terrain_codes.hpp"
#include "world/warp_nodes.hpp"
#include "world/world_generation.hpp"

namespace {

using engine::runtime;
using engine::Value;
using saves_test::file_text;
using saves_test::SavesTest;

// Suspended instances are counted too, so 0 means that none exists at all, not merely that none is
// running.
int live(int kind) {
    return static_cast<int>(runtime().all_including_suspended(kind).size());
}

// A grass island with the character in the middle.
const test_world::Map island{
    "~~~~~~~~~~~~~~~~",
    "~..............~",
    "~..............~",
    "~..............~",
    "~..............~",
    "~......@.......~",
    "~..............~",
    "~..............~",
    "~..............~",
    "~~~~~~~~~~~~~~~~",
};

// Fixture for changes of map. A test calls play to get a saved island, starts a change itself,
// then waits with enter_play, because a change takes several frames to complete. The other helpers
// find or move what the test acts on.
class Levels : public SavesTest {
protected:
    // The island in play in slot 0, saved once in full, with things placed into resource cells
    // before the world is entered.
    void play(const std::vector<std::pair<std::pair<int, int>, engine::Value>>& things = {}) {
        Globals& g = globals();
        g.player_slot = 0;
        ASSERT_EQ(test_world::enter(island), "");
        // Records go in after the island is built and before frames run, so that the map build in
        // look_around_player finds them and makes their instances.
        for (const auto& [cell, record] : things) g.resource_grid.set(cell.first, cell.second, record);
        // No change of map has been asked for here, so the wait must not look for the start of
        // one; it ends on the first frame that finds the world in play.
        ASSERT_TRUE(enter_play(10, false));
        g.player_file_slot = 0;
        // Gives slot 0 its overworld files before a test leaves the map.
        ASSERT_TRUE(write_full_save());
    }

    // Runs frames until a change of map has started (at once for one started already), then until
    // a world has been entered and no change is left under way; false after a bound no change of
    // map needs.
    bool enter_play(int bound = 120, bool change_first = true) {
        bool changing = !change_first;
        for (int i = 0; i < bound; ++i) {
            // Read before the frame and kept from then on, so a change already pending on entry
            // still counts when the flag is back to 0 after the frame.
            changing = changing || globals().map_change_pending == 1;
            frames(1);
            if (!changing) continue;
            // The runners are counted as well as the flags, so one that is still alive after the
            // flags have settled keeps the wait going.
            if (globals().ingame == 1 && globals().map_change_pending == 0 && live(kinds::obj_load_game) == 0 &&
                live(kinds::obj_return_overworld) == 0) {
                // This runs two more frames and makes the instances around the character, so a
                // test can look for a ladder or a path as soon as enter_play returns true.
                look_around_player();
                return true;
            }
        }
        return false;
    }

    // The view centred on the character and the map built all round it. (The loop's first build
    // on entry sees the view of the map left; the stand-in character never moves to build more.)
    void look_around_player() {
        // A fatal gtest assertion needs a function that returns void, and it leaves only this
        // helper, not the caller.
        const engine::Instance* p = player();
        ASSERT_NE(p, nullptr);
        engine::View& v = runtime().view();
        // Held at 0 so that the view does not begin left of or above the map. With a view 800
        // wide, x = 300 would give -100 and becomes 0.
        v.x = std::max(0.0, p->x - v.width / 2);
        v.y = std::max(0.0, p->y - v.height / 2);
        scr_draw_map(1);
        frames(2);
    }

    // The character, with the real character's feet as its mask so that it touches what it stands
    // on; it stays where it is put and its position is the record's.
    engine::Instance* player() {
        // The mask is set on each call, so a character made by a later change of map gets it too
        // once it is fetched through here. The result is null when there is no character.
        engine::Instance* p = runtime().first(kinds::obj_player);
        if (p) p->mask_index = player_mask_sprite();
        return p;
    }
    // Moves the instance and the record together. With the instance moved alone, player_array
    // would still hold the old position, and checks of where the character comes back to would
    // start from two different places.
    void put_player(double x, double y) {
        engine::Instance* p = player();
        p->x = x;
        p->y = y;
        globals().player_array[pa::pos_x] = x;
        globals().player_array[pa::pos_y] = y;
    }

    // Gives null when no T exists, which tests use as a check in itself. After a change of map
    // they fetch again instead of keeping the old pointer.
    template <class T>
    T* thing() {
        return runtime().first<T>();
    }
    // The cave hole whose home is resource column x.
    static obj_dungeon_entrance* hole_at(int x) {
        // The row is not compared, so holes in one test need different columns; with two in the
        // same column, the one visited last would be returned.
        obj_dungeon_entrance* found = nullptr;
        runtime().each<obj_dungeon_entrance>([&](obj_dungeon_entrance& h) {
            if (h.grid_x == x) found = &h;
        });
        return found;
    }

    // Reads the character's record, which names the new level as soon as a descent has started and
    // before that level is entered. A test that needs the level in play has to wait with
    // enter_play first.
    int location() const { return globals().player_array[pa::location].whole(); }
};

// A target_location of -1 means that the hole has no cave yet. The first descent picks a free code
// and stores it in the hole's record.
engine::Value cave_hole() {
    engine::Value hole = data::scr_object_template(data::object_record::cave_hole);
    hole[od::target_location] = -1;
    return hole;
}

// Unlike a cave hole, a mouth has its level from the start: the code given here is where the
// character ends up.
engine::Value dungeon_mouth(int code) {
    engine::Value mouth = data::scr_object_template(data::object_record::dungeon_mouth);
    mouth[od::target_location] = code;
    return mouth;
}

// Caves are handed out from the highest code down, so the second hole gets one less than the
// first. Going down the first hole again at the end shows that a hole uses the code in its record
// and does not take a new one.
TEST_F(Levels, TheFirstHoleLeadsToCave30TheNextTo29AndEachWayBackFindsItsMapAsLeft) {
    // A resource cell is 32 px wide, half a terrain cell, so column 8 begins at x = 256 and column
    // 22 at x = 704.
    play({{{8, 8}, cave_hole()}, {{22, 8}, cave_hole()}});
    auto* first = hole_at(8);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->fit_ladder());
    frames(2);
    EXPECT_EQ(first->image_index, obj_dungeon_entrance::ladder_image);
    // This has to be a copy: the grid in globals is replaced by the cave's on the way down, and
    // the copy is what the returned map is compared with.
    const engine::Grid<double> overworld = globals().terrain_grid;
    // A chosen spot, recorded before the descent; exactly 300 and 290 must come back after the
    // climb.
    put_player(300, 290);

    first->climb_down();
    ASSERT_TRUE(enter_play());
    EXPECT_EQ(location(), loc_cave_last);
    EXPECT_EQ(scr_dungeon_exists(loc_cave_last), 1);
    ASSERT_NE(thing<obj_dungeon_ladder>(), nullptr);
    const engine::Grid<double> cave = globals().terrain_grid;
    EXPECT_GE(cave.width(), 35);
    // Only the place within a 64 px cell is checked, since the row depends on the generated cave.
    // For example, y = 698 gives 698 % 64 = 58.
    EXPECT_EQ(static_cast<int>(engine::round(globals().player_array[pa::pos_y].real())) % 64, 58);  // the arrival point
    // Where the character last stood in the cave is where it comes back to.
    const double cave_x = player()->x + 20, cave_y = player()->y;
    // Twenty pixels right of the arrival point, so that coming back to this spot can be told from
    // arriving afresh.
    put_player(cave_x, cave_y);
    thing<obj_dungeon_ladder>()->climb_up();
    ASSERT_TRUE(enter_play());

    EXPECT_EQ(location(), loc_overworld);
    EXPECT_EQ(globals().terrain_grid, overworld);
    EXPECT_EQ(player()->x, 300);
    EXPECT_EQ(player()->y, 290);
    // The record in the overworld's grid has taken the cave's code, and it is this stored code
    // that leads the later descent to the same cave.
    const engine::Value& kept = globals().resource_grid.get(8, 8);
    EXPECT_EQ(kept[od::target_location], Value(loc_cave_last));
    EXPECT_EQ(kept[od::cell_state], Value(1));

    obj_dungeon_entrance* second = hole_at(22);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->fit_ladder());
    second->climb_down();
    ASSERT_TRUE(enter_play());
    EXPECT_EQ(location(), loc_cave_last - 1);
    thing<obj_dungeon_ladder>()->climb_up();
    ASSERT_TRUE(enter_play());

    // The first hole keeps its cave.
    obj_dungeon_entrance* again = hole_at(8);
    ASSERT_NE(again, nullptr);
    again->climb_down();
    ASSERT_TRUE(enter_play());
    EXPECT_EQ(location(), loc_cave_last);
    // Equality with the copy from the first visit shows that the hole leads to the same cave, not
    // to a newly made one.
    EXPECT_EQ(globals().terrain_grid, cave);
    EXPECT_EQ(player()->x, cave_x);
    EXPECT_EQ(player()->y, cave_y);
}

// Fitting a ladder works once: the first call returns true and the second returns false, leaving
// the stored frame at ladder_frames.
TEST_F(Levels, ASecondLadderIsRefusedAndKeptAndAnyStoredLadderFrameShowsTheLadder) {
    play({{{8, 8}, cave_hole()}});
    auto* hole = thing<obj_dungeon_entrance>();
    ASSERT_NE(hole, nullptr);
    hole->climb_down();  // no ladder yet
    EXPECT_EQ(globals().map_change_pending, 0);
    EXPECT_TRUE(hole->fit_ladder());
    frames(2);
    EXPECT_FALSE(hole->fit_ladder());
    frames(2);
    EXPECT_EQ(hole->cell(od::current_frame), obj_dungeon_entrance::ladder_frames);
    // Stored frames 0 and 1 show the image of the same number, and those from 2 up are held at
    // image 2, so a stored 4 or 6 shows 2 as well.
    for (const auto& [stored, shown] : std::vector<std::pair<double, int>>{{0, 0}, {1, 1}, {2, 2}, {4, 2}, {6, 2}})
        EXPECT_EQ(obj_dungeon_entrance::image_of_frame(stored), shown) << stored;
}

// An info file under a code is enough to mark that cave as taken, so no cave has to be generated.
// With none free, free_cave_code gives -1 and the descent ends in a speech bubble instead of a
// change of map.
TEST_F(Levels, WithAllTenCavesTakenAHoleWithoutOneLeadsNowhere) {
    play({{{8, 8}, cave_hole()}});
    for (int code = loc_cave; code <= loc_cave_last; ++code)
        saves_test::put_file(player_save_file_locations(0).map_file(code, map_info_column), "[room_data]\n");
    EXPECT_EQ(free_cave_code(), -1);
    auto* hole = thing<obj_dungeon_entrance>();
    ASSERT_TRUE(hole->fit_ladder());
    frames(2);
    hole->climb_down();
    EXPECT_EQ(globals().map_change_pending, 0);
    // The refused descent leaves the record as it was, so the hole still counts as having no cave.
    EXPECT_EQ(hole->cell(od::target_location), -1);
    ASSERT_EQ(live(kinds::obj_speech_bubble), 1);
    EXPECT_EQ(runtime().first<obj_speech_bubble>()->text, cave_taken_text);
}

// The tree stands one row above the hole. Clearing has to reach the record as well as the
// instance: with the instance alone gone, the tree would be made again from resource_grid the next
// time its cell is streamed in.
TEST_F(Levels, ATreeStandingInAHoleIsClearedForGood) {
    constexpr int tree = test_world::tree_record;
    play({{{8, 8}, cave_hole()}, {{8, 7}, data::scr_resource_template(tree)}});
    frames(1);
    EXPECT_EQ(live(kinds::obj_resource_parent), 0);
    EXPECT_EQ(globals().resource_grid.get(8, 7), data::make_empty_cell_record());
}

// Two waits are tested. The mouth acts once its cooldown has passed, while the path also needs the
// character to have moved since arrival, so being placed on it does not lead straight out.
TEST_F(Levels, ADungeonMouthWaitsTwoSecondsAndItsCavePathWaitsForAMoveAndTwoMore) {
    play();
    // A mouth right under the character, made the way streaming makes it.
    const int mx = static_cast<int>(player()->x / 32), my = static_cast<int>(player()->y / 32);
    globals().resource_grid.set(mx, my, dungeon_mouth(loc_dungeon));
    // The instance is made from the record in the grid, so the record has to be written first.
    scr_add_resource(mx, my);
    ASSERT_NE(thing<obj_cave_entrance>(), nullptr);
    const double stood_x = player()->x, stood_y = player()->y;
    // Checks the setup itself: without real contact, the absence of a change in the next frames
    // would prove nothing.
    ASSERT_TRUE(engine::place_meeting(*thing<obj_cave_entrance>(), thing<obj_cave_entrance>()->x,
                                      thing<obj_cave_entrance>()->y, kinds::obj_player));
    // Stops one frame short of the cooldown. The wait after it allows a whole cooldown again, plus
    // 120 frames for the change itself.
    frames(obj_cave_entrance::cooldown_frames - 1);
    EXPECT_EQ(globals().map_change_pending, 0);
    ASSERT_TRUE(enter_play(obj_cave_entrance::cooldown_frames + 120));
    EXPECT_EQ(location(), loc_dungeon);

    auto* path = thing<obj_cave_exit>();
    ASSERT_NE(path, nullptr);
    // Standing on the path without having moved leads nowhere.
    put_player(path->x, path->y - 20);
    ASSERT_TRUE(engine::place_meeting(*path, path->x, path->y, kinds::obj_player));
    // Three whole cooldowns without a move: if time alone opened the path, the level would have
    // been left by now.
    frames(3 * obj_cave_exit::cooldown_frames);
    EXPECT_EQ(location(), loc_dungeon);  // standing still never leaves
    // One frame at speed 1 is the move the path waits for. The speed is then cleared and the
    // position set back by a pixel, which keeps the character on the path and its record in step.
    player()->set_speed(1);
    frames(1);
    player()->set_speed(0);
    put_player(player()->x - 1, player()->y);
    // Still short of a cooldown counted from the move, so no change may be pending yet.
    frames(obj_cave_exit::cooldown_frames - 2);
    EXPECT_EQ(globals().map_change_pending, 0);
    ASSERT_TRUE(enter_play(obj_cave_exit::cooldown_frames + 120));
    EXPECT_EQ(location(), loc_overworld);
    // The character comes back to the very spot where it touched the mouth before the descent.
    EXPECT_EQ(player()->x, stood_x);
    EXPECT_EQ(player()->y, stood_y);
}

// From the accepted climb until the level is entered, map_change_pending is 1, and each further
// request for a cave, a dungeon level, a return or a save must leave no trace.
TEST_F(Levels, OneChangeOfMapAtATime) {
    play({{{8, 8}, cave_hole()}});
    auto* hole = thing<obj_dungeon_entrance>();
    ASSERT_TRUE(hole->fit_ladder());
    frames(2);
    // A save runner about to save would write after the switch: the descent waits for it.
    scr_save_game();
    hole->climb_down();
    EXPECT_EQ(globals().map_change_pending, 0);
    // Long enough for the save runner to do its work and go, after which the same climb is
    // accepted.
    frames(2 * obj_save_game::delay_frames + 2);

    hole->climb_down();
    ASSERT_EQ(globals().map_change_pending, 1);
    // The cave's terrain file as it stands while the change is pending. The same text after entry
    // shows that none of the refused requests wrote over it.
    const std::string cave_files = file_text(player_save_file_locations(0).map_file(loc_cave_last, map_terrain_column));
    // Everything else asked for before the level is entered is refused.
    EXPECT_EQ(scr_cave_enter(loc_cave_last - 1), 0);
    scr_dungeon_enter(loc_dungeon);
    scr_return_overworld();
    scr_save_game();
    // The one load runner belongs to the climb; the refused calls have added neither a second one
    // nor a runner of another kind.
    EXPECT_EQ(live(kinds::obj_load_game), 1);
    EXPECT_EQ(live(kinds::obj_return_overworld), 0);
    EXPECT_EQ(live(kinds::obj_save_game), 0);
    EXPECT_EQ(location(), loc_cave_last);
    ASSERT_TRUE(enter_play());
    EXPECT_EQ(globals().map_change_pending, 0);
    EXPECT_EQ(file_text(player_save_file_locations(0).map_file(loc_cave_last, map_terrain_column)), cave_files);
    // A refusal has to come before any level is made, so neither of the refused levels may have an
    // info file.
    EXPECT_FALSE(engine::file_exists(player_save_file_locations(0).map_file(loc_cave_last - 1, map_info_column)));
    EXPECT_FALSE(engine::file_exists(player_save_file_locations(0).map_file(loc_dungeon, map_info_column)));
}

// The hole already has a cave's code, so the descent depends on that cave's files. When the info
// file does not read, climb_down gives up within the call: no runner is left, nothing is pending
// and ingame stays 1.
TEST_F(Levels, ALevelWhoseFilesDoNotReadLeavesTheCharacterWhereItWas) {
    engine::Value hole_with_cave = cave_hole();
    hole_with_cave[od::target_location] = loc_cave_last;
    play({{{8, 8}, hole_with_cave}});
    saves_test::put_file(player_save_file_locations(0).map_file(loc_cave_last, map_info_column), "not a map");
    auto* hole = thing<obj_dungeon_entrance>();
    ASSERT_TRUE(hole->fit_ladder());
    frames(2);
    hole->climb_down();
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    EXPECT_EQ(globals().map_change_pending, 0);
    EXPECT_EQ(location(), loc_overworld);
    EXPECT_EQ(globals().ingame, 1);
    // Two more frames show that nothing put off until later takes the overworld away after all.
    frames(2);
    EXPECT_NE(thing<obj_dungeon_entrance>(), nullptr);  // still in play on the overworld
}

TEST_F(Levels, AReturnWhoseOverworldDoesNotReadStaysInTheLevel) {
    play({{{8, 8}, cave_hole()}});
    auto* hole = thing<obj_dungeon_entrance>();
    ASSERT_TRUE(hole->fit_ladder());
    frames(2);
    hole->climb_down();
    ASSERT_TRUE(enter_play());
    const std::string info = player_save_file_locations(0).map_file(loc_overworld, map_info_column);
    saves_test::put_file(info, "not a map");
    // The backup is spoiled along with the file itself, so that no readable copy of the
    // overworld's info is left for the return to fall back on.
    saves_test::put_file(engine::backup_path(info), "not a map either");
    thing<obj_dungeon_ladder>()->climb_up();
    // A return has two timed steps, the switch and then the load, so its failure can be judged
    // only when both delays are over.
    frames(obj_return_overworld::switch_delay_frames + obj_return_overworld::load_delay_frames + 2);
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    // The loading bar has to go together with the runner. Play then continues in the cave, with
    // its ladder still there to climb again.
    EXPECT_EQ(live(kinds::obj_loading_bar), 0);
    EXPECT_EQ(globals().map_change_pending, 0);
    EXPECT_EQ(location(), loc_cave_last);
    EXPECT_EQ(globals().ingame, 1);
    EXPECT_NE(thing<obj_dungeon_ladder>(), nullptr);
}

TEST_F(Levels, TheDeveloperOverlaysDungeonKeyHeldThroughTheDescentGoesDownOnce) {
    globals().debug_active = 1;
    play();
    attach_platform();
    engine::input_feed::key_down('E');
    // The held key is what starts the change here, so enter_play first waits for the pending flag
    // to appear.
    ASSERT_TRUE(enter_play());
    EXPECT_EQ(location(), loc_dungeon);
    // The overlay has to exist on the new map as well; without it, the held key would have nothing
    // to act on and the next ten frames would show nothing.
    ASSERT_EQ(live(kinds::obj_admin), 1);
    // Still held on arrival: the level is not left again.
    frames(10);
    EXPECT_EQ(globals().map_change_pending, 0);
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    EXPECT_EQ(location(), loc_dungeon);
    // The release is given a frame of its own, so that the key does not stay down beyond this
    // test.
    engine::input_feed::key_up('E');
    frames(1);
}

// scr_cave_enter reports a refusal by returning 0. For scr_dungeon_enter the test looks at the
// pending flag and the load runner instead.
TEST_F(Levels, DescentsOutsideTheirRangeAreRefused) {
    play();
    for (int code : {0, loc_overworld, loc_dungeon, loc_cave_last + 1}) EXPECT_EQ(scr_cave_enter(code), 0) << code;
    // Codes can come as numbers or as text, so both are tried: the refused ones include a cave's
    // code and a word that is no number.
    for (const engine::Value& code : {Value(loc_cave), Value(2), Value("21"), Value("three")}) scr_dungeon_enter(code);
    EXPECT_EQ(globals().map_change_pending, 0);
    EXPECT_EQ(live(kinds::obj_load_game), 0);
    // A level code given as text is taken.
    scr_dungeon_enter(Value("4"));
    ASSERT_TRUE(enter_play());
    EXPECT_EQ(location(), 4);
}

// One warp request and what must follow from it. A result of 1 means that the warp was accepted
// and a change of map is on its way; 0 means that play goes on where it was.
struct MapWarpCase {
    const char* name;
    bool level_8_made;
    int code;
    int result;
    int location;         // where play goes on
    bool awaits_a_title;  // a warp to node 0 titled "The Lost Fortress" waits
};
// gtest finds this by argument-dependent lookup and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const MapWarpCase& c, std::ostream* os) { *os << c.name; }

// Levels supplies the helpers and WithParamInterface the cases, which is how gtest gives
// parameters to an existing fixture.
class MapWarp : public Levels, public ::testing::WithParamInterface<MapWarpCase> {};

TEST_P(MapWarp, GoesOnlyToAMapTheSlotHolds) {
    const MapWarpCase& c = GetParam();
    play();
    if (c.level_8_made) {
        // Going down and back leaves level 8's files in the slot. Without this visit, the same
        // code 8 is refused with 0.
        scr_dungeon_enter(8);
        ASSERT_TRUE(enter_play());
        scr_return_overworld();
        ASSERT_TRUE(enter_play());
    }
    EXPECT_EQ(scr_map_warp(c.code), c.result);
    // Success alone does not bring a delayed title: a warp to the map already in play returns 1
    // and makes none.
    EXPECT_EQ(live(kinds::obj_node_warp_delay) == 1, c.awaits_a_title);
    if (c.awaits_a_title) {
        EXPECT_EQ(thing<obj_node_warp_delay>()->name, "The Lost Fortress");
    }
    // The fade belongs to accepted warps only; a refused one must not start it.
    EXPECT_EQ(live(kinds::obj_fade_in) > 0, c.result == 1);
    if (c.result == 1) {
        ASSERT_TRUE(enter_play());
    } else {
        EXPECT_EQ(globals().map_change_pending, 0);
        EXPECT_EQ(live(kinds::obj_load_game), 0);
    }
    EXPECT_EQ(location(), c.location);
}

// The case names become parts of the test names, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, MapWarp,
    ::testing::Values(MapWarpCase{"to_the_old_overworld_code", false, 0, 0, loc_overworld, false},
                      MapWarpCase{"to_a_level_not_made", false, 8, 0, loc_overworld, false},
                      MapWarpCase{"to_the_map_in_play", false, loc_overworld, 1, loc_overworld, false},
                      MapWarpCase{"to_level_8_made", true, 8, 1, 8, true}),
    [](const ::testing::TestParamInfo<MapWarpCase>& p) { return std::string(p.param.name); });

// Column 10 begins at x = 320, and making the path moves it left by shift_left_px. The record has
// to remember this, or a second making would put the path at 320 less twice the shift.
TEST_F(Levels, ACavePathMovesOffItsCornerOnceNotAtEveryMaking) {
    play();
    globals().resource_grid.set(10, 10, data::scr_object_template(data::object_record::cave_path));
    scr_add_resource(10, 10);
    auto* path = thing<obj_cave_exit>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->x, 10 * 32 - obj_cave_exit::shift_left_px);
    // Handed back and made again from its record, it stands where it stood.
    scr_save_object_data(path->grid_x, path->grid_y, *path);
    runtime().destroy(path);
    frames(1);
    scr_add_resource(10, 10);
    ASSERT_NE(thing<obj_cave_exit>(), nullptr);
    EXPECT_EQ(thing<obj_cave_exit>()->x, 10 * 32 - obj_cave_exit::shift_left_px);
}

// ---- world generation ----

class WorldGenerator : public SavesTest {
protected:
    // The base SetUp runs first and the base TearDown last, so the scenes, slot and creation data
    // set here lie within the span of the base fixture.
    void SetUp() override {
        SavesTest::SetUp();
        scr_add_scenes();
        globals().player_slot = 0;
        globals().game_data = new_game_data();
        globals().creation_data[cd::chosen_name] = "Walker";
    }
    void TearDown() override {
        // The pin is held by the engine's shared random generator, not by this fixture, so it
        // would otherwise carry over into later tests.
        engine::rng().unpin_fresh_seeds();
        SavesTest::TearDown();
    }
    static const obj_loading_bar* bar() { return runtime().first<obj_loading_bar>(); }
};

// The captions are checked on both sides of a change where it matters: frame 19 is the last of the
// terrain stage and 20 the first of the next, and likewise 49 and 50.
TEST_F(WorldGenerator, SixTimedStagesBehindTheLoadingScreenThenTheSavedWorldIsEntered) {
    engine::rng().pin_fresh_seeds(5);
    scr_generate_world(world_small, 2, 3, "Walker");
    scr_generate_world(world_large, 0, 0, "Twice");  // a second press while one works
    ASSERT_EQ(live(kinds::obj_generate_world), 1);
    // The second request is ignored while a generator is alive, so the first one's name stands.
    EXPECT_EQ(runtime().first<obj_generate_world>()->character_name, "Walker");

    // Frames after the generator's creation, and the caption on screen then.
    const std::vector<std::pair<int, std::string>> timeline{
        {19, "Generating terrain"},      {20, "Populating world"},     {49, "Populating world"},
        {50, "Asking wizards for help"}, {80, "Storing world data"},   {85, "Verifying game world"},
        {95, "Loading the loading bars"}, {124, "Loading the loading bars"}};
    int frame = 0;
    for (const auto& [at, caption] : timeline) {
        // The table counts from the generator's creation, so only the difference is run: from 20
        // to 49 that is 29 frames.
        frames(at - frame);
        frame = at;
        ASSERT_NE(bar(), nullptr) << at;
        EXPECT_EQ(bar()->caption(), caption) << "frame " << at;
    }
    EXPECT_EQ(globals().grids_init, 0);  // freed at 95
    // Frame 125 is the handover: the generator goes and one load runner takes its place.
    frames(1);
    EXPECT_EQ(live(kinds::obj_generate_world), 0);
    EXPECT_EQ(live(kinds::obj_load_game), 1);

    // Stops as soon as the world is in play. If 60 frames are not enough, the assertion on ingame
    // fails.
    for (int i = 0; i < 60 && globals().ingame == 0; ++i) frames(1);
    const Globals& g = globals();
    ASSERT_EQ(g.ingame, 1);
    EXPECT_EQ(runtime().current_scene(), room_game);
    EXPECT_EQ(g.world_width, 150);
    EXPECT_EQ(g.player_array[pa::location], Value(loc_overworld));
    EXPECT_EQ(g.map_location, loc_overworld);
    EXPECT_EQ(g.player_array[pa::player_name], Value("Walker"));
    // Turns a pixel position into a terrain cell by dropping the fraction: x = 4832 gives 75.5 and
    // so column 75. The start cell and the cells around it must be grass.
    const int sx = static_cast<int>(g.player_array[pa::pos_x].real() / 64);
    const int sy = static_cast<int>(g.player_array[pa::pos_y].real() / 64);
    EXPECT_EQ(g.terrain_grid.get(sx, sy), terrain_grass);
    EXPECT_EQ(scr_grid_surrounded(sx, sy, g.terrain_grid, terrain_grass), 1);
    const FileLocation files = player_save_file_locations(0);
    for (const std::string& path : {files.player_file, files.gui_file, files.map_file(loc_overworld, 0),
                                    files.map_file(loc_overworld, 1), files.map_file(loc_overworld, 2)})
        EXPECT_TRUE(engine::file_exists(path)) << path;
}

TEST_F(WorldGenerator, ThePinnedSeedMakesTheSameWorldFilesTwice) {
    std::string first_terrain, first_resources;
    for (int run = 0; run < 2; ++run) {
        engine::rng().pin_fresh_seeds(9);
        // The run before the generation draws differently each time; the generation does not care.
        engine::rng().seed(static_cast<std::uint64_t>(run) + 100);
        scr_generate_world(world_small, 0, 0, "Walker");
        // The stage delays add up to the point where the grids are freed. The files have been
        // saved by then, and the world has not yet been entered.
        frames(obj_generate_world::terrain_delay_frames + obj_generate_world::population_delay_frames +
               obj_generate_world::start_delay_frames + obj_generate_world::save_delay_frames +
               obj_generate_world::free_delay_frames);
        const FileLocation files = player_save_file_locations(0);
        const std::string terrain = file_text(files.map_file(loc_overworld, map_terrain_column));
        const std::string resources = file_text(files.map_file(loc_overworld, map_resource_column));
        // Between the seal's lines (the save's serial and the check over it), the grids.
        auto body = [](const std::string& text) {
            // Cuts from the first line break to the last "; check", because the serial differs
            // between saves. Text without either mark gives an empty string.
            const std::size_t first = text.find('\n'), last = text.rfind("; check");
            return first == std::string::npos || last == std::string::npos ? std::string() : text.substr(first, last - first);
        };
        const std::string terrain_grid = body(terrain);
        const std::string resource_grid = body(resources);
        // A world of 150 x 150 has 22500 cells, so a shorter text cannot hold the grid. This also
        // keeps two empty strings from passing as equal worlds.
        ASSERT_GT(terrain_grid.size(), 150u * 150u);
        if (run == 0) {
            first_terrain = terrain_grid;
            first_resources = resource_grid;
        } else {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both long texts.
            EXPECT_TRUE(terrain_grid == first_terrain);
            EXPECT_TRUE(resource_grid == first_resources);
        }
        // The generator has to go before the next run. While one is alive a new request is
        // ignored, and the second pass would compare the first world's files with themselves.
        for (engine::Instance* i : runtime().all_including_suspended(kinds::obj_generate_world)) runtime().destroy(i);
        for (engine::Instance* i : runtime().all_including_suspended(kinds::obj_loading_bar)) runtime().destroy(i);
        frames(1);
    }
}

// ---- underground drips ----

TEST_F(Levels, DripsFallNearTheCharacterAboutOnceASecondAndEachStreakEnds) {
    play();
    auto* drips = runtime().create<obj_cave_water_drops>(0, 0);
    const int seconds = 20;
    int streaks_seen = 0;
    for (int i = 0; i < seconds * engine::room_speed; ++i) {
        frames(1);
        // Counts frames in which a streak is visible, not streaks: one that lasts five frames adds
        // five.
        streaks_seen += live(kinds::obj_rain_drop) > 0 ? 1 : 0;
    }
    // A chance of 1 in 30 a frame gives 20 drips in 20 s, give or take.
    EXPECT_GT(drips->drips, 8);
    // Both bounds are strict, so 9 to 39 drips pass. The range is wide because the drips are drawn
    // at random.
    EXPECT_LT(drips->drips, 40);
    EXPECT_GT(streaks_seen, 0);
    // With the emitter gone no new drip can start, and three seconds are enough for the last
    // streak and its splash to end.
    runtime().destroy(drips);
    frames(3 * engine::room_speed);
    EXPECT_EQ(live(kinds::obj_rain_drop), 0);
    EXPECT_EQ(live(kinds::obj_rain_splat), 0);
}

}  // namespace
