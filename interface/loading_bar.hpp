#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "interface/feedback_color.hpp"

// The loading screen: a tiled sky over the whole interface, a notice, the current stage's caption
// with running dots, and a bar that grows and changes colour stage by stage. Its maker keeps it in
// globals().loading_bar and raises `stage` as the work proceeds; it removes itself once `stage`
// reaches `stages` (or the character's spawn removes it). It lives on across the change of scene
// from the menu to the game.
class obj_loading_bar : public engine::Instance {
    ENGINE_KIND(obj_loading_bar, engine::Instance, kinds::obj_loading_bar)

public:
    static constexpr int max_stages = 6;
    static constexpr int speed_step = 10;  // frames per phase of the dots, less one
    static constexpr double sky_tile_px = 256;
    static constexpr double bar_alpha = 0.6;
    static constexpr double bar_gap_px = 5;
    // In front of every interface object but the fade-in cover.
    static constexpr double screen_depth = -900000;

    double bar_width = 300, bar_height = 20;
    feedback_color bar_border = 0;
    feedback_color text_color = 16777215;
    int stages = 5;
    int stage = 0;
    std::array<std::string, max_stages> load_stage{};  // captions of stages 0..5
    int dots = 0;        // 0..3: "", ".", "..", "..."
    int timer_step = 0;  // frames until the dots move on
    double gui_w = 800, gui_h = 480;

    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;

    // The caption of the current stage ("" outside the captions).
    std::string caption() const;
    // The filled width of the bar: a share of bar_width per stage reached, never beyond the bar.
    double fill_width() const;
    static feedback_color stage_color(int stage);
    // Where the bar is drawn: centred across, just below the caption.
    double bar_left() const;
    double bar_top() const;

private:
    double caption_height() const;
};

// Makes the loading screen and returns it; the maker stores it in globals().loading_bar.
engine::InstanceId scr_create_loading_bar(double bar_width, double bar_height, feedback_color border,
                                          feedback_color text_color, int stages,
                                          const std::array<std::string, obj_loading_bar::max_stages>& captions);
