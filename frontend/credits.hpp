#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The credits roll: the lines in Globals::Data with their fonts in Globals::Fonts, Lines_Num of
// them, played as pairs (a line above the interface's centre and one below) that fade in, hold and
// fade out one after the other.

// Appends a line in a font (the game's font numbers) to the roll.
void credit_add_line(const std::string& text, int font);
// Empties the roll and restarts the calling screen's pair clock.
class obj_credits;
void initial_solo(obj_credits& screen);
// Advances the screen's current pair by `step`; returns 1 once no whole pair is left to play
// (the roll is over), else 0. The pair is drawn by draw_solo.
int credit_solo(obj_credits& screen, double step);
// Draws the current pair at its opacity; nothing while the pair clock is at 0.
void draw_solo(const obj_credits& screen);

// The credits screen: made by menu_switch with the credits code. It fills the roll when made,
// plays it at two steps a frame and, once it is over, switches the front end to the main menu by
// itself; the back button leaves it early, and then it switches nothing.
class obj_credits : public engine::Instance {
    ENGINE_KIND(obj_credits, engine::Instance, kinds::obj_credits)
public:
    static constexpr double step_per_frame = 2;
    // The pair clock: fade in below fade_in_end, hold up to fade_out_start, fade out to pair_end.
    static constexpr double fade_in_end = 100, fade_out_start = 300, pair_end = 400;
    static constexpr int heading_font = 1;  // large
    static constexpr int text_font = 0;     // default

    double count = 0;  // 0 to 400
    int index = 0;     // the current pair's first line

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// The pair's opacity for a value of the pair clock.
double credit_alpha(double count);
