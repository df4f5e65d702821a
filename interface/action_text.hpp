#pragma once

#include <string>
#include <string_view>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"

// The action banner: a band near the top of the interface showing the queued texts of
// globals().text_array one at a time. action_text makes it when the queue gets its first entry; it
// removes itself after showing the newest entry, and whenever it goes, the queue goes with it. It
// is not part of the HUD and keeps running while the game is paused.
class obj_action_text : public engine::Instance {
    ENGINE_KIND(obj_action_text, engine::Instance, kinds::obj_action_text)

public:
    static constexpr double band_height_px = 25;
    static constexpr double band_top_px = 75;
    static constexpr double shown_alpha = 0.8;
    static constexpr double fade_per_frame = 0.005;
    static constexpr double finished_below_alpha = 0.1;
    static constexpr int hold_frames = engine::room_speed;

    double band_width = 800;  // the interface width when the banner was made
    std::string text;
    feedback_color color = color_banner_plain;
    double alpha = shown_alpha;
    int font = font_default_medium;
    bool fading = false;
    int hold_left = 0;  // frames of the hold still to run

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw_gui() override;
    void on_destroy() override;

private:
    void show_next();
    void finish_entry();
};

// Queues a banner text. `number` is stored with the entry and read by nothing. A text equal to the
// entry before the newest is dropped (so a text sent every frame queues twice, then waits for the
// banner). After entry 25 the queue starts over at entry 1, overwriting what the banner has not
// shown yet.
void action_text(std::string_view text, double number, feedback_color color);

// Empties the banner's queue: every entry "" and 0, nothing newest, nothing finished.
void action_text_clear_queue();
