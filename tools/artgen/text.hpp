#pragma once

#include <string_view>

#include "tools/artgen/canvas.hpp"

// Text in pictures (the contact sheet's labels, words on tutorial pictures), in DejaVu Sans, the only
// font the game ships with. Safe to call from painters on any thread.
namespace artgen {

struct TextStyle {
    int size = 10;        // points
    bool bold = false;
    bool smooth = true;   // false: hard-edged glyphs, for text that is scaled up as pixel art
    Color color = Color(255, 255, 255);
};

enum class Align { left, center, right };

// Width and height in pixels of one line; 0, 0 if the font cannot be opened.
void text_size(std::string_view text, const TextStyle& style, int* w, int* h);
// Draws one line with its top at y; x is the left edge, centre or right edge per `align`.
// Returns the width drawn.
int draw_text(Canvas& canvas, int x, int y, std::string_view text, const TextStyle& style,
              Align align = Align::left);
// Frees the open fonts; the next draw opens them again.
void close_fonts();

}  // namespace artgen
