#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "interface/feedback_color.hpp"

// The text log: the last four messages at the bottom left of the interface, oldest on top. The
// first message of a game makes it (scr_text_log_add); it lives until the game scene ends and its
// lines are not saved. It belongs to the HUD, which shows and hides it. Its picture is only a
// copy of its rows, so when the platform drops its render target it draws a new one and keeps
// every line.
class obj_text_log : public engine::Instance {
    ENGINE_KIND(obj_text_log, engine::Instance, kinds::obj_text_log)

public:
    static constexpr int rows = 4;
    static constexpr int area_width_px = 250;
    static constexpr int area_height_px = 75;
    static constexpr int target_size_px = 250;
    static constexpr int row_spacing_px = 15;
    static constexpr int left_px = 2;

    struct Line {
        std::string text;  // "" = an empty row
        int font = font_default_tiny;
        feedback_color color = color_neutral;
    };
    // Rows 0..3. New lines fill rows 1, 2, 3; after that each new line moves rows 1..3 up into
    // 0..2 and takes row 3.
    std::array<Line, rows> text_data{};

    // Lines handed over are taken one frame later, in the order handed.
    void hand(Line line);

    // The render target the rows are drawn into (-1 before the first drawing).
    int target() const { return target_; }

    void on_begin_step() override;
    void on_draw_gui() override;
    void on_destroy() override;

private:
    void take(Line line);

    struct Pending {
        Line line;
        long frame;  // the frame it was handed in
    };
    std::vector<Pending> pending_;
    int target_ = -1;  // the rows are drawn here, then shown
};

// Adds a line to the log, making the log when there is none. `font` is a font number (4 for
// ordinary lines, 3 for a resource's own gathering text); `icon` is not shown (callers pass -4).
void scr_text_log_add(std::string_view text, int font, feedback_color color, int icon = -4);
