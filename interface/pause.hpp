#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The kinds that stay awake behind the pause: the game menu and what it needs to be used (the
// pointer, the buttons, the action banner that confirms a save, a settings window opened over it)
// and the button bar, which the pause keeps hidden, and the score screen, which the pause puts back
// to sleep without its "Menu" button. The recipe window sleeps with the world, so a craft under way
// waits for the game to go on.
inline constexpr std::array<int, 7> awake_in_pause{kinds::obj_game_menu,   kinds::obj_mouse,
                                                   kinds::obj_dynamic_button, kinds::obj_action_text,
                                                   kinds::obj_button_bar, kinds::obj_settings,
                                                   kinds::obj_score_screen};

// The pause layer behind the game menu. For five frames the world runs on behind the hidden HUD;
// then the layer takes a still of the world, suspends every instance but itself and the kinds
// awake in a pause, and shows the still with the light map over it and "Game paused" in the
// corner. Nothing else moves, no timer runs. Its end wakes everything and has the character's
// surfaces rebuilt, which shows the HUD again. Made and ended with the game menu.
class obj_pause : public engine::Instance {
    ENGINE_KIND(obj_pause, engine::Instance, kinds::obj_pause)
public:
    static constexpr int snapshot_timer = 0;
    static constexpr int snapshot_frames = 5;

    int initialised = 0;  // 1 once the world is frozen behind its still
    int target = -1;      // the render target the still is drawn into

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override;
    void on_draw_gui() override;
};

// Makes the pause layer, replacing one that runs; ends it.
void start_pause();
void end_pause();
bool pause_layer_exists();
