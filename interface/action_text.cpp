/*
 * Shows queued messages one at a time in a band across the interface. action_text stores each
 * accepted entry after text_index, the number of the newest one, and makes the banner if there is
 * none. The banner shows entry text_process + 1, holds it, fades it, and finish_entry then moves
 * on or ends the banner. Both indexes live in globals() and must wrap at text_max alike.
 */
#include "interface/action_text.hpp"

#include "core/globals.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/math.hpp"
#include "engine/text.hpp"
#include "interface/find_instance.hpp"

namespace {
namespace entry_field {
constexpr int text = 0;
constexpr int number = 1;
constexpr int color = 2;
}  // namespace entry_field
}  // namespace

void action_text_clear_queue() {
    Globals& g = globals();
    for (int k = 1; k <= g.text_max; ++k) g.text_array[k] = engine::Row{"", 0.0, 0.0};
    g.text_index = 0;
    g.text_process = 0;
}

void action_text(std::string_view text, double number, feedback_color color) {
    Globals& g = globals();
    auto* banner = first_including_suspended<obj_action_text>();
    // A banner ended with its scene leaves its queue behind (a scene change runs no destroy
    // handler); entries without a banner are always stale.
    if (!banner && g.text_index != 0) action_text_clear_queue();

    if (g.text_index >= g.text_max) g.text_index = 0;
    // From an empty queue, sending A three times stores it at 1 and 2; the third call finds entry
    // 1 equal and drops it. Just after a wrap text_index is 0, so nothing is compared and the text
    // is accepted.
    if (g.text_index >= 2 && g.text_array[g.text_index - 1][entry_field::text].text() == text) return;
    ++g.text_index;
    g.text_array[g.text_index] = engine::Row{std::string(text), number, static_cast<double>(color)};
    if (!banner) engine::runtime().create<obj_action_text>(0, 0);
}

void obj_action_text::on_create() {
    band_width = engine::gui_width();
    set_timer(0, 1);
}

void obj_action_text::on_timer(int n) {
    if (n == 0) show_next();
}

void obj_action_text::show_next() {
    Globals& g = globals();
    if (g.text_process + 1 > g.text_max) g.text_process = 0;
    const engine::Value& entry = g.text_array[g.text_process + 1];
    text = entry[entry_field::text].text();
    color = entry[entry_field::color].whole();
    alpha = shown_alpha;
    fading = false;
    // Counted in the step, so the hold is a second from the frame the entry appears in.
    hold_left = hold_frames;
}

void obj_action_text::on_step() {
    if (hold_left > 0) {
        if (--hold_left == 0) fading = true;
        return;
    }
    if (!fading) return;
    alpha -= fade_per_frame;
    if (alpha < finished_below_alpha) finish_entry();
}

void obj_action_text::finish_entry() {
    Globals& g = globals();
    // Keeps on_step from finishing the same entry again while timer 0 waits.
    fading = false;
    // An emptied queue has no newest entry to wait for.
    if (g.text_process + 1 == g.text_index || g.text_index < 1) {
        // After a wrap text_index can be the smaller: with 25 entries, text_process 24 and
        // text_index 2, entry 25 is followed by 1 and 2, and only then does 1 + 1 == 2 end the
        // banner.
        g.text_index = 0;
        g.text_process = 0;
        engine::runtime().destroy(this);
        return;
    }
    ++g.text_process;
    set_timer(0, 1);
}

void obj_action_text::on_draw_gui() {
    const double top = band_top_px, bottom = band_top_px + band_height_px;
    const double right = band_width - 1;
    engine::set_color(engine::c_white);
    // The band is fainter than the text: at alpha 0.8 they draw at 0.6 and 1, and when the entry
    // ends near 0.1 the band is gone while the text is still at about 0.3.
    engine::set_alpha(engine::clamp(alpha - 0.2, 0, 1));
    engine::draw_rectangle(0, top + 1, right, bottom - 1, false);
    engine::set_alpha(1);
    engine::set_color(engine::c_black);
    engine::draw_rectangle(0, top, right, bottom, true);

    engine::set_font(engine::font_from_number(font));
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::top);
    engine::set_color(color);
    engine::set_alpha(engine::clamp(alpha + 0.2, 0, 1));
    // Only the first line is centred in the band; a wrapped text runs on downwards from there.
    const double one_line = engine::font_line_height(engine::font_from_number(font));
    engine::draw_text_ext(band_width / 2, top + band_height_px / 2 - one_line / 2, text, -1, band_width * 0.75);
    engine::set_halign(engine::HAlign::left);
    engine::set_alpha(1);
}

void obj_action_text::on_destroy() {
    action_text_clear_queue();
}
