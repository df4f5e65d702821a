#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The interaction menu: up to three icon buttons at the bottom of the screen for a tapped or faced
// placed object or crop. Targeting opens it with scr_create_interact; pressing and releasing a
// button runs its action on the target (scr_handle_interact, crafting/handle_interact.hpp). It shows
// the options of the state it was opened with, one menu at a time, and closes when an option other
// than Climb down is used, when the character walks 10 px away, when the same target is opened
// again or another one is, and when the item panel opens, an item is used or a gathering blow lands.

// The option table: what each option number of the map records' menu fields shows and does.
struct InteractOption {
    const char* label;  // travels with the button; not drawn
    int action;         // the interact_action code
    int icon;           // frame of the interaction icon strip
};
constexpr int interact_option_count = 19;
// The row of an option number 0 to 18; nothing for any other number.
std::optional<InteractOption> scr_define_interact(int option);

// The option numbers of the records that the code names.
namespace opt {
constexpr int attack = 0, talk = 1, examine_resource = 2, examine_object = 3, board = 4, unboard = 5;
constexpr int climb_down = 6, climb_up = 7, construction = 8, destroy = 9, sleep = 10, search = 11;
constexpr int harvest = 12, destroy_container = 13, open = 14, close = 15, interact = 16;
constexpr int search_well = 17, inspect = 18;
}  // namespace opt

// The menu record of a target: the options of state 0 (slots 0 to 2) and of the later states
// (slots 3 to 5), -1 for none; the target's state; the title.
struct OptionData {
    std::array<int, 6> options{-1, -1, -1, -1, -1, -1};
    int state = 0;
    std::string title;
};

class obj_interact_buttons : public engine::Instance {
    ENGINE_KIND(obj_interact_buttons, engine::Instance, kinds::obj_interact_buttons)
public:
    static constexpr int build_timer = 0;
    static constexpr double walk_away_px = 10;
    static constexpr double bottom_gap_px = 10;
    // Button i's 34 px box, from the menu's corner.
    static constexpr double button_left_px = 151, button_step_px = 54, button_top_px = 8, button_px = 34;
    static constexpr double title_x = 53, title_wrap_px = 130, title_top = 17;

    struct Button {
        int action = 0;
        std::string label;
        int icon = 0;
    };

    OptionData interact_data;
    engine::InstanceId parent = engine::noone;  // the target
    std::string name;
    int option_min = 0;
    std::array<Button, 3> interact_button{};
    int option_count = -1;  // buttons minus one; -1 before they are built
    int active_button = -1;
    double spawn_x = 0, spawn_y = 0;
    int item_clicked = 0;
    double width = 0, height = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The button whose box holds the point (interface px, edges included), or -1.
    int button_at(double px, double py) const;

private:
    void build();
};

// Opens the menu of a target with its six option numbers, its state and its title. A second opening
// of the target whose menu is open closes that menu and opens nothing; any other open menu closes
// first.
void scr_create_interact(engine::InstanceId target, const std::array<int, 6>& options, int state,
                         const std::string& title);
// Closes every open menu.
void interact_menu_close();
// The open menu, or null.
obj_interact_buttons* interact_menu_open();
