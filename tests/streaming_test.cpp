/*
 * Checks how the world around the view is built, handed back and saved while the view moves. Two
 * grids matter: 64 px terrain cells, marked in drawn_grid and listed in drawn_list once built, and
 * 32 px resource cells whose records become live instances or tiles. A test builds a small map,
 * places records, sets the view, calls the streaming functions, then compares grids, records and
 * instance counts. This state is global, so the map has to exist before records are placed, and
 * the view has to be set before a build or a free. The last test runs build, free and cull
 * together over a long walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "creatures/creature_parent.hpp"
#include "crafting/placed_objects.hpp"
#include "data/creatures.hpp"
#include "data/placed_objects.hpp"
#include "data/sprite_ids/terrain.hpp"
#include "data/sprite_ids/world.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "engine/screenshot.hpp"
#include "engine/tiles.hpp"
#include "engine/world_pass.hpp"
#include "items/ground_item.hpp"
#include "tests/world_test_support.hpp"
#include "world/map_streaming.hpp"
#include "world/map_write_back.hpp"
#include "world/resources.hpp"
#include "world/terrain_codes.hpp"
#include "world/wall_pieces.hpp"

namespace {

using world_test::build_test_world;
using world_test::cell_at;
using world_test::grass_map;
using world_test::test_player;
using world_test::thing_of;
using world_test::WorldTest;

// Template numbers for place_resource. Fresh from the template, a dying_tree may be handed back at
// once, while a tomato is still growing and has to stay.
constexpr int dying_tree = 1, tomato = 4;
constexpr int rabbit = data::creature_kind::rabbit;
// Numbers for place_detail that take different paths: bones come to life as an instance,
// grass_details are laid as a tile without one.
constexpr int bones = 2, grass_details = 6;
constexpr int torch = 2;

// ---- margins ----

struct MarginCase {
    // Degrees: 0 is east, 90 north, 180 west and 270 south.
    double heading;
    // Extra terrain cells to the west, east, north and south, in that order, so the north-west
    // heading 135 gives {1, 0, 1, 0}.
    DrawMargins margins;
};
// GoogleTest finds this by argument lookup and uses it to show the parameter in messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.heading; }

class Margins : public ::testing::TestWithParam<MarginCase> {};

TEST_P(Margins, WidenTheSideTheHeadingFaces) {
    EXPECT_EQ(heading_margins(GetParam().heading), GetParam().margins) << GetParam().heading;
}

// The octants are centred on the eight directions, so their borders lie 22.5 degrees to each side:
// 22.4 is still east alone, while 22.5 already counts as north-east.
INSTANTIATE_TEST_SUITE_P(Headings, Margins,
                         ::testing::Values(MarginCase{0, {0, 1, 0, 0}}, MarginCase{22.4, {0, 1, 0, 0}},
                                           MarginCase{22.5, {0, 1, 1, 0}}, MarginCase{45, {0, 1, 1, 0}},
                                           MarginCase{90, {0, 0, 1, 0}}, MarginCase{135, {1, 0, 1, 0}},
                                           MarginCase{180, {1, 0, 0, 0}}, MarginCase{225, {1, 0, 0, 1}},
                                           MarginCase{270, {0, 0, 0, 1}}, MarginCase{315, {0, 1, 0, 1}},
                                           // Octant 8 is east again, not "no margin at all".
                                           MarginCase{337.5, {0, 1, 0, 0}}, MarginCase{359.9, {0, 1, 0, 0}}));

// The heading counts only for a build with argument 0 and a character to ask. A full build takes 3
// cells on each side whatever the character faces, and without a character an ordinary build takes
// 1 on each side.
TEST_F(WorldTest, FullBuildsAndBuildsWithoutAPlayerHaveEvenMargins) {
    EXPECT_EQ(scr_draw_map_margins(1, nullptr), (DrawMargins{3, 3, 3, 3}));
    EXPECT_EQ(scr_draw_map_margins(0, nullptr), (DrawMargins{1, 1, 1, 1}));
    build_test_world({"g"});
    auto* player = engine::runtime().create<test_player>(0, 0);
    player->set_direction(90);
    EXPECT_EQ(scr_draw_map_margins(1, player), (DrawMargins{3, 3, 3, 3}));
    EXPECT_EQ(scr_draw_map_margins(0, player), (DrawMargins{0, 0, 1, 0}));
}

struct CoverCase {
    const char* name;
    double heading;
    // Inclusive bounds in terrain cells. The view alone covers columns 5 to 15 and rows 3 to 9;
    // north_west moves the first column to 4 and the first row to 2 and leaves the other two
    // bounds as they are.
    int first_column, last_column, first_row, last_row;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class BuildCover : public WorldTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(BuildCover, BuildsTheViewAndTheMarginOnly) {
    const CoverCase& c = GetParam();
    build_test_world(grass_map(20, 14));
    engine::runtime().create<test_player>(640, 384)->set_direction(c.heading);
    view_at(320, 192);  // columns 5 to 15, rows 3 to 9
    // Argument 0 is the build that takes its margin from the heading; argument 1 would widen all
    // four sides by 3 cells and break the bounds checked below.
    scr_draw_map(0);
    const Globals& g = globals();
    for (int y = 0; y < g.world_height; ++y)
        for (int x = 0; x < g.world_width; ++x) {
            const bool inside = x >= c.first_column && x <= c.last_column && y >= c.first_row && y <= c.last_row;
            EXPECT_EQ(g.drawn_grid.get(x, y), inside ? 1 : 0) << x << ", " << y;
        }
    // Both bounds are inclusive, hence the + 1: 12 columns by 8 rows make 96 cells for north_west,
    // 11 by 8 make 88 for south. Comparing the size also shows that no cell is listed twice.
    const auto cells = static_cast<std::size_t>((c.last_column - c.first_column + 1) * (c.last_row - c.first_row + 1));
    EXPECT_EQ(g.drawn_list.size(), cells);
    // Entries are text in the form column_row; cell (12, 4) lies inside the view for both
    // headings.
    EXPECT_NE(std::find(g.drawn_list.begin(), g.drawn_list.end(), "12_4"), g.drawn_list.end());
    scr_draw_map(0);
    EXPECT_EQ(g.drawn_list.size(), cells);  // a build makes only what is not built
}

INSTANTIATE_TEST_SUITE_P(Headings, BuildCover,
                         ::testing::Values(CoverCase{"north_west", 135, 4, 15, 2, 9},
                                           CoverCase{"south", 270, 5, 15, 3, 10}),
                         [](const ::testing::TestParamInfo<CoverCase>& p) { return std::string(p.param.name); });

// ---- bringing one cell to life ----

TEST_F(WorldTest, AThingStandsAtItsCellCornerOrAtItsRecordedPlace) {
    build_test_world(grass_map(4, 4));
    world_test::place_resource(2, 3, dying_tree);
    world_test::place_resource(5, 5, dying_tree);
    // Only x is recorded. Each axis falls back on its own, so this tree stands at x 150 with y
    // from its cell corner, 5 * 32 = 160.
    cell_at(5, 5)[od::cell_pos_x] = 150;
    scr_add_resource(2, 3);
    scr_add_resource(5, 5);
    const MapThing* corner = thing_of(2, 3);
    const MapThing* placed = thing_of(5, 5);
    ASSERT_TRUE(corner && placed);
    EXPECT_EQ(corner->x, 64);
    EXPECT_EQ(corner->y, 96);
    // A place worked out from the corner is also written into the record, so the cell carries it
    // from then on.
    EXPECT_EQ(cell_at(2, 3)[od::cell_pos_x], engine::Value(64));
    EXPECT_EQ(placed->x, 150);
    EXPECT_EQ(placed->y, 160);
    EXPECT_EQ(corner->grid_x, 2);
    EXPECT_EQ(corner->object_data, cell_at(2, 3));
    // Depth is minus y, so a thing further south is sorted nearer the front.
    EXPECT_EQ(corner->depth, -96);
    EXPECT_EQ(static_cast<const obj_resource_parent*>(corner)->resource_data[data::md::display_name],
              engine::Value("Dying tree"));
}

// The id in the record's live_instance prevents a second tree. The built mark can't do that job:
// once drawn_grid is cleared, scr_draw_map comes to the cell again and has to find the tree
// through its record.
TEST_F(WorldTest, ACellWhoseThingLivesIsLeftAlone) {
    build_test_world(grass_map(4, 4));
    world_test::place_resource(1, 1, dying_tree);
    scr_add_resource(1, 1);
    scr_add_resource(1, 1);
    // Even unbuilt and built again, the cell names its living tree.
    globals().drawn_grid.fill(0);
    scr_draw_map(1);
    EXPECT_EQ(engine::runtime().count(kinds::tree_object), 1);
}

TEST_F(WorldTest, AShortRecordTakesTheTemplatesLaterFieldsAndALongOneIsTakenWhole) {
    build_test_world(grass_map(4, 4));
    world_test::place_creature(1, 1, rabbit);
    cell_at(1, 1).row_mut().resize(8);  // saved by an older game: no current_target onward
    world_test::place_object(3, 1, data::object_record::furnace_alias);
    // One entry more than the template has. Filling up a record must not cut a longer one, so this
    // value has to survive at index object_field_count.
    cell_at(3, 1).row_mut().emplace_back(77.0);
    scr_add_resource(1, 1);
    scr_add_resource(3, 1);
    const MapThing* creature = thing_of(1, 1);
    const MapThing* furnace = thing_of(3, 1);
    ASSERT_TRUE(creature && furnace);
    EXPECT_EQ(creature->object_data.size(), static_cast<std::size_t>(od::creature_field_count));
    // The record ended at index 7, so this field comes from the template, which starts a creature
    // without a target.
    EXPECT_EQ(creature->cell(od::current_target), engine::noone);
    EXPECT_TRUE(creature->is_a(kinds::ai_type_animal));
    EXPECT_EQ(furnace->object_data.size(), static_cast<std::size_t>(od::object_field_count) + 1);
    EXPECT_EQ(furnace->object_data[od::object_field_count], engine::Value(77.0));
    // The record's own number replaces the one it was stored under.
    EXPECT_EQ(furnace->cell(od::record_index), data::object_record::furnace);
}

TEST_F(WorldTest, ABundleBecomesItsGroundItemsOnce) {
    build_test_world(grass_map(4, 4));
    // Two items in one text, each a run of x, y, i, n and d tags. The last three end up in
    // item_data[0] to item_data[2], with 87.50 read as the number 87.5.
    world_test::place_bundle(2, 2, "[x]70[/x][y]90[/y][i]80[/i][n]2[/n][d]100[/d]"
                                   "[x]140[/x][y]30[/y][i]5[/i][n]1[/n][d]87.50[/d]");
    scr_add_resource(2, 2);
    // The repeat has to add nothing: the first call sets the cell's record_index to -1 and clears
    // its tags, or each later visit would double the items.
    scr_add_resource(2, 2);
    std::vector<std::vector<double>> items;
    for (engine::Instance* inst : engine::runtime().all(kinds::obj_ground_item)) {
        const auto* item = static_cast<obj_ground_item*>(inst);
        items.push_back({item->x, item->y, item->item_data[0].real(), item->item_data[1].real(),
                         item->item_data[2].real()});
    }
    EXPECT_EQ(items, (std::vector<std::vector<double>>{{70, 90, 80, 2, 100}, {140, 30, 5, 1, 87.5}}));
    EXPECT_EQ(cell_at(2, 2)[od::record_index], engine::Value(-1));
    EXPECT_EQ(cell_at(2, 2)[od::item_tags], engine::Value(""));
}

TEST_F(WorldTest, AFlatDetailIsATileAndNoInstance) {
    build_test_world(grass_map(4, 4));
    view_at(0, 0);
    world_test::place_detail(3, 2, grass_details);
    scr_draw_map(1);
    EXPECT_EQ(engine::runtime().count(kinds::obj_detail_parent), 0);
    // For a flat detail this field holds the handle of the tile laid for it, which is the only
    // link from the record to the tile.
    const int tile = cell_at(3, 2)[od::current_sprite].whole();
    ASSERT_TRUE(engine::tile_exists(tile));
    EXPECT_EQ(engine::tile_x(tile), 96);
    EXPECT_EQ(engine::tile_y(tile), 64);
    EXPECT_EQ(engine::tile_depth(tile), -2);
    // Listed with its terrain cell's tiles, so the cull takes it with them.
    const engine::Value& list = globals().tile_grid.get(1, 1);
    // A plain grass cell has 13 tiles of its own at indexes 0 to 12, so the detail comes
    // fourteenth. Two resource cells fit in a terrain cell each way, which puts (3, 2) in (1, 1).
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[13].whole(), tile);
}

TEST_F(WorldTest, AStoredTileHandleMeansNothingAfterALoad) {
    build_test_world(grass_map(4, 4));
    view_at(0, 0);
    world_test::place_detail(3, 2, grass_details);
    // A handle written by an earlier run that happens to name one of this run's tiles.
    const int someone_elses = engine::tile_add(spr::fill_grass, 0, 0, 32, 32, 500, 500, 3);
    cell_at(3, 2)[od::current_sprite] = someone_elses;
    // Has to run before the build. The stale number names an existing tile at (500, 500), and
    // nothing in the record tells it apart from the detail's own handle.
    scr_forget_tile_handles(globals().resource_grid);
    scr_draw_map(1);
    const int tile = cell_at(3, 2)[od::current_sprite].whole();
    EXPECT_NE(tile, someone_elses);
    EXPECT_EQ(engine::tile_x(tile), 96);
    EXPECT_EQ(engine::runtime().count(kinds::obj_detail_static), 0);
}

// ---- drawing order against the character ----

// Bones lie in their own cell; the character stands with its feet a little north or south of the
// cell's top edge, its figure over the bones' columns.
struct DetailOrderCase {
    const char* name;
    double player_y;  // the bones' cell starts at y 192
};
void PrintTo(const DetailOrderCase& c, std::ostream* os) { *os << c.name; }

class DetailOrder : public WorldTest, public ::testing::WithParamInterface<DetailOrderCase> {};

// Feet at 188 are the hard case: the character's depth of -188 lies behind -192, the depth of
// something sorted by the cell's top edge, so plain sorting by y would draw the bones over the
// figure.
TEST_P(DetailOrder, BonesNeverCoverTheCharacter) {
    build_test_world(grass_map(10, 6));
    attach_platform();
    view_at(0, 0);
    // At 32 px a cell, the bones have x 320 to 351 and y 192 to 223.
    world_test::place_detail(10, 6, bones);
    const double px = 328, py = GetParam().player_y;
    engine::runtime().create<test_player>(px, py)->depth = -py;
    scr_draw_map(1);
    frames(2);
    const engine::Pixels shot = engine::screen_read_pixels();
    // The figure's body: a filled rectangle from 7 px left to 7 px right of it, 22 px up to its feet.
    int covered = 0;
    // Stays a little inside the outline: 11 columns by 20 rows, 220 pixels that all have to show
    // the figure's colour. With feet at 212 these are rows 192 to 211, right inside the bones'
    // cell.
    for (int y = static_cast<int>(py) - 20; y < static_cast<int>(py); ++y)
        for (int x = static_cast<int>(px) - 5; x <= static_cast<int>(px) + 5; ++x)
            covered += engine::make_color_rgb(shot.red(x, y), shot.green(x, y), shot.blue(x, y)) != 0x2050C0;
    EXPECT_EQ(covered, 0);
    int bone = 0;  // the bones are there all the same, in their cell
    // Counts light pixels as bone. Without this, a build that drew no bones at all would satisfy
    // the check above.
    for (int y = 192; y < 224; ++y)
        for (int x = 320; x < 352; ++x) bone += shot.red(x, y) > 200 && shot.green(x, y) > 200 && shot.blue(x, y) > 170;
    EXPECT_GT(bone, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, DetailOrder,
    ::testing::Values(DetailOrderCase{"character_just_north_of_the_cell", 188},
                      DetailOrderCase{"character_with_its_feet_in_the_cell", 212}),
    [](const ::testing::TestParamInfo<DetailOrderCase>& p) { return std::string(p.param.name); });

// ---- the cursor's reach ----

struct ReachCase {
    double cursor_x, cursor_y;  // world px
    // Both in px. The distance has to be strictly less than range; block is the step of the grid
    // to which the cursor is rounded.
    double range, block;
    int within;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.cursor_x << ", " << c.cursor_y << " in " << c.range; }

class CursorReach : public WorldTest, public ::testing::WithParamInterface<ReachCase> {};

// The stand-in character at (320, 200) wears a tree's image, whose origin lies 92 px down: its
// middle is (320, 154).
TEST_P(CursorReach, MeasuresFromTheCharactersMiddleToTheCursorOnTheBlockGrid) {
    const ReachCase& c = GetParam();
    build_test_world(grass_map(10, 6));
    view_at(0, 0);
    engine::set_world_layer(0, 0, world_test::frame_width, world_test::frame_height);
    engine::runtime().create<test_player>(320, 200)->sprite_index = spr::tree_dead;
    // Touches are fed in GUI px while the cases are in world px. With the view at the origin, this
    // scale is the whole difference between them.
    const double to_gui = static_cast<double>(engine::gui_width()) / world_test::frame_width;
    engine::input_feed::touch_move(0, c.cursor_x * to_gui, c.cursor_y * to_gui);
    engine::input_step();
    EXPECT_EQ(scr_tile_within_range(c.range, c.block), c.within);
    // The cleared input is followed by a step of its own, so that the touch does not carry over
    // into the next case.
    engine::input_feed::reset();
    engine::input_step();
}

// Each axis rounds to the nearest multiple of the block. 369 / 32 = 11.53 goes to 12, so x 384, 64
// px from the middle; 366 / 32 = 11.44 goes to 11, so 352. In the fourth row 210 goes to 224,
// which is exactly 70 below 154.
INSTANTIATE_TEST_SUITE_P(Cursors, CursorReach,
                         ::testing::Values(ReachCase{330, 150, 50, 32, 1},   // to (320, 160)
                                           ReachCase{369, 154, 50, 32, 0},   // 49 px off, but its block is 64
                                           ReachCase{366, 154, 50, 32, 1},   // its block is 32 px off
                                           ReachCase{320, 210, 70, 32, 0},   // exactly the range: outside
                                           ReachCase{320, 210, 70.5, 32, 1},
                                           ReachCase{330, 150, 50, 0, 0}));  // no block grid

// With a range this large on a map 256 px wide, distance can't be the reason for the 0.
TEST_F(WorldTest, WithoutACharacterNoCursorIsWithinReach) {
    build_test_world(grass_map(4, 4));
    EXPECT_EQ(scr_tile_within_range(1000, 32), 0);
}

// ---- handing back out of view ----

struct FreeCase {
    const char* name;
    int cell_kind;  // which template
    int number;
    // The class passed to scr_free_resouces, which handles one class per call.
    int free_class;
    // Applied to the live instance once it exists; left empty when the thing stays as its template
    // made it.
    std::function<void(MapThing&)> change;
    // True if the instance has to survive the free.
    bool spared;
};
void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }

class HandBack : public WorldTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(HandBack, SparesOnlyWhatMustGoOnWorking) {
    const FreeCase& c = GetParam();
    build_test_world(grass_map(24, 4));
    view_at(0, 0);  // the widened view ends at 832 px; the thing stands at 1440
    const int x = 45, y = 3;
    switch (c.cell_kind) {
        case data::kind_resource: world_test::place_resource(x, y, c.number); break;
        case data::kind_object: world_test::place_object(x, y, c.number); break;
        case data::kind_creature: world_test::place_creature(x, y, c.number); break;
        default: world_test::place_detail(x, y, c.number); break;
    }
    scr_add_resource(x, y);
    MapThing* thing = thing_of(x, y);
    ASSERT_NE(thing, nullptr);
    // Calling an empty std::function throws, so rows given nullptr skip the change.
    if (c.change) c.change(*thing);
    // Moves the thing off its corner, so that the record shows whether the place came from the
    // instance: 1440 + 3 = 1443.
    thing->x += 3;
    // The free may destroy the instance and leave the pointer dangling, so its id is taken first
    // and the runtime is asked about that.
    const engine::InstanceId id = thing->id();
    scr_free_resouces(c.free_class);
    EXPECT_EQ(engine::runtime().exists(id), c.spared);
    if (c.spared) return;
    // Written back with its place and without a live instance.
    EXPECT_EQ(cell_at(x, y)[od::live_instance], engine::Value(engine::noone));
    EXPECT_EQ(cell_at(x, y)[od::cell_pos_x], engine::Value(32.0 * x + 3));
}

// Writes to the instance's own data and not through the grid, so the free has to judge by what the
// living thing holds.
void set_field(MapThing& thing, int field, double value) { thing.object_data[field] = value; }

// Unfinished business decides: regrowing, growing, a target, death or a fade each keep a thing
// alive. The beacon stays with no change at all, unlike the campfire. The last row is a tree that
// would go if its own class were freed, which shows that a call leaves other classes alone.
INSTANTIATE_TEST_SUITE_P(
    Things, HandBack,
    ::testing::Values(
        FreeCase{"standing_tree", data::kind_resource, dying_tree, data::free_resources, nullptr, false},
        FreeCase{"regrowing_tree", data::kind_resource, dying_tree, data::free_resources,
                 [](MapThing& thing) { set_field(thing, od::cell_state, data::resource_depleted); }, true},
        FreeCase{"growing_crop", data::kind_resource, tomato, data::free_resources, nullptr, true},
        FreeCase{"ripe_crop", data::kind_resource, tomato, data::free_resources,
                 [](MapThing& thing) { set_field(thing, od::cell_state, data::resource_grown); }, false},
        FreeCase{"beacon", data::kind_object, data::object_record::beacon, data::free_objects, nullptr, true},
        FreeCase{"campfire", data::kind_object, data::object_record::campfire, data::free_objects, nullptr, false},
        FreeCase{"idle_creature", data::kind_creature, rabbit, data::free_creatures, nullptr, false},
        FreeCase{"creature_with_a_target", data::kind_creature, rabbit, data::free_creatures,
                 [](MapThing& thing) {
                     // A target spares the creature only while its id names a living instance, so
                     // a character is created for it here; the next row uses an id that names
                     // none.
                     set_field(thing, od::current_target, engine::runtime().create<test_player>(10, 10)->id());
                 },
                 true},
        FreeCase{"creature_whose_target_is_gone", data::kind_creature, rabbit, data::free_creatures,
                 [](MapThing& thing) { set_field(thing, od::current_target, 100000); }, false},
        FreeCase{"dead_creature", data::kind_creature, rabbit, data::free_creatures,
                 [](MapThing& thing) { set_field(thing, od::activity, data::activity_dead); }, true},
        FreeCase{"fading_creature", data::kind_creature, rabbit, data::free_creatures,
                 [](MapThing& thing) { set_field(thing, od::fade_mode, data::spawn_fade_out); }, true},
        FreeCase{"detail", data::kind_detail, bones, data::free_details, nullptr, false},
        FreeCase{"tree_of_another_class", data::kind_resource, dying_tree, data::free_objects, nullptr, true}),
    [](const ::testing::TestParamInfo<FreeCase>& p) { return std::string(p.param.name); });

TEST_F(WorldTest, ThingsInsideTheWidenedViewStay) {
    build_test_world(grass_map(24, 4));
    view_at(0, 0);
    world_test::place_resource(2 * 12, 1, dying_tree);  // 768 px: inside 640 + 192
    scr_add_resource(24, 1);
    // At 768 px the tree is already 128 px past the view's own edge at 640, so only the 192 px of
    // widening keep it.
    scr_free_resouces(data::free_resources);
    EXPECT_EQ(engine::runtime().count(kinds::tree_object), 1);
}

TEST_F(WorldTest, AGroundItemIsWrittenIntoTheGridOnlyOnce) {
    build_test_world(grass_map(24, 4));
    view_at(0, 0);
    // Lands in cell (43, 2), since 1400 / 32 = 43.75 and 70 / 32 = 2.19 are both rounded down.
    add_ground_item(1400, 70, 80, 3, 100, 0);
    obj_ground_item* written = add_ground_item(1500, 70, 5, 1, 100, 0);
    // Marks the item as already in the grid. The free then destroys the instance without writing,
    // and cell (46, 2) keeps its 0.
    written->saved = 1;
    scr_free_resouces(data::free_ground_items);
    EXPECT_EQ(engine::runtime().count(kinds::obj_ground_item), 0);
    // The cell turns into a bundle record, in the same tag form that scr_add_resource reads back
    // into ground items.
    EXPECT_EQ(cell_at(43, 2), (engine::Value(engine::Row{1.0, 5.0, -4.0,
                                                         "[x]1400[/x][y]70[/y][i]80[/i][n]3[/n][d]100[/d]"})));
    EXPECT_EQ(cell_at(46, 2), engine::Value(0.0));
}

TEST_F(WorldTest, WallPiecesOutOfViewGoAndTheirCaveCellIsBuiltAgainLater) {
    build_test_world({"gggggggggggggggggccc", "gggggggggggggggggccc"});
    // Columns 17 to 19 are the cave. The view now runs from 700 to 1340 px and takes them in, as
    // column 18 starts at 1152.
    view_at(700, 0);
    scr_draw_map(1);
    ASSERT_EQ(globals().drawn_grid.get(18, 0), 1);
    view_at(0, 0);
    scr_free_resouces(data::free_walls);
    EXPECT_EQ(engine::runtime().count(kinds::wall_piece_parent), 0);
    // Taking the pieces has to clear the built mark too. A build skips marked cells, so a mark
    // left at 1 would keep the cave without its walls on the way back.
    EXPECT_EQ(globals().drawn_grid.get(18, 0), 0);
    view_at(700, 0);
    scr_draw_map(1);
    EXPECT_EQ(globals().drawn_grid.get(18, 0), 1);
}

TEST_F(WorldTest, ClearingTheTilesLeavesNoneOfTheMapBehind) {
    // Shore grass and tall grass corners, flat details: the depths below the fills.
    build_test_world({"ghhg", "gttg", "gggg", "gggg"});
    view_at(0, 0);
    world_test::place_detail(1, 5, grass_details);
    world_test::place_detail(6, 7, grass_details);
    scr_draw_map(1);
    // Makes sure there was something to clear, or the 0 below would prove nothing.
    ASSERT_GT(engine::tile_count(), 0);
    scr_clear_tiles();
    EXPECT_EQ(engine::tile_count(), 0);
}

// ---- the save copy ----

TEST_F(WorldTest, TheSaveCopyNamesNoInstanceWhileTheLiveGridKeepsThem) {
    build_test_world(grass_map(4, 4));
    view_at(0, 0);
    world_test::place_resource(1, 1, dying_tree);
    world_test::place_creature(5, 1, rabbit);
    scr_draw_map(1);
    MapThing* tree = thing_of(1, 1);
    ASSERT_NE(tree, nullptr);
    // Changed in the instance alone, so the save copy has to fetch it from there without the tree
    // being handed back first.
    tree->object_data[od::resource_hp] = 2;
    // 200 / 32 = 6.25 puts the item in cell (6, 6), which only the copy may fill.
    add_ground_item(200, 200, 80, 1, 100, 0);

    const engine::Grid<engine::Value> saved = scr_resource_grid_for_save();
    EXPECT_EQ(saved.get(1, 1)[od::live_instance], engine::Value(engine::noone));
    EXPECT_EQ(saved.get(1, 1)[od::resource_hp], engine::Value(2));
    EXPECT_EQ(saved.get(5, 1)[od::live_instance], engine::Value(engine::noone));
    EXPECT_EQ(saved.get(6, 6)[od::item_tags], engine::Value("[x]200[/x][y]200[/y][i]80[/i][n]1[/n][d]100[/d]"));
    // Play goes on untouched: the cells still name their things, the item is still to be written.
    EXPECT_EQ(cell_at(1, 1)[od::live_instance], engine::Value(tree->id()));
    EXPECT_EQ(cell_at(6, 6), engine::Value(0.0));
    EXPECT_EQ(static_cast<obj_ground_item*>(engine::runtime().first(kinds::obj_ground_item))->saved, 0);

    // Building the map again after the save doubles nothing.
    globals().drawn_grid.fill(0);
    // Had the save blanked live_instance in the live grid as well, this build would find no living
    // tree in (1, 1) and make a second one.
    scr_draw_map(1);
    EXPECT_EQ(engine::runtime().count(kinds::tree_object), 1);
    EXPECT_EQ(engine::runtime().count(kinds::obj_enemy_structure), 1);
    EXPECT_EQ(engine::runtime().count(kinds::obj_ground_item), 1);
}

// ---- the cull, and a long walk past a dungeon mouth ----

TEST_F(WorldTest, TheCullTakesTilesOfBuiltCellsOutOfRange) {
    build_test_world(grass_map(24, 4));
    view_at(0, 0);
    scr_draw_map(1);  // columns 0 to 13
    const int tiles = engine::tile_count();
    view_at(900, 0);  // the widened view starts at 708 px: columns 0 to 11 go
    globals().drawn_list.push_back("13_0");  // a repeated entry
    globals().drawn_list.push_back("nonsense");
    scr_cull_tiles();
    const Globals& g = globals();
    // Column 11 spans 704 to 767 and so reaches past 708, yet it goes: its left edge decides.
    // Column 12 starts at 768 and stays.
    EXPECT_EQ(g.drawn_grid.get(11, 0), 0);
    EXPECT_EQ(g.tile_grid.get(11, 0), engine::Value(0.0));
    EXPECT_EQ(g.drawn_grid.get(12, 0), 1);
    // 12 columns by 4 rows with 13 tiles each, 624 in all.
    EXPECT_EQ(engine::tile_count(), tiles - 12 * 4 * 13);
    // Columns 12 and 13 in 4 rows. The count of 8 also shows that the repeated 13_0 is down to one
    // entry and the malformed one is gone.
    EXPECT_EQ(g.drawn_list.size(), 2u * 4u);
}

TEST_F(WorldTest, WalkingPastADungeonMouthKeepsTheBuiltWorldBounded) {
    build_test_world({
        "gggggggggggggggggggggggggggggg",
        "gggggggggggggggggggggggggggggg",
        "ggggggggggggggmmmmgggggggggggg",
        "ggggggggggggggmmmmgggggggggggg",
        "ggggggggggggggmmmmgggggggggggg",
        "ggggggggggggggmmmmgggggggggggg",
        "gggggggggggggggggggggggggggggg",
        "gggggggggggggggggggggggggggggg",
    });
    world_test::place_object(30, 9, data::object_record::dungeon_mouth);  // lower-left of cell (15, 4)
    world_test::place_resource(12, 4, dying_tree);
    globals().terrain_grid.set(15, 3, terrain_ground);  // the cell above a mouth is cut free
    engine::Runtime& rt = engine::runtime();
    auto* player = rt.create<test_player>(320, 192);
    view_at(0, 0);
    scr_draw_map(1);

    // The game loop's streaming: build after 16 px of movement, free one class on the frame after,
    // cull every 3 frames.
    constexpr int step_px = 8, sweep_px = 1280, cycle = 2 * sweep_px / step_px, total = 10000;
    // Where the character stood at the last build; movement is measured from here and not from the
    // previous frame.
    double store_x = player->x;
    bool free_next = false;
    int clear_type = 0;
    struct Extent {
        int tiles = 0, pieces = 0, cells = 0, trees = 0;
    };
    // Peaks over one lap each. Lap 0 is not used, as it still holds what the full build before the
    // loop made.
    Extent second, last;
    for (int frame = 0; frame < total; ++frame) {
        const int phase = frame % cycle;
        // A lap has 320 frames: 160 to the right up to x 1280, which is the map's 1920 px less the
        // 640 px view, then 160 back.
        const double view_x = phase < cycle / 2 ? phase * step_px : (cycle - phase) * step_px;
        view_at(view_x, 0);
        player->x = view_x + 320;
        // The build in this loop takes its margin from the heading, so the heading has to turn
        // with the walk for cells to be ready ahead of the view.
        player->set_direction(phase < cycle / 2 ? 0 : 180);
        // At 8 px a frame the strict > 16 is first met at 24 px, so on a straight run a build
        // comes every third frame and a free on the frame after it. The six classes then come
        // round every 18 frames.
        if (free_next) {
            scr_free_resouces(clear_type);
            clear_type = (clear_type + 1) % 6;
            free_next = false;
        } else if (std::abs(player->x - store_x) > 16) {
            scr_draw_map(0);
            store_x = player->x;
            free_next = true;
        }
        if (frame % 3 == 0) scr_cull_tiles();
        rt.run_frame();
        // 10000 / 320 gives 31 whole laps, so lap 30 is the last complete one; the 80 frames after
        // it are not measured.
        Extent* extent = frame / cycle == 1 ? &second : frame / cycle == total / cycle - 1 ? &last : nullptr;
        if (!extent) continue;
        extent->tiles = std::max(extent->tiles, engine::tile_count());
        extent->pieces = std::max(extent->pieces, rt.count(kinds::wall_piece_parent));
        extent->cells = std::max(extent->cells, static_cast<int>(globals().drawn_list.size()));
        extent->trees = std::max(extent->trees, rt.count(kinds::tree_object));
    }
    // Wall pieces have to appear in the first place, or the comparison of pieces below would hold
    // with 0 on both sides.
    EXPECT_GT(second.pieces, 0);
    // Leftovers add up: with 29 laps from the second to the last, even one tile kept per lap would
    // lift the later peak above the earlier one.
    EXPECT_LE(last.tiles, second.tiles);
    EXPECT_LE(last.pieces, second.pieces);
    EXPECT_LE(last.cells, second.cells);
    // The tree is handed back and brought to life again lap after lap; 0 would mean that its
    // record was lost, 2 that it was doubled.
    EXPECT_EQ(last.trees, 1);
}

}  // namespace
