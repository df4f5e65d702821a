#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "data/sound_ids.hpp"
#include "engine/instance.hpp"

// The one clickable widget of the game. Its creator makes it and, in the same step, sets its
// action code, style, caption and the rest, its position, depth (one layer above the creator's
// window) and visibility; the creator also destroys it. One frame later the button takes its
// image and size from its style (final_width and final_height are valid from then on; a creator
// that changes the style or caption later restarts timer 0 with 1 frame). Each frame it follows the
// pointer (normal, hover, pressed), and when a touch is released on it, it plays its sound and
// carries out its code (interface/button_action.hpp) through the game's runners.
class obj_dynamic_button : public engine::Instance {
    ENGINE_KIND(obj_dynamic_button, engine::Instance, kinds::obj_dynamic_button)
public:
    // ---- set by the creator ----
    int action = 0;
    int button_style = 0;
    std::string message;
    int font = 0;     // the game's font numbers
    int sound = -1;   // played on release for codes above 0; -1 none
    int repeatative = 0;
    int index = 0;    // sub-image of the style's image
    int modifier_0 = -1;  // the equipment slot that unequipping passes on
    // The item option's inventory slot (1-20) and option chain (0-3); -1 names none, so a button
    // made without them does nothing.
    int inv_slot = -1;
    int option_num = -1;

    // ---- computed by the button ----
    int sprite = -1;
    int dynamic = 1;  // 1 stretched, 0 fixed
    int width_left = 0, width_right = 0, center_width = 0;
    int bars = 0;
    int width = 0;  // one state frame: a third of the image
    int final_width = 0, final_height = 0;
    int state = 0;  // 0 normal, 1 hover, 2 pressed
    int left = 0;   // x offset of the current state frame
    int type = 0;   // targeting class: other

    static constexpr int sizing_timer = 0;
    static constexpr int states = 3;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw_gui() override;

    // The sizing step, on its own (the timer runs it).
    void size_from_style();
    // Whether the point is strictly inside the touch rectangle (hover) or inside it, edges
    // included (release).
    bool strictly_inside(double px, double py) const;
    bool inside_or_on_edge(double px, double py) const;
};

// The interface click that most buttons play on release.
constexpr int sound_button_click = snd::click;

// A button as its creators make one: at (x, y) with its code, style and caption, drawn at `depth`,
// shown or hidden, playing `sound` on release (-1 none).
obj_dynamic_button* make_dynamic_button(double x, double y, int action, int style, const std::string& caption,
                                        double depth, bool visible, int sound = sound_button_click);

// The runners of a button's release and hold codes. The codes reach into every subsystem, so the
// game sets these when it starts (game/button_action.hpp); until then a button carries out nothing.
using button_code_runner = void (*)(obj_dynamic_button& button);
void set_button_code_runners(button_code_runner release, button_code_runner hold);
