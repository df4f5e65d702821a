#pragma once

// Text in the five fonts of the game (DejaVu Sans at fixed sizes), in the current colour and alpha
// (draw.hpp). "#" and "\n" break lines in every text, and "\#" writes a "#" itself (the name of
// key 186 is "#"); a wrap width breaks lines at spaces so that no line is wider (a single word
// wider than the width stays whole on its own line).
//
//   engine::set_font(engine::Font::medium);
//   engine::set_halign(engine::HAlign::center);
//   engine::set_color(engine::c_black);
//   engine::draw_text_ext(400, 80, "You deal a critical hit#to the wolf", -1, 600);
//   double w = engine::text_width("Inventory");
//
// Rendered lines are cached, so drawing the same HUD strings each frame costs no new rendering.

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"

namespace engine {

enum class Font { default_font, small, tiny, medium, large };

// Pixel sizes of the fonts, chosen to read on the 800 x 480 interface.
constexpr int font_tiny_px = 10;
constexpr int font_small_px = 11;
constexpr int font_default_px = 13;
constexpr int font_medium_px = 15;
constexpr int font_large_px = 22;

// The game's numbered font list: 0 default, 1 large, 2 medium, 3 small, 4 tiny. Other numbers give
// the default font.
Font font_from_number(int number);

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

void set_font(Font f);
Font get_font();
void set_halign(HAlign h);
HAlign get_halign();
void set_valign(VAlign v);
VAlign get_valign();

// Line separation: -1 means the font's own line height.
// Wrap width: -1 (or any value of 0 or less) means no wrapping.
double text_width(std::string_view text);
double text_height(std::string_view text);
double text_width_ext(std::string_view text, double separation, double wrap_width);
double text_height_ext(std::string_view text, double separation, double wrap_width);
// The lines a text breaks into.
std::vector<std::string> text_lines(std::string_view text, double wrap_width, Font f);
double font_line_height(Font f);

void draw_text(double x, double y, std::string_view text);
void draw_text_ext(double x, double y, std::string_view text, double separation, double wrap_width);
// Scaled and rotated about (x, y).
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale, double angle);
void draw_text_ext_transformed(double x, double y, std::string_view text, double separation, double wrap_width,
                               double xscale, double yscale, double angle);
// A vertical gradient from the top colour to the bottom colour over each line, at the given alpha.
void draw_text_gradient(double x, double y, std::string_view text, Color top, Color bottom, double alpha);
void draw_text_gradient_ext(double x, double y, std::string_view text, double separation, double wrap_width,
                            Color top, Color bottom, double alpha);

// Number of rendered lines held by the cache (for tests and benchmarks).
int text_cache_size();

}  // namespace engine
