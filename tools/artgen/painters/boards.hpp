#pragma once

#include <cstdint>
#include <string>

#include "tools/artgen/canvas.hpp"
#include "tools/artgen/palette.hpp"

// The wooden boards of the interface's panels and windows: planks framing dark insets, so white
// texts over black read on them. Coordinates are art pixels (a half-size canvas), lit from the top
// left.
namespace artgen::boards {

inline constexpr Color inset_dark = Color::hex(0x17121c);
inline constexpr Color inset_mid = Color::hex(0x221a28);
inline constexpr Color heading_cream = Color::hex(0xf6ead0);
inline constexpr Color heading_shadow = Color::hex(0x20140c);

// Clears the pixels outside corners rounded by `radius`.
void round_corners(Canvas& c, int radius);
// Planks with grain in the wood ramp over the rectangle.
void planks(Canvas& c, int ox, int oy, int w, int h, int plank_h, std::uint32_t seed);
// A darker inset, sunk: its top and left rows in shadow, its bottom and right rows catching light.
void inset(Canvas& c, int x, int y, int w, int h, Color fill = inset_mid);
// A wooden board: a frame `border` px wide around a dark inset, rounded corners, lit top left.
void framed_board(Canvas& c, int border, std::uint32_t seed);
// A heading in cream over a dark drop, hard-edged so it doubles into clean pixel letters.
void heading(Canvas& c, int cx, int top, const std::string& text, int size = 8);

}  // namespace artgen::boards
