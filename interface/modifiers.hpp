#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The status strip at the top left of the interface: an icon per used row of modifier_list, in row
// order, and a panel that explains the icon tapped (a second tap closes it; only the first five
// icons answer taps). Its upkeep, once a second, clears the rows whose effect is over and resumes
// the timed effects the interface file brought back. Made at world entry when missing, remade with
// the interface after a change of scaling, shown and hidden with the HUD; it goes with the world.
class obj_modifiers : public engine::Instance {
    ENGINE_KIND(obj_modifiers, engine::Instance, kinds::obj_modifiers)
public:
    static constexpr int upkeep_timer = 0;
    // Armed with 1 by whoever wants every row cleared on the strip's next frame (the revive).
    static constexpr int reset_timer = 1;
    static constexpr double left_px = 8, top_px = 8;
    static constexpr double slot_gap_px = 3;
    static constexpr double icon_inset_px = 8;
    static constexpr int tappable_slots = 5;
    static constexpr int skipped_upkeeps = 5;

    double slot_width = 48, slot_height = 48;
    int selected = -1;  // the row the panel explains, -1 none
    int skip = skipped_upkeeps;  // runs of the upkeep left that do nothing

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_pointer_release() override;
    void on_draw() override {}
    void on_draw_gui() override;

    // The upkeep's work (public for tests and the benchmark): clears finished rows and resumes the
    // restored timed ones.
    void upkeep();
    // The reset of every row.
    void reset_all();
    // The row shown in slot 0..8, or -1.
    int row_in_slot(int slot) const;
    // The slot under an interface point among the tappable ones, or -1.
    int slot_at(double gx, double gy) const;
};
