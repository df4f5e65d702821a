#pragma once

// Input devices as the game reads them, refreshed in the first step of every frame.
//
// Keys by code (keys.hpp). A key is held while the player holds it, or the program has pressed it
// (key_press, until key_release), or a touch holds its virtual key; releasing one of these never
// cancels the others. Pressed and released are this frame's changes of that held state (a tap
// between two frames counts as both); the program's presses and releases show in the next frame's
// input step.
//
// Touches 0..4; the mouse is touch 0. Positions are in window pixels, in interface pixels
// (800 x 480 stretched over the window) or in the world (through the view).
//
//   if (engine::key_held(globals().game_data[gd::key_move_up].whole())) ...
//   if (engine::touch_pressed(0)) tap(engine::touch_gui_x(0), engine::touch_gui_y(0));
//   int action_key = engine::virtual_key_add(660, 305, 80, 80, engine::vk::control);

#include <string>

namespace engine {

bool key_held(int code);
bool key_pressed(int code);
bool key_released(int code);
bool key_any_held();
bool key_any_pressed();
// The code of the last key the player pressed (0 before any); the game may overwrite it.
int last_key();
void set_last_key(int code);
// The program holds a key until it releases it.
void key_press(int code);
void key_release(int code);
// Releases every key the program holds.
void key_release_all();

constexpr int max_touches = 5;
bool touch_held(int touch);
bool touch_pressed(int touch);
bool touch_released(int touch);
double touch_x(int touch);  // window pixels
double touch_y(int touch);
double touch_gui_x(int touch);  // interface pixels
double touch_gui_y(int touch);
double touch_world_x(int touch);  // world pixels through the current view
double touch_world_y(int touch);

// Wheel steps this frame: positive away from the player (up), negative toward.
int mouse_wheel();

// While a touch lies inside the interface rectangle (edges included), the key is held. Returns a
// handle (from 1 upward, never reused).
int virtual_key_add(double x, double y, double width, double height, int code);
void virtual_key_delete(int handle);
bool virtual_key_exists(int handle);
void virtual_key_delete_all();

// Text typed this frame, and the running text of everything typed (at most 1024 bytes, oldest cut
// first); the game may overwrite the running text.
const std::string& typed_text();
const std::string& keyboard_string();
void set_keyboard_string(std::string text);

bool window_has_focus();
// Whether a physical keyboard is there: on a desktop always, elsewhere once the platform reports
// one or a key has come from one.
bool keyboard_present();
// True while the system has put the game in the background (the window minimised or hidden).
bool os_paused();

// The frame's input step: the platform's events and the fed input below become this frame's state.
// The frame runs it first thing; tests run it to step input by one frame.
void input_step();

// Input as if it came from the devices; applied at the next input step in the order given. For the
// harness and tests. Touch positions are interface pixels.
namespace input_feed {
void key_down(int code);
void key_up(int code);
void touch_down(int touch, double gui_x, double gui_y);
void touch_move(int touch, double gui_x, double gui_y);
void touch_up(int touch);
void wheel(int steps);
void text(const std::string& typed);
void focus(bool has_focus);
void paused(bool is_paused);
// The platform's report that a physical keyboard is (or is no longer) attached; a key pressed
// later counts as one again.
void keyboard(bool present);
// The window's close button.
void close_window();
// The renderer's report that it lost its render targets, or (device) every texture it had.
void renderer_reset(bool device);
// Forgets every key, touch, virtual key and queued event (a fresh run).
void reset();
}  // namespace input_feed

}  // namespace engine
