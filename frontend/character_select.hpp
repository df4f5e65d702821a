#pragma once

#include <array>
#include <string>

#include "engine/instance.hpp"
#include "frontend/front_screens.hpp"

// Character select: the three save slots side by side, each with its character's name and ten
// counters, and the buttons the slot allows (create in an empty slot; play or, for a dead
// character, submit the score and revive; delete). Made by menu_switch; it owns its nine buttons
// and ends them with itself. The slots are read one frame after it is made (the slot scan) and
// drawn only from then on.
class obj_character_select : public FrontScreen {
    ENGINE_KIND(obj_character_select, engine::Instance, kinds::obj_character_select)
public:
    obj_character_select() : FrontScreen("Character select") {}

    static constexpr int slot_count = 3;
    static constexpr int stat_count = 10;
    static constexpr int scan_timer = 0;

    // Layout, interface px. The panel's top stands this far above the interface's centre; the
    // columns stand this far apart, their origin half a slot frame left of the panel.
    static constexpr double panel_above_centre_px = 140;
    static constexpr double column_step_px = 193;
    static constexpr double slot_bg_top_px = 45;
    static constexpr double create_image_x_px = 38, create_image_top_px = 85;
    static constexpr double card_x_px = 16, card_top_px = 54;
    static constexpr double name_top_px = 55;
    static constexpr double stats_below_name_px = 35, stats_step_px = 14, stats_wrap_px = 120;
    static constexpr double main_button_x_px = 37, main_button_top_px = 251;
    static constexpr double button_step_px = 47;  // below (and right of) the button above

    // Per slot: the main button (create, play, submit score or delete), the delete button and the
    // revive button.
    std::array<engine::InstanceId, slot_count> play_button{}, delete_button{}, revive_button{};
    struct SlotView {
        int occupied = 0;
        std::string name;
        int life_state = 0;
    };
    std::array<SlotView, slot_count> player_data{};
    std::array<std::array<double, stat_count>, slot_count> player_store{};
    int loaded = 0;
    double panel_x = 0, panel_y = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void on_destroy() override;

    // Reads the three slots, gives their buttons their looks and places; again whenever a
    // leaderboard dialog closes.
    void slot_scan();
    double column_x(int slot) const;
};

// The statistics line of a counter: "Days survived - 3".
std::string character_stat_line(int stat, double value);
