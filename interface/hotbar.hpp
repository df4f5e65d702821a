#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The hotbar: six shortcuts to item kinds (hotbar_data) at the bottom centre, each showing the
// item's icon and how many the inventory holds (a red mark when none). A held inventory slot
// dropped on an entry sets its shortcut; dragging between entries moves or exchanges them; a tap
// runs the item's first option with the stack of the first slot holding it. Shown while the button
// bar is, hidden while an item panel is open. Made on entering the world, it lives with the world.
class obj_hotbar : public engine::Instance {
    ENGINE_KIND(obj_hotbar, engine::Instance, kinds::obj_hotbar)
public:
    static constexpr double slot_size = 48, slot_xoffset = 2;
    static constexpr double bottom_gap_px = 10;

    double width = 0, height = 0;
    int slot = -1;         // the entry under the touch at the last step, -1 none
    int active_slot = -1;  // the entry where the current press began, -1 none
    struct SlotData {
        int icon = -1;
        double count = 0;
    };
    std::array<SlotData, 6> slot_data{};

    void on_create() override;
    void on_step() override;
    void on_pointer_release() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // Reads every entry's icon and owned count again.
    void refresh_slots();
    // The entry whose square contains the point (edges included), or -1.
    int entry_at(double px, double py) const;
};
