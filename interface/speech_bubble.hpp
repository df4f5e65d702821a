#pragma once

#include <string>
#include <string_view>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/runtime.hpp"
#include "interface/feedback_color.hpp"

// A speech bubble over a speaker in the world: the line types itself out with a voice blip, holds,
// then fades. Made by scr_speech_bubble, which replaces the speaker's earlier bubble and every item
// bubble. It follows its speaker; a speaker that is gone leaves the bubble where it stands, and
// one gone before the bubble has laid itself out removes it.
class obj_speech_bubble : public engine::Instance {
    ENGINE_KIND(obj_speech_bubble, engine::Instance, kinds::obj_speech_bubble)

public:
    static constexpr int wrap_characters = 12;
    static constexpr double gap_above_speaker_px = 15;
    static constexpr double depth_ahead_of_speaker = 1000;
    static constexpr double fade_per_frame = 0.005;
    static constexpr double removed_at_fade = 0.25;
    static constexpr double box_alpha = 0.7;
    static constexpr double default_hold_s = 2;

    std::string text;     // as given
    std::string wrapped;  // broken into lines of about 12 characters
    std::string shown;    // the part typed out so far
    engine::InstanceId speaker = engine::noone;
    feedback_color color = color_banner_plain;
    double hold = default_hold_s;  // seconds as given; frames once laid out
    double typing = 0;             // the typewriter's position
    double fade = 1;
    bool fading = false;
    double text_w = 0, text_h = 0;
    double x_offset = 0, y_offset = 0;
    bool laid_out = false;
    bool holding = false;  // the whole line is out and the hold has started

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

private:
    void lay_out();
};

// Shows a line over the speaker (8 the character, or an instance) for `seconds` after it is typed
// out (0 or less: 2 seconds). Returns the bubble, or engine::noone for a text of one character or less.
engine::InstanceId scr_speech_bubble(std::string_view text, double speaker, feedback_color color, double seconds);
