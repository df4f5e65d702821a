#include "interface/text_log.hpp"

#include <algorithm>

#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "interface/find_instance.hpp"

namespace {

// The frame a line handed now counts as handed in: between frames that is the frame just run,
// so the next frame takes it.
long handing_frame() {
    const auto& rt = engine::runtime();
    return rt.in_frame() ? rt.frame_number() : rt.frame_number() - 1;
}

}  // namespace

void obj_text_log::hand(Line line) {
    pending_.push_back({std::move(line), handing_frame()});
}

void obj_text_log::take(Line line) {
    if (!text_data[rows - 1].text.empty()) {
        std::move(text_data.begin() + 1, text_data.end(), text_data.begin());
        text_data[rows - 1] = std::move(line);
        return;
    }
    for (int row = 1; row < rows; ++row)
        if (text_data[row].text.empty()) {
            text_data[row] = std::move(line);
            return;
        }
}

void obj_text_log::on_begin_step() {
    const long now = engine::runtime().frame_number();
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Pending& p) { return p.frame < now; });
    std::vector<Pending> taken(std::make_move_iterator(pending_.begin()), std::make_move_iterator(due));
    pending_.erase(pending_.begin(), due);
    for (Pending& p : taken) take(std::move(p.line));
}

void obj_text_log::on_draw_gui() {
    if (!engine::target_exists(target_)) target_ = engine::target_create(target_size_px, target_size_px);
    if (!engine::target_set(target_)) return;
    engine::draw_clear(engine::c_black, 0);
    engine::set_alpha(1);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    // Empty rows take no room: the lines stack from the top without gaps.
    int y = 0;
    for (const Line& line : text_data) {
        if (line.text.empty()) continue;
        engine::set_font(engine::font_from_number(line.font));
        engine::set_color(line.color);
        engine::draw_text(0, y, line.text);
        y += row_spacing_px;
    }
    engine::target_reset();
    engine::draw_target(target_, left_px, engine::gui_height() - area_height_px);
}

void obj_text_log::on_destroy() {
    engine::target_free(target_);
    target_ = -1;
}

void scr_text_log_add(std::string_view text, int font, feedback_color color, int icon) {
    auto& rt = engine::runtime();
    // A paused (suspended) log still counts: the line waits in it rather than in a second log.
    auto* log = first_including_suspended<obj_text_log>();
    if (!log) log = rt.create<obj_text_log>(0, 0);
    log->hand({std::string(text), font, color});
}
