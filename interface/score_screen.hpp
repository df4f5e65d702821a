#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The score screen of a dead character: a board in the middle of the interface with the name, an
// epitaph and the nine counters of the run, fading in over the frozen scene, and two buttons on its
// bottom edge: "Menu" leaves for the main menu without a save, "Revive" brings the character back
// where it lies. It keeps the HUD hidden, its own buttons shown. Made by the death scene 2.5 s
// after the death; ended by the revive and with the world. The pause and a full save take its
// "Menu" button and put it to sleep; once it runs again without that button it makes itself anew
// (a new epitaph, a new fade-in). A rebuild of the interface makes it anew too.
class obj_score_screen : public engine::Instance {
    ENGINE_KIND(obj_score_screen, engine::Instance, kinds::obj_score_screen)
public:
    static constexpr double layer_depth = -90;  // over the HUD, under the game menu
    static constexpr double fade_step = 0.05;   // opacity per frame
    static constexpr double name_top_px = 1;
    static constexpr double figure_top_px = 59;
    static constexpr double epitaph_top_px = 80;
    static constexpr double epitaph_wrap_px = 315;
    static constexpr double counters_top_px = 118;
    static constexpr double buttons_gap_px = 20;  // each button's distance from the board's middle
    static constexpr int counter_lines = 9;

    int image = -1;  // the board, loaded from its file; -1 when it could not be
    double width = 0, height = 0;
    double opacity = 0;
    std::string character_name;
    std::string epitaph;
    engine::InstanceId button_menu = engine::noone;
    engine::InstanceId button_revive = engine::noone;

    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

    // Counter line 0..8 as shown: its label and the counter as a whole number.
    std::string counter_line(int line) const;
    // The centre of the texts.
    double text_centre() const;
};

inline constexpr std::array<const char*, 4> score_epitaphs{
    "Made a pretty corpse", "Suffered a cruel and painful death", "Died as he lived, on the island",
    "Karma got the best of him"};

// The board's file in the read-only data.
inline constexpr const char* score_screen_image_file = "score_screen.png";

// Whether a score screen lives, asleep behind a pause or not.
bool score_screen_exists();
// What the pause and a full save do to a score screen: its "Menu" button goes and it sleeps.
void score_screen_sleep();
// Ends every score screen with its buttons.
void end_score_screen();
