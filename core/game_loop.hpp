#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The one in-game supervisor. Every frame it opens the game menu when the game loses focus,
// builds the map around a living player after a move of more than 16 pixels (and hands back one
// class of out-of-view instances in the frame after), starts the action-key search, serves the
// interface-layer cache and notices the player's death. Its timers reset the pickup wait, autosave,
// check whether a creature fights the player, and cull far tiles (then sum the score). Made on entering the world; it
// goes with the world, and saves the slot when the application ends.
class obj_game_loop : public engine::Instance {
    ENGINE_KIND(obj_game_loop, engine::Instance, kinds::obj_game_loop)
public:
    static constexpr int pickup_timer = 0;
    static constexpr int autosave_timer = 1;
    static constexpr int combat_timer = 2;
    static constexpr int cull_timer = 3;

    static constexpr double redraw_distance_px = 16;  // a move beyond this builds the map
    static constexpr int cull_period_frames = 3;
    static constexpr int autosave_period_s = 30;
    static constexpr double combat_reach_px = 30;
    static constexpr int free_class_count = 6;

    int type = 0;
    double store_x = 0, store_y = 0;  // the player's position at the last map build
    int draw_control = 0;             // 0: a build may come next, 1: a class is handed back next
    int clear_type = 0;               // the free class handed back next, 0..5 in rotation
    int process_draw = 0;             // 1 in the frame the interface layer was cleared
    long map_builds = 0;              // builds since the loop was made (the harness dump shows it)

    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_app_end() override;

private:
    void check_focus();
    void stream_map(const engine::Instance& player);
    void serve_interface_cache();
    void combat_check();
};

// Blocks the next action-key search for that many seconds and ends the running action.
void scr_action_wait(double seconds);
// The score is the sum of the nine counters before it.
void scr_update_score();
// The 30-second autosave of the player file.
void game_loop_autosave();
// The application closes during play: everything is woken so that the write-back sees it all,
// the slot is saved and the world torn down.
void game_loop_application_end();
