#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/draw.hpp"
#include "engine/instance.hpp"

// A caption-only button with two codes of its own numbering: 3 opens the credits, 6 the main
// menu. It plays no sound. Nothing in the game makes one yet; it is ready for a screen that wants
// a plain text link. Like the dynamic button it measures itself one frame after it is made.
class obj_text_button : public engine::Instance {
    ENGINE_KIND(obj_text_button, engine::Instance, kinds::obj_text_button)
public:
    static constexpr int code_open_credits = 3;
    static constexpr int code_main_menu = 6;

    std::string message;
    int font = 0;
    engine::Color font_color = engine::c_white;
    engine::Color font_h_color = engine::c_black;
    int action = 0;
    int state = 0;
    double final_width = 0, final_height = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_pointer_release() override;
    void on_draw_gui() override;

private:
    bool strictly_inside(double px, double py) const;
};
