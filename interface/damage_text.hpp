#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"
#include "interface/feedback_color.hpp"

// A floating combat number: it rises from just above its target in the world, grows and fades out
// in 50 frames, then removes itself. Made by scr_create_damage_text.
class obj_combat_text : public engine::Instance {
    ENGINE_KIND(obj_combat_text, engine::Instance, kinds::obj_combat_text)

public:
    static constexpr double rise_above_target_px = 25;
    static constexpr double start_scale = 0.8;
    static constexpr double fade_per_frame = 0.02;
    static constexpr double growth_per_frame = 0.005;
    static constexpr double lift_px_per_frame2 = 0.1;

    std::string text;
    feedback_color color = color_alert;
    int font = font_default;
    double alpha = 1;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// Shows a number (or a text) rising from the target: 8 the character, or an instance. Nothing is
// shown for a target that does not exist.
void scr_create_damage_text(const engine::Value& text, double target, feedback_color color, int font);
