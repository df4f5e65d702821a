// The character's animation: the state by flags and item type, the forward play, the hold and the
// back-swing, the sheet cells, and the drawing of the body and its layers with the sinking.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "core/paperdoll.hpp"
#include "core/player.hpp"
#include "core/player_animation.hpp"
#include "core/records.hpp"
#include "data/item_codes.hpp"
#include "engine/draw.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "tests/media_environment.hpp"
#include "tests/support/player_scene.hpp"

using player_test::PlayerScene;

namespace {

// Tests the animation at three levels: plain lookups from tables of expected values, whole actions
// stepped frame by frame in a player scene, and pixels read back from an offscreen canvas.
// Throughout, the animation counter is the facing's block times the frames per block, plus the
// column, and most expected numbers follow from that. The stepped cases set flags and the active
// item in the globals before they run frames. The drawing cases set the character's fields by hand
// and call the draw directly, so no frame runs in between to overwrite them.
const std::vector<std::string> meadow(6, std::string(8, '.'));

// The first three fields are the inputs, the last three the expected result.
struct StateCase {
    bool acting;
    bool lying;
    int item_type;
    int state;
    int frames;
    double speed;
};

TEST(Animation, TheStateByFlagsAndMainHandItem) {
    using namespace data;
    // With neither flag set the character walks even with a ranged item, so the item type matters
    // only during an action. The slashes share 5 frames but not their speed: 0.4 for weapons, 0.7
    // for the hatchet and for fishing.
    const std::vector<StateCase> cases{
        {false, false, item_type_ranged, anim_walk, 8, 0.5},
        {false, true, item_type_weapon, anim_lie, 5, 0.06},
        {true, true, item_type_ranged, anim_shoot, 12, 0.5},  // an action wins over lying
        {true, false, item_type_weapon, anim_slash, 5, 0.4},
        {true, false, item_type_two_handed, anim_slash, 5, 0.4},
        {true, false, item_type_hatchet, anim_slash, 5, 0.7},
        {true, false, item_type_fishing, anim_slash, 5, 0.7},
        {true, false, item_type_cast_spell, anim_spellcast, 6, 0.7},
        {true, false, item_type_spear, anim_thrust, 6, 0.7},
    };
    for (const StateCase& c : cases) {
        const AnimState s = anim_state_for(c.acting, c.lying, c.item_type);
        EXPECT_EQ(s.state, c.state) << c.item_type;
        EXPECT_EQ(s.frames, c.frames) << c.item_type;
        EXPECT_DOUBLE_EQ(s.speed, c.speed) << c.item_type;
    }
}

TEST(Animation, BandsFacingBlocksAndAnchors) {
    // Bands are 256 px apart, which is four facing rows of 64 px.
    EXPECT_EQ(anim_band_top(anim_spellcast), 0);
    EXPECT_EQ(anim_band_top(anim_thrust), 256);
    EXPECT_EQ(anim_band_top(anim_walk), 512);
    EXPECT_EQ(anim_band_top(anim_slash), 768);
    EXPECT_EQ(anim_band_top(anim_shoot), 1024);
    EXPECT_EQ(anim_band_top(anim_lie), 1280);
    EXPECT_EQ(facing_block(facing_up), 0);
    EXPECT_EQ(facing_block(facing_left), 1);
    EXPECT_EQ(facing_block(facing_down), 2);
    EXPECT_EQ(facing_block(facing_right), 3);
    // A width of 100 is not one of the known cell sizes and falls back to the anchor 0, 0.
    const std::vector<std::pair<int, CellAnchor>> anchors{
        {64, {30, 60}}, {96, {64, 64}}, {128, {64, 92}}, {192, {92, 124}}, {100, {0, 0}}};
    for (const auto& [width, anchor] : anchors) {
        EXPECT_EQ(item_cell_anchor(width).x, anchor.x) << width;
        EXPECT_EQ(item_cell_anchor(width).y, anchor.y) << width;
    }
}

struct CellCase {
    int state;
    int facing;
    double counter;
    int cell_x, cell_y;
};

TEST_F(PlayerScene, TheSheetCellOfStateFacingAndCounter) {
    build(meadow);
    obj_player* p = spawn(100, 100);
    // Walking down at 19.4: block 2 of 8 frames starts at 16, leaving 3.4, so column 3 and row 512
    // + 128. Lying at 4.6 gives column 5, so the counter is rounded, not cut off. Casting at 24
    // gives column 6, one past its six frames, which is a valid cell.
    const std::vector<CellCase> cases{
        {anim_walk, facing_down, 16 + 3.4, 3 * 64, 512 + 2 * 64},
        {anim_walk, facing_up, 0, 0, 512},
        {anim_lie, facing_left, 4.6, 5 * 64, 1280},  // one row whatever the facing
        {anim_shoot, facing_up, 7, 7 * 64, 1024},
        {anim_thrust, facing_left, 6 + 2, 2 * 64, 256 + 64},
        {anim_spellcast, facing_right, 18 + 6, 6 * 64, 3 * 64},
        {anim_slash, facing_right, 14.2, 0, 768 + 3 * 64},  // before the block: column 0
    };
    for (const CellCase& c : cases) {
        p->active_state = c.state;
        // The frame count sets where each block starts, so it is taken from the real lookup. The
        // nested choice picks an item type that leads to the wanted state; for walking and lying
        // the weapon has no influence.
        p->frames = anim_state_for(c.state != anim_walk && c.state != anim_lie, c.state == anim_lie,
                                   c.state == anim_shoot ? data::item_type_ranged
                                   : c.state == anim_thrust ? data::item_type_spear
                                   : c.state == anim_spellcast ? data::item_type_cast_spell
                                                               : data::item_type_weapon)
                        .frames;
        p->round_dir = c.facing;
        p->a_image_index = c.counter;
        player_animation_cell(*p);
        EXPECT_EQ(p->sprite_cell_x, c.cell_x) << c.state << " " << c.counter;
        EXPECT_EQ(p->sprite_cell_y, c.cell_y) << c.state << " " << c.counter;
    }
}

// One frame's animation as the character's main phase runs it.
struct Sample {
    int state;
    double counter;
    int column;
};

// Starts each case with a character that has already run two frames and stands facing right.
class Action : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        build(meadow);
        p = spawn(200, 200);
        frames(2);
    }
    // Samples are taken after each frame, so entry 0 is the state once the first frame has run.
    std::vector<Sample> play(int n) {
        std::vector<Sample> out;
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back({p->active_state, p->a_image_index, p->ppd_offset});
        }
        return out;
    }
    // A reference into the globals, so writing through it changes what the next frame sees.
    engine::Value& flags() { return globals().player_array[pa::action_flags]; }
    obj_player* p = nullptr;
};

TEST_F(Action, AStickSlashPlaysHoldsSwingsBackAndClearsEveryFlag) {
    globals().active_item = data::item_type_weapon;
    // Flags are raised in bulk so that the check at the end can show the finished action clearing
    // them, not merely finding them at 0.
    for (int f = 0; f < af::count; ++f) flags()[static_cast<std::size_t>(f)] = f == af::is_knocked_back ? 0 : 1;
    flags()[af::is_fishing] = 0;
    flags()[af::is_lying] = 0;
    const std::vector<Sample> s = play(40);

    ASSERT_EQ(s.front().state, anim_slash);
    EXPECT_DOUBLE_EQ(s.front().counter, 15);  // facing right: block 3 of 5 frames
    // Forward at 0.4 to the block's end, held there a frame.
    int hold = -1;
    // The hold shows as two samples in a row at exactly 20, and the index is that of the second.
    // From 15 at 0.4 a frame the counter is at 19.8 after 12 steps, and the 13th stops at 20
    // instead of passing it.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i].counter == 20 && s[i - 1].counter == 20) {
            hold = static_cast<int>(i);
            break;
        }
    // Fatal, because -1 cast to an unsigned index would read far outside the samples.
    ASSERT_GT(hold, 0);
    // 0.4 has no exact binary form, so the step is compared with a tolerance; the 0.5 steps back
    // are exact.
    EXPECT_NEAR(s[1].counter - s[0].counter, 0.4, 1e-9);
    EXPECT_EQ(s[static_cast<std::size_t>(hold)].column, 5);
    // Back at 0.5 a frame to the block's start, then walking again.
    EXPECT_DOUBLE_EQ(s[static_cast<std::size_t>(hold) + 1].counter, 19.5);
    int back = -1;
    for (std::size_t i = static_cast<std::size_t>(hold); i < s.size(); ++i)
        if (s[i].state == anim_walk) {
            back = static_cast<int>(i);
            break;
        }
    ASSERT_GT(back, hold);
    // From 20 to 15 at 0.5 takes 10 frames, and the change to walking falls in the very frame that
    // reaches the start.
    EXPECT_EQ(back - hold, 10);
    EXPECT_DOUBLE_EQ(s[static_cast<std::size_t>(back)].counter, 8 * 3);  // the walk block's start
    for (int f = 0; f < af::count; ++f) EXPECT_EQ(flags()[static_cast<std::size_t>(f)].real(), 0) << f;
    EXPECT_EQ(globals().player_array[pa::last_anim_state].real(), anim_walk);
    EXPECT_EQ(s.back().column, 0);
}

TEST_F(Action, ABowDrawHoldsFiveShortUntilReleased) {
    globals().active_item = data::item_type_ranged;
    flags()[af::is_acting] = 1;
    std::vector<Sample> s = play(60);
    EXPECT_EQ(s.back().state, anim_shoot);
    // The block facing right runs from 36 to 48, so the draw rests at 43. It gets there in 14
    // frames at 0.5, and the rest of the 60 show that it stays.
    EXPECT_DOUBLE_EQ(s.back().counter, 12 * 3 + 12 - 5);
    EXPECT_EQ(p->reverse_frame, 0);
    p->reverse_frame = 1;  // the shot
    s = play(30);
    EXPECT_EQ(s.back().state, anim_walk);
    EXPECT_EQ(flags()[af::is_acting].real(), 0);
}

TEST_F(Action, AnActionFacingLeftStartsAtTheLeftBlockAndColumnZero) {
    // The key turns the character and is let go before the action begins, so the slash starts from
    // a standing character facing left.
    hold(gd::key_move_left);
    frames(2);
    release(gd::key_move_left);
    frames(1);
    ASSERT_EQ(p->round_dir, facing_left);
    globals().active_item = data::item_type_weapon;
    flags()[af::is_acting] = 1;
    const std::vector<Sample> s = play(1);
    EXPECT_DOUBLE_EQ(s[0].counter, 5);
    EXPECT_EQ(s[0].column, 0);
    EXPECT_EQ(p->sprite_cell_y, 768 + 64);
}

TEST_F(Action, AStandingCharacterShowsColumnZeroAndAWalkerStaysInItsBlock) {
    EXPECT_EQ(p->sprite_cell_x, 0);
    EXPECT_EQ(p->sprite_cell_y, 512 + 3 * 64);
    hold(gd::key_move_down);
    // 24 frames at 0.5 advance the counter by 12, more than the 8 frames of the block, so it has
    // to wrap within the run.
    std::vector<Sample> s = play(24);
    // The first two samples are not checked; from then on the counter stays in the block facing
    // down, 16 up to but not including 24.
    for (std::size_t i = 2; i < s.size(); ++i) {
        EXPECT_GE(s[i].counter, 16) << i;
        EXPECT_LT(s[i].counter, 24) << i;
    }
    release(gd::key_move_down);
    s = play(2);
    EXPECT_DOUBLE_EQ(s.back().counter, 16);
    EXPECT_EQ(p->sprite_cell_y, 512 + 2 * 64);
}

// ---- drawing ----

engine::Color at(const engine::Pixels& p, int x, int y) {
    return media_test::pixel(p, x, y);
}

// Builds a sheet that is transparent except for a full-height stripe, so the same columns show
// whichever row of cells is drawn. Both column bounds are inclusive: 0 to 31 paints 32 columns.
// The draw colour is shared state and is put back to white for later drawing. The caller receives
// the target's id.
int sheet_layer(engine::Color c, int from_column, int to_column) {
    const int t = engine::target_create(sheet_width_px, sheet_height_px);
    engine::target_set(t);
    engine::draw_clear(engine::c_black, 0);
    engine::set_color(c);
    engine::draw_rectangle(from_column, 0, to_column, sheet_height_px - 1, false);
    engine::set_color(engine::c_white);
    engine::target_reset();
    return t;
}

TEST_F(PlayerScene, InWaterTheBodyAndArmourSinkAndHeldItemsStayWhole) {
    build(meadow);
    obj_player* p = spawn(60, 100);
    Globals& g = globals();
    // The body fills the cell, the chest covers columns 0 to 31 and the held item 48 to 63.
    // Probing columns 40, 10 and 50 therefore reads body, chest and item separately.
    g.player_sprite = sheet_layer(engine::c_white, 0, sheet_width_px - 1);
    g.player_paperdoll[data::slot_chest][paperdoll_worn] = sheet_layer(engine::c_yellow, 0, 31);
    g.player_paperdoll[data::slot_main_hand][paperdoll_worn] = sheet_layer(engine::c_lime, 48, 63);
    // A depth of 12 in a 64 px cell puts the waterline at row 52.
    p->water_depth = 12;
    p->active_state = anim_walk;
    p->frames = 8;
    p->sprite_cell_x = 0;
    p->sprite_cell_y = 512;

    const int canvas = engine::target_create(128, 128);
    engine::target_set(canvas);
    // The canvas is opaque black, so a half-opaque blue reads back as about 128.
    engine::draw_clear(engine::c_black);
    player_draw(*p);
    engine::target_reset();
    const engine::Pixels px = engine::target_read_pixels(canvas);

    // The cell's top-left lands at (30, 40); rows 52..63 of it are under water.
    const int dry_row = 40 + 20, wet_row = 40 + 58;
    EXPECT_EQ(at(px, 30 + 40, dry_row), engine::c_white);
    EXPECT_EQ(at(px, 30 + 10, dry_row), engine::c_yellow);
    EXPECT_EQ(at(px, 30 + 50, dry_row), engine::c_lime);
    // Under water: tinted blue at half opacity (over black here); the hand's item drawn whole.
    const engine::Color body_wet = at(px, 30 + 40, wet_row);
    EXPECT_EQ(engine::color_red(body_wet), 0);
    EXPECT_NEAR(engine::color_blue(body_wet), 128, 2);
    const engine::Color chest_wet = at(px, 30 + 10, wet_row);
    EXPECT_EQ(engine::color_red(chest_wet), 0);
    // Yellow has no blue of its own, so the tinted chest darkens the blue body beneath it.
    EXPECT_LT(engine::color_blue(chest_wet), engine::color_blue(body_wet));
    EXPECT_EQ(at(px, 30 + 50, wet_row), engine::c_lime);
    EXPECT_NE(at(px, 30 + 40, 40 + 51), body_wet);  // the row above the water is plain
    EXPECT_EQ(at(px, 30 + 40, 40 + 51), engine::c_white);
}

TEST_F(PlayerScene, AnAttackImageOf1152PixelsHas192PixelCellsAnchoredAtItsOwnPoint) {
    build(meadow);
    obj_player* p = spawn(200, 200);
    Globals& g = globals();
    g.player_sprite = -4;  // no body: only the item shows
    // Six columns by four facings of 192 px cells.
    const int attack = engine::target_create(1152, 768);
    engine::target_set(attack);
    engine::draw_clear(engine::c_black, 0);
    engine::set_color(engine::c_red);
    // The corners are inclusive, hence the -1: exactly one cell is red, and a wrong column or row
    // would draw nothing.
    engine::draw_rectangle(2 * 192, 3 * 192, 3 * 192 - 1, 4 * 192 - 1, false);  // column 2, facing right
    engine::set_color(engine::c_white);
    engine::target_reset();
    g.player_paperdoll[data::slot_main_hand][paperdoll_attack] = attack;
    p->active_state = anim_slash;
    p->frames = 5;
    p->ppd_offset = 2;
    p->ppd_row = 3;

    const int canvas = engine::target_create(400, 400);
    engine::target_set(canvas);
    engine::draw_clear(engine::c_black);
    player_draw(*p);
    engine::target_reset();
    const engine::Pixels px = engine::target_read_pixels(canvas);
    // The 192 px anchor is 92, 124, so the cell spans 108 to 299 across and 76 to 267 down. Two
    // opposite corners must be red and the pixels just outside black, which catches a shift of a
    // single pixel.
    EXPECT_EQ(at(px, 200 - 92, 200 - 124), engine::c_red);
    EXPECT_EQ(at(px, 200 - 92 + 191, 200 - 124 + 191), engine::c_red);
    EXPECT_EQ(at(px, 200 - 93, 200 - 124), engine::c_black);
    EXPECT_EQ(at(px, 200 - 92 + 192, 200 - 124), engine::c_black);
    EXPECT_EQ(at(px, 200 - 92, 200 - 125), engine::c_black);

    // Without an action the attack pose is not shown.
    p->active_state = anim_walk;
    // Column, row and image are left as they were, so the state alone has to hide the item.
    // Without clearing the canvas the earlier red would still be there.
    engine::target_set(canvas);
    engine::draw_clear(engine::c_black);
    player_draw(*p);
    engine::target_reset();
    EXPECT_EQ(at(engine::target_read_pixels(canvas), 200 - 92, 200 - 124), engine::c_black);
}

}  // namespace
