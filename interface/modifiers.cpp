/*
 * Keeps the rows of the global modifier_list in step with the effects behind them and draws them
 * as a strip of icons with an optional panel. A positive mod_instance marks a row as used.
 * on_create arms a timer, and on_timer runs upkeep and arms it again; upkeep first decides which
 * rows are over and only then clears them. Slots are counted afresh from the used rows at each tap
 * and each draw, so a slot number and a row number differ as soon as an earlier row is empty;
 * selected holds a row.
 */
#include "interface/modifiers.hpp"

#include <array>

#include "core/globals.hpp"
#include "core/joystick.hpp"
#include "core/records.hpp"
#include "core/status_effects.hpp"
#include "data/sprite_ids/interface.hpp"
#include "engine/draw.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"

namespace {

using engine::runtime;

constexpr double panel_dx = 25, panel_dy = 10;
constexpr double panel_icon_x = 11, panel_icon_y = 16;
constexpr double panel_title_x = 50, panel_title_y = 7;
constexpr double panel_text_x = 50, panel_text_y = 30;
constexpr double panel_text_wrap_px = 130, panel_text_line_px = 10;

engine::Value& row_at(int r) {
    return globals().modifier_list[static_cast<std::size_t>(r)];
}

bool used(const engine::Value& row) {
    return row[ml::mod_instance].real() > 0;
}

bool instance_exists(double id) {
    return engine::is_whole(id) && runtime().exists(static_cast<engine::InstanceId>(id));
}

void poison_over() {
    engine::Value& p = globals().player_array;
    p[pa::poisoned] = 0;
    // Each poisoning of the second kind lasts as long as its effect, so a later one can strike.
    p[pa::poison_second_applied] = 0;
}

void draw_icon(double icon, double x, double y) {
    if (engine::is_whole(icon) && engine::sprites().exists(static_cast<int>(icon)))
        engine::draw_sprite(static_cast<int>(icon), 0, x, y);
}

}  // namespace

void obj_modifiers::on_create() {
    x = left_px;
    y = top_px;
    if (engine::sprites().exists(spr::status_slot)) {
        slot_width = engine::sprites().width(spr::status_slot);
        slot_height = engine::sprites().height(spr::status_slot);
    }
    set_timer(upkeep_timer, engine::room_speed);
}

void obj_modifiers::on_timer(int n) {
    if (n == upkeep_timer) {
        upkeep();
        set_timer(upkeep_timer, engine::room_speed);
    } else if (n == reset_timer) {
        reset_all();
    }
}

void obj_modifiers::upkeep() {
    // Starting at 5, skip lets the first five runs pass (5 down to 0) and the sixth does the work.
    // A direct call counts down too.
    if (skip >= 1) {
        --skip;
        return;
    }
    Globals& g = globals();
    std::array<bool, modifier_rows> marked{};
    for (int r = 0; r < modifier_rows; ++r) {
        engine::Value& row = row_at(r);
        const double instance = row[ml::mod_instance].real();
        if (instance <= 0) continue;
        const double ticks = row[ml::mod_total_ticks].real();
        const bool exists = instance_exists(instance);
        // A row with no total ticks has no end of its own and lasts just as long as its instance.
        if (ticks == 0) {
            marked[static_cast<std::size_t>(r)] = !exists;
        } else if (exists && scr_modifier_object(instance) == 0) {
            marked[static_cast<std::size_t>(r)] = true;
        } else if (exists) {
            const auto* effect = dynamic_cast<const StatusEffect*>(runtime().find(static_cast<engine::InstanceId>(instance)));
            row[ml::mod_ticks_done] = effect->tick_counter;
            // Strictly greater: with 10 total ticks a counter of 10 keeps the row and 11 marks it.
            marked[static_cast<std::size_t>(r)] = effect->tick_counter > ticks;
        } else if (instance == loaded_effect_instance && row[ml::mod_ticks_done].real() < ticks &&
                   row[ml::mod_type].real() != status_equipment_breaking) {
            // Brought back by the load: it goes on with the ticks it had left. Only these rows are
            // resumed; an effect of this run that has gone had ended.
            const engine::Value kept = row;
            // With mod_instance at 0 the row no longer counts as used when the indicator is
            // created; the arguments come from kept.
            row[ml::mod_instance] = 0;
            // The new effect gets only the remainder: 10 total ticks with 4 done makes one of 6.
            scr_create_status_indicator(kept[ml::mod_target].real(), kept[ml::mod_amount].real(),
                                        kept[ml::mod_period].real(), ticks - kept[ml::mod_ticks_done].real(),
                                        kept[ml::mod_type].whole(), kept[ml::mod_name].text(),
                                        kept[ml::mod_icon].real());
        } else {
            marked[static_cast<std::size_t>(r)] = true;
        }
        if (row[ml::mod_type].real() == status_poisoned) g.player_array[pa::poisoned] = 1;
    }
    // Clearing waits for this second loop because the first raises the poisoned flag for finished
    // rows as well; poison_over must come after that. The type is read and the penalty taken back
    // while the row still holds its data.
    for (int r = 0; r < modifier_rows; ++r) {
        if (!marked[static_cast<std::size_t>(r)]) continue;
        if (row_at(r)[ml::mod_type].real() == status_poisoned) poison_over();
        take_back_row_penalty(r);
        scr_clear_modifier(r);
    }
}

void obj_modifiers::reset_all() {
    for (int r = 0; r < modifier_rows; ++r) {
        const engine::Value& row = row_at(r);
        if (row[ml::mod_type].real() == status_poisoned) poison_over();
        // A passive indicator still held ends with its row, so that its penalty, taken back here,
        // is not taken back a second time by an owner that still holds it.
        take_back_row_penalty(r);
        if (const double instance = row[ml::mod_instance].real();
            engine::is_whole(instance) && runtime().find<obj_durability_placeholder>(static_cast<int>(instance)))
            runtime().destroy(static_cast<engine::InstanceId>(instance));
        scr_clear_modifier(r);
    }
    selected = -1;
    engine::debug_log("Modifiers global reset");
}

// With rows 0, 3 and 4 used, slot 1 gives row 3 and slot 3 gives -1.
int obj_modifiers::row_in_slot(int slot) const {
    int z = 0;
    for (int r = 0; r < modifier_rows; ++r) {
        if (!used(row_at(r))) continue;
        if (z == slot) return r;
        ++z;
    }
    return -1;
}

// Each slot takes its width plus the gap: at 48 and 3 px, slots start at 8, 59, 110, 161 and 212.
// A tap at 57 passes the outer test but lies in the gap after slot 0, which ends at 56, so it
// gives -1.
int obj_modifiers::slot_at(double gx, double gy) const {
    const double step = slot_width + slot_gap_px;
    if (gx < x || gy < y || gx > x + tappable_slots * step || gy > y + slot_height) return -1;
    for (int z = 0; z < tappable_slots; ++z) {
        const double sx = x + z * step;
        if (gx >= sx && gx <= sx + slot_width) return z;
    }
    return -1;
}

void obj_modifiers::on_step() {
    // upkeep clears rows without touching selected, so the choice is dropped here; otherwise the
    // panel would reopen for whatever effect took the row next.
    if (selected >= 0 && !used(row_at(selected))) selected = -1;
    if (visible) scr_deactivate_joystick_area(x, y, tappable_slots * (slot_width + slot_gap_px), slot_height);
}

void obj_modifiers::on_pointer_release() {
    if (!visible) return;
    const Globals& g = globals();
    const int slot = slot_at(g.gui_x, g.gui_y);
    if (slot < 0) return;
    const int row = row_in_slot(slot);
    if (row < 0) return;
    // Storing the row rather than the slot keeps the panel on its effect when an earlier row
    // empties and the icons move left.
    selected = selected == row ? -1 : row;
}

void obj_modifiers::on_draw_gui() {
    if (!visible) return;
    int z = 0;
    for (int r = 0; r < modifier_rows; ++r) {
        const engine::Value& row = row_at(r);
        if (!used(row)) continue;
        const double sx = x + z * (slot_width + slot_gap_px);
        engine::draw_sprite(spr::status_slot, 0, sx, y);
        draw_icon(row[ml::mod_icon].real(), sx + icon_inset_px, y + icon_inset_px);
        ++z;
    }
    if (selected < 0 || !used(row_at(selected))) return;
    const engine::Value& row = row_at(selected);
    const double px = x + panel_dx, py = y + panel_dy + slot_height;
    engine::draw_sprite(spr::status_panel, 0, px, py);
    draw_icon(row[ml::mod_icon].real(), px + panel_icon_x, py + panel_icon_y);
    engine::set_color(engine::c_white);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::set_font(engine::Font::default_font);
    engine::draw_text(px + panel_title_x, py + panel_title_y, row[ml::mod_name].text());
    engine::set_font(engine::Font::small);
    engine::draw_text_ext(px + panel_text_x, py + panel_text_y, row[ml::mod_description].text(), panel_text_line_px,
                          panel_text_wrap_px);
    engine::set_font(engine::Font::default_font);
}
