#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The front-end screens, as menu_state codes.
constexpr int menu_main = 0;
constexpr int menu_credits = 1;
constexpr int menu_character_select = 2;
constexpr int menu_settings = 3;
constexpr int menu_character_creation = 4;
constexpr int menu_leaderboards = 5;
constexpr int menu_splash = 6;

// Ends every front-end screen (the main menu, credits, character select, settings, character
// creation, the delete question, leaderboards) and opens the screen of the code; the splash, the
// leaderboard dialogs, the persistent object and the scenery are left alone. For 0 menu_state
// becomes 0 and a new main menu is built; for 1 to 6 the screen is made at (0, 0) and menu_state
// set. A code outside 0 to 6 ends every screen, opens none and leaves menu_state as it was.
void menu_switch(int menu);

// Switches one frame later, replacing any switch still waiting.
void src_menu_switch_delay(int menu);

class obj_menu_switch_delay : public engine::Instance {
    ENGINE_KIND(obj_menu_switch_delay, engine::Instance, kinds::obj_menu_switch_delay)
public:
    int menu = 0;
    void on_create() override;
    void on_timer(int n) override;
};
