#pragma once

namespace spr {

// ---- feedback texts, screen effects and the loading screen (1700-1799) ----
// A speech bubble's corners, one frame per corner (top left, top right, bottom left, bottom
// right), each drawn with its origin on that corner of the text block.
constexpr int spch_corner = 1700;
// The bubble's tail; its origin is the tip, which points down at the speaker.
constexpr int spch_left_flick = 1701;
// The item bubble: a rounded frame for an icon, with a tail; origin top left.
constexpr int action_bubble = 1702;
// Power bars: frame 0 the frame (clear inside), frame 1 the fill; origin top left.
constexpr int power_bar = 1703;
constexpr int power_bar_crafting = 1704;
// The loading screen's sky, tiled every 256 px.
constexpr int sky_purple = 1705;

}  // namespace spr
