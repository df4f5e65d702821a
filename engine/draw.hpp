#pragma once

// Drawing on the current layer: the world (through the view) in draw handlers, the 800 x 480
// interface in interface handlers, or a render target between target_set and target_reset.
// Coordinates are that layer's pixels; angles are degrees counterclockwise on screen.
//
//   engine::set_color(engine::c_red);
//   engine::set_alpha(0.6);
//   engine::draw_round_rectangle(10, 10, 110, 30, false);
//   engine::set_alpha(1);
//   engine::draw_sprite_ext(spr_icon, 0, x, y, 0.8, 0.8, 0, engine::c_white, 1);
//
// Colours are numbers as the game writes them: blue in the high byte, red in the low one
// (255 red, 65280 green, 16711680 blue). The colour, alpha and blend mode set here stay until
// changed; the text functions (text.hpp) use them too.

#include <cstdint>
#include <span>

namespace engine {

using Color = int;

constexpr Color c_black = 0x000000;
constexpr Color c_white = 0xFFFFFF;
constexpr Color c_red = 0x0000FF;
constexpr Color c_green = 0x008000;
constexpr Color c_lime = 0x00FF00;
constexpr Color c_blue = 0xFF0000;
constexpr Color c_yellow = 0x00FFFF;
constexpr Color c_aqua = 0xFFFF00;
constexpr Color c_fuchsia = 0xFF00FF;
constexpr Color c_gray = 0x808080;
constexpr Color c_dkgray = 0x404040;
constexpr Color c_ltgray = 0xC0C0C0;
constexpr Color c_orange = 0x40A0FF;
constexpr Color c_maroon = 0x000080;

constexpr Color make_color_rgb(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr int color_red(Color c) { return c & 0xFF; }
constexpr int color_green(Color c) { return (c >> 8) & 0xFF; }
constexpr int color_blue(Color c) { return (c >> 16) & 0xFF; }
// Channel-wise mix: weight 0 gives a, 1 gives b; channels round to the nearest whole number.
Color merge_color(Color a, Color b, double weight);

// normal: source over destination; additive: source x alpha added to destination;
// multiply: destination x source (an opaque white source leaves the destination unchanged).
enum class BlendMode { normal, additive, multiply };

void set_color(Color c);
Color get_color();
// Opacity 0..1 of everything drawn after it.
void set_alpha(double a);
double get_alpha();
void set_blend_mode(BlendMode mode);
BlendMode get_blend_mode();

// ---- sprites (ids of engine::sprites()) ----
// The frame is floored and wraps around the sprite's frame count. Without _ext the sprite is drawn
// untinted at the current alpha; the _ext forms take their own tint and alpha.
void draw_sprite(int sprite, double frame, double x, double y);
// Scaled about the sprite's origin (negative scales mirror) and rotated about it.
void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     Color blend, double alpha);
// The rectangle (left, top, width, height) of a frame, its top-left corner at (x, y); the origin is
// ignored.
void draw_sprite_part(int sprite, double frame, int left, int top, int width, int height, double x, double y);
void draw_sprite_part_ext(int sprite, double frame, int left, int top, int width, int height, double x, double y,
                          double xscale, double yscale, Color blend, double alpha);
// The frame stretched over the rectangle (x, y, width, height); the origin is ignored.
void draw_sprite_stretched(int sprite, double frame, double x, double y, double width, double height);
void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double width, double height,
                               Color blend, double alpha);
// Fills the rectangle (left, top)..(right, bottom) with copies of the frame laid on a grid through
// (x, y), where the sprite's origin falls.
void draw_sprite_tiled_area(int sprite, double frame, double x, double y, double left, double top, double right,
                            double bottom);
void draw_sprite_tiled_area_ext(int sprite, double frame, double x, double y, double left, double top,
                                double right, double bottom, Color blend, double alpha);

// ---- primitives, in the current colour, alpha and blend mode ----
void draw_point(double x, double y);
void draw_line(double x1, double y1, double x2, double y2, double width = 1);
// Corners are inclusive pixel positions, as with the game's rectangles.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Corners rounded with the given radius (default: a quarter of the shorter side, at most 8 px).
void draw_round_rectangle(double x1, double y1, double x2, double y2, bool outline, double radius = -1);
void draw_circle(double x, double y, double radius, bool outline);
// A filled disc fading from the centre colour to the edge colour (both at the current alpha).
void draw_circle_gradient(double x, double y, double radius, Color centre, Color edge);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);

// A strip of triangles: every three consecutive vertices make one. Each vertex carries its own
// colour and alpha (times the current alpha).
struct Vertex {
    double x = 0, y = 0;
    Color color = c_white;
    double alpha = 1;
};
void draw_triangle_strip(std::span<const Vertex> vertices);
// The same with the current colour for every vertex.
void draw_triangle_strip(std::span<const double> xy_pairs);

// Fills the whole current destination (the frame or the target set) with a colour, replacing what
// was there, alpha included.
void draw_clear(Color c, double alpha = 1);

}  // namespace engine
