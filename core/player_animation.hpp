#pragma once

#include <array>

class obj_player;

// The character's animation: the state chosen from its action flags and the main-hand item, the
// frame counter run forward and, after an action, back again (the back-swing), the body-sheet cell
// of state, facing and frame, and the drawing of the body and its seven equipment layers with the
// sinking of water and tall growth.

// anim_state; the value shown last is kept in player_array's last_anim_state.
constexpr int anim_walk = 0;
constexpr int anim_slash = 1;
constexpr int anim_shoot = 2;
constexpr int anim_lie = 3;
constexpr int anim_spellcast = 4;
constexpr int anim_thrust = 5;

struct AnimState {
    int state = anim_walk;
    int frames = 8;      // frames per facing; a row holds frames + 1 cells
    double speed = 0.5;  // counter steps per game frame
};

// The state for the flags and the main-hand item type: an action (acting or fishing) by the item,
// else lying, else walking.
AnimState anim_state_for(bool acting_or_fishing, bool lying, int item_type);
// The y of the state's band in the body sheet (four rows up, left, down, right; one row lying).
int anim_band_top(int state);
// The facing's block of the counter, which is also its row in a band: up 0, left 1, down 2, right 3.
int facing_block(int facing);

// Picks the state and sets active_state, frames and a_image_speed. A state other than the one shown
// last, or `restart`, puts the counter at the first frame of the facing's block (0 lying) and ends a
// back-swing. Called by the character each frame and by the action objects and scenes when they
// start or end a pose.
void scr_player_handle_sprite(obj_player& player, bool restart);
// After the movement: an action played forward to its hold point, swung back and ended; walking
// kept inside the facing's block, or standing on its first frame.
void player_animation_step(obj_player& player);
// The last phase: the sheet cell (row, column and pixel position) of the counter.
void player_animation_cell(obj_player& player);
// The body cell and the equipment layers at the character's position on the world layer.
void player_draw(const obj_player& player);

// Equipment slots in the order their layers are drawn over the body: legs, chest, head, neck, off
// hand, feet, main hand.
inline constexpr std::array<int, 7> paperdoll_draw_order{4, 3, 2, 5, 1, 6, 0};

// Where an item image with cells of its own size is anchored (px left of and above the position).
struct CellAnchor {
    int x = 0, y = 0;
};
CellAnchor item_cell_anchor(int cell_width);
