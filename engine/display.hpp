#pragma once

// The display and the window: sizes, full screen, vertical sync, anti-aliasing, power saving, the
// interface layer's size and the time of the last frame.
//
//   if (engine::display_aa_mask() & 4) level = 4;
//   engine::display_reset(level, /*vsync*/ true);    // false: the level cannot be applied
//   engine::window_set_size(1280, 720);
//   double delta = engine::room_speed * engine::frame_time_us() / 1e6;
//
// Headless runs keep the frame size the harness chose: size and full-screen requests are
// remembered and reported back by window_fullscreen(), but the frame is not resized.

namespace engine {

int display_width();
int display_height();
int window_width();   // the frame in device pixels (at least 1)
int window_height();
// A window keeps its place, pulled back onto its display where it would hang off it; one as large
// as the display sits at the display's corner.
void window_set_size(int width, int height);
// Full screen covers the window's display from its corner.
void window_set_fullscreen(bool fullscreen);
bool window_fullscreen();
// The size last asked for with window_set_size (0 before any), headless runs included.
int window_requested_width();
int window_requested_height();
// Centres a window on its display; nothing in full screen.
void window_center();
// The window's top-left corner on the desktop (0 without a window).
int window_x();
int window_y();

// The anti-aliasing levels the display can apply, as the sum of 2, 4 and 8. The 2D renderer draws
// without multisampling, so this is 0 unless the renderer reports otherwise.
int display_aa_mask();
// Applies an anti-aliasing level (0, or one of the mask) and vertical sync. Returns false, changing
// nothing, for a level the display does not offer; vertical sync that the renderer cannot switch
// is reported by display_vsync().
bool display_reset(int aa_level, bool vsync);
int display_aa_level();
bool display_vsync();

// When enabled the system may blank the screen or sleep while the game runs.
void set_power_saving(bool enabled);
bool power_saving();

// The measured time of the last frame in microseconds (the fixed time in headless runs). A stall
// longer than a quarter second counts as a quarter second, so movement scaled by it never leaps.
double frame_time_us();

// The interface layer, in interface pixels (800 x 480 unless the game changes it).
constexpr int default_gui_width = 800;
constexpr int default_gui_height = 480;
void set_gui_size(int width, int height);
int gui_width();
int gui_height();

}  // namespace engine
