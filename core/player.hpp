#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/motion_planning.hpp"

// The character in the world. One instance, made on entering the world at the saved position
// (scr_add_game_essentials) and destroyed with the world. It turns the movement keys into motion
// (the touch joystick presses the same keys), sinks into water and tall growth, counts the seconds
// alive, on land and in water, and copies its position into player_array. Its animation and
// drawing live in core/player_animation.cpp.
class obj_player : public engine::Instance {
    ENGINE_KIND(obj_player, engine::Instance, kinds::obj_player)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    int type = 0;  // targeting class "other"
    engine::Path path;  // scratch path of the water-grid test

    // Movement and run keys as read in the first phase; they keep their values during scenes.
    int Key_up = 0, Key_down = 0, Key_left = 0, Key_right = 0;
    int Key_shift = 0;
    int round_dir = 0;    // facing code (scr_round_dir)
    double prev_dir = 0;  // the direction at the last facing update
    int step_count = 0;   // frames since the last statistics second
    double grass_depth = 0;  // px of the body's bottom hidden by tall growth, 0..15
    double water_depth = 0;  // px hidden by water, 0..20
    double max_depth = 12;   // what the sinking tends to on the terrain underfoot
    // The sub-pixel part of the motion that the last rounding to whole pixels left over.
    double carry_x = 0, carry_y = 0;
    // The last rectangle the action search probed in front of the player.
    double xx1 = 0, yy1 = 0, xx2 = 0, yy2 = 0;

    // ---- animation (core/player_animation.cpp) ----
    int active_state = 0;  // anim_state
    int frames = 0;        // frames per facing of the state; its rows hold frames + 1 cells
    // Counter over the four facing blocks laid end to end: block b covers frames*b .. frames*(b+1).
    double a_image_index = 0;
    double a_image_speed = 0;  // negative during the back-swing
    int reverse_frame = 0;     // 1 while the back-swing runs; action code sets it to release a pose
    double frame_num = 0;      // where the running play stops
    int ppd_row = 0, ppd_offset = 0;  // row in the state's band and column of the cell shown
    int sprite_cell_x = 0, sprite_cell_y = 0;  // that cell's top-left in the body sheet (px)
    double x_offset = 30, y_offset = 60;      // a cell's top-left is drawn at (x - 30, y - 60)

    // Whether the player moves this frame (speed above 0).
    bool moving() const { return speed() > 0; }
};

// The facing codes; creatures, arrows, bombs and the pet use the same.
constexpr int facing_right = 0;
constexpr int facing_up = 2;
constexpr int facing_left = 4;
constexpr int facing_down = 6;

// A direction in degrees (0 east, counterclockwise) snapped to a facing; diagonals face left or
// right.
int scr_round_dir(double degrees);

// The surroundings test, run as the player at (x, y): sinking into water and tall growth, and the
// lava's contact damage.
void scr_detect_environment(obj_player& player, double x, double y);

// The hit box of the main-hand swing: made at the scene's origin when an item goes into the main
// hand and when the player is revived, ended when the main-hand item breaks; never moved. While the
// character acts it strikes each creature it overlaps once per swing (damage_list), when the
// ammunition check lets it.
class obj_player_main_hand : public engine::Instance {
    ENGINE_KIND(obj_player_main_hand, engine::Instance, kinds::obj_player_main_hand)
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};

// The instance as the character, or null: also for a stand-in of another class that a test registers
// under the player's number.
obj_player* as_player(engine::Instance* instance);
const obj_player* as_player(const engine::Instance* instance);

// Registers the character's kinds, so that world entry can make the player by its number.
void register_player_kinds();

// The collision box of the character's feet, made once per process.
int player_mask_sprite();
