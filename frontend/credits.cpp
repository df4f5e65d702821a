/*
 * Plays a list of text lines two at a time, driven by a clock on the screen object. Creation
 * empties the shared list in the globals and fills it from the constant roll; each step then
 * advances the clock, and each draw shows the current pair at the opacity that the clock gives.
 * When no whole pair is left, the step resets the drawing state and goes to the main menu.
 */
#include "frontend/credits.hpp"

#include <array>

#include "core/globals.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "engine/text.hpp"
#include "frontend/menu_switch.hpp"
#include "interface/draw_utilities.hpp"

namespace {

struct CreditLine {
    const char* text;
    int font;
};

constexpr int heading = obj_credits::heading_font, text = obj_credits::text_font;

// The roll, in pairs: the title, five roles, the thanks and the support line.
constexpr std::array<CreditLine, 26> roll{{
    {"Quorlan", heading},
    {"Castevane", text},
    {"Lead developer", heading},
    {"Castevane", text},
    {"Programming", heading},
    {"The Quorlan team", text},
    {"Sound design", heading},
    {"Every note synthesised in our own workshop", text},
    {"Artwork", heading},
    {"Painted pixel by pixel by our own art generator", text},
    {"Interface design", heading},
    {"Castevane - castevane.example", text},
    {"Special thanks", heading},
    {"", text},
    {"Mira Oakhollow", text},
    {"Tobin Saltmarsh", text},
    {"Elsie Brackenridge", text},
    {"Arlo Fennimore", text},
    {"Wren Ashcombe", text},
    {"Hollis Quarry", text},
    {"Every early tester", text},
    {"Everyone who sent us a bug", text},
    {"Our families", text},
    {"", text},
    {"Support", heading},
    {"support@castevane.example", text},
}};

// Whether the pair from `index` has both of its lines in the roll.
bool whole_pair_at(int index) {
    // With 26 lines the last valid index is 24, as 24 + 2 = 26; index 26 ends the roll.
    return index >= 0 && index + 2 <= globals().Lines_Num;
}

}  // namespace

// Lines_Num decides where the line goes. Both lists are first cut or padded to that length, so
// text and font land at the same index even if the lists had drifted from the count.
void credit_add_line(const std::string& line, int font) {
    Globals& g = globals();
    g.Data.resize(static_cast<std::size_t>(g.Lines_Num));
    g.Fonts.resize(static_cast<std::size_t>(g.Lines_Num));
    g.Data.push_back(line);
    g.Fonts.push_back(font);
    ++g.Lines_Num;
}

void initial_solo(obj_credits& screen) {
    Globals& g = globals();
    g.Lines_Num = 0;
    g.Data.clear();
    g.Fonts.clear();
    screen.count = 0;
    screen.index = 0;
}

double credit_alpha(double count) {
    // A count of 50 gives 50 / 100 = 0.5, and 350 gives (400 - 350) / 100 = 0.5 on the way out. At
    // exactly 300 the last formula still gives 1, so there is no jump.
    if (count < obj_credits::fade_in_end) return count / obj_credits::fade_in_end;
    if (count < obj_credits::fade_out_start) return 1;
    return (obj_credits::pair_end - count) / (obj_credits::pair_end - obj_credits::fade_out_start);
}

int credit_solo(obj_credits& screen, double step) {
    screen.count += step;
    if (screen.count >= obj_credits::pair_end) {
        screen.index += 2;
        // Anything beyond 400 is dropped, not carried into the next pair.
        screen.count = 0;
    }
    // A roll cut short of its second line ends after its last whole pair instead of showing a
    // line that is not there.
    return whole_pair_at(screen.index) ? 0 : 1;
}

void draw_solo(const obj_credits& screen) {
    // A count of 0 also marks the frame in which the pair changes, so nothing is drawn then.
    if (screen.count <= 0 || !whole_pair_at(screen.index)) return;
    const Globals& g = globals();
    const double cx = engine::gui_width() / 2.0, cy = engine::gui_height() / 2.0;
    const double wrap = engine::gui_width() / 4.0;
    const auto first = static_cast<std::size_t>(screen.index);
    engine::set_alpha(credit_alpha(screen.count));
    engine::set_halign(engine::HAlign::center);
    engine::set_font(engine::font_from_number(g.Fonts[first]));
    // The first line ends at the centre and the second starts there, so wrapped text grows away
    // from the middle and the two never overlap.
    engine::set_valign(engine::VAlign::bottom);
    draw_text_shadowed(cx, cy, g.Data[first], wrap);
    engine::set_font(engine::font_from_number(g.Fonts[first + 1]));
    engine::set_valign(engine::VAlign::top);
    draw_text_shadowed(cx, cy, g.Data[first + 1], wrap);
    engine::set_alpha(1);
    engine::set_halign(engine::HAlign::left);
    engine::set_font(engine::Font::default_font);
}

void obj_credits::on_create() {
    initial_solo(*this);
    // The 26 lines make 13 pairs. At 2 a frame, a pair lasts 200 frames and the roll 2600. Adding
    // or removing a single line would shift the pairing of all lines after it.
    for (const CreditLine& line : roll) credit_add_line(line.text, line.font);
}

void obj_credits::on_step() {
    if (credit_solo(*this, step_per_frame) == 0) return;
    // Leaves the shared drawing state at its defaults before the next screen takes over.
    engine::set_alpha(1);
    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    menu_switch(menu_main);
}

void obj_credits::on_draw_gui() {
    draw_solo(*this);
}
