#include <sstream>
#include <string>
#include <vector>

#include "tools/artgen/palette.hpp"
#include "tools/artgen/painters/painters.hpp"
#include "tools/artgen/text.hpp"

// Pictures the game loads by file name: the score screen's backdrop, the death banner and the eight
// tutorial pictures.
namespace artgen {

namespace {

// Splits `text` into lines no wider than `width` px in `style`.
std::vector<std::string> wrap(const std::string& text, const TextStyle& style, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        int w = 0, h = 0;
        text_size(candidate, style, &w, &h);
        if (w > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A framed panel at art scale: dark slate inside a wooden frame with lit top-left edges.
Canvas panel(int w, int h, const Ramp& face, const Ramp& frame) {
    Canvas c(w, h);
    c.rect(0, 0, w, h, frame[1]);
    c.rect(1, 1, w - 2, h - 2, frame[3]);
    c.rect(1, 1, w - 2, 1, frame[4]);
    c.rect(1, 1, 1, h - 2, frame[4]);
    c.rect(2, 2, w - 4, h - 4, frame[2]);
    c.rect(3, 3, w - 6, h - 6, face[1]);
    c.rect(3, 3, w - 6, 1, face[0]);
    c.rect(3, 3, 1, h - 6, face[0]);
    c.each([&](int x, int y, Color& p) {
        if (x > 3 && y > 3 && x < w - 4 && y < h - 4 && (hash_xy(x, y, 5) % 23 == 0)) p = face[2];
    });
    // Corner studs.
    for (int cx : {1, w - 3})
        for (int cy : {1, h - 3}) {
            c.rect(cx, cy, 2, 2, pal::gold[3]);
            c.set(cx, cy, pal::gold[5]);
        }
    return c;
}

Canvas score_screen() {
    constexpr int w = 340, h = 250;
    const Ramp slate = make_ramp(Color::hex(0x15131c), Color::hex(0x2a2634), Color::hex(0x4a4456), 5);
    Canvas art = panel(w / 2, h / 2, slate, pal::wood);
    // The name's banner along the top, a cloth ribbon with folded ends.
    const Ramp& ribbon = pal::blood;
    art.rect(20, 0, w / 2 - 40, 11, ribbon[2]);
    art.rect(20, 0, w / 2 - 40, 1, ribbon[4]);
    art.rect(20, 10, w / 2 - 40, 1, ribbon[0]);
    art.polygon({{12, 2}, {20, 2}, {20, 12}, {12, 12}, {15, 7}}, ribbon[1]);
    art.polygon({{w / 2.0 - 20, 2}, {w / 2.0 - 12, 2}, {w / 2.0 - 15, 7}, {w / 2.0 - 12, 12}, {w / 2.0 - 20, 12}}, ribbon[1]);
    // Dividers under the epitaph and at the foot of the counters.
    for (int y : {55, 121}) {
        art.rect(14, y, w / 2 - 28, 1, pal::wood[1]);
        art.rect(14, y + 1, w / 2 - 28, 1, slate[3]);
        art.set(w / 4, y, pal::gold[4]);
    }
    return art.scaled2();
}

Canvas you_have_died() {
    const TextStyle style{26, true, false, Color(255, 255, 255)};
    int tw = 0, th = 0;
    text_size("You have died", style, &tw, &th);
    Canvas art(tw + 8, th + 6);
    draw_text(art, 4, 3, "You have died", style);
    // Blood-red letters, lit at the top, darker towards their feet, with a dark rim and a drop shadow.
    const int top = 3, bottom = 3 + th;
    art.each([&](int, int y, Color& p) {
        if (!p.a) return;
        const double t = static_cast<double>(y - top) / (bottom - top);
        p = t < 0.3 ? pal::blood[5] : t < 0.55 ? pal::blood[4] : t < 0.8 ? pal::blood[3] : pal::blood[2];
    });
    outline(art, pal::outline_dark, true);
    Canvas shadow = art;
    shadow.each([](int, int, Color& p) {
        if (p.a) p = Color(0, 0, 0, 120);
    });
    Canvas out(art.width() + 1, art.height() + 1);
    out.blit(shadow, 1, 1);
    out.blit(art, 0, 0);
    return out.scaled2();
}

enum class Pointer { bottom_left, top_left, bottom, top, right };

struct Tip {
    const char* text;
    Pointer pointer;
    int pointer_at;  // along the edge, px of the picture
    int width = 192, body_height = 72;
};

// A note on parchment with a pointer to what it explains. Each step puts its picture's corner at a
// fixed place beside its target, so the size and the pointer of each note are chosen to reach the
// target from there without covering it.
Canvas tooltip(const Tip& tip) {
    constexpr int tail = 14;
    const int w = tip.width, body_h = tip.body_height;
    const bool right = tip.pointer == Pointer::right;
    Canvas art((w + (right ? tail : 0)) / 2, (body_h + 2 * tail) / 2);
    const int top = tail / 2;
    const Ramp& paper = pal::cloth;
    Canvas body = panel(w / 2, body_h / 2, make_ramp(paper[3], paper[4], paper[5], 5), pal::wood);
    art.blit(body, 0, top);
    const int p = tip.pointer_at / 2;
    const int bottom = top + body_h / 2;
    const double edge = w / 2 - 1.0;
    switch (tip.pointer) {
    case Pointer::bottom_left:
        art.polygon({{3, bottom - 1.0}, {12, bottom - 1.0}, {0, bottom + 6.0}}, pal::wood[3]);
        break;
    case Pointer::top_left:
        art.polygon({{3, top + 1.0}, {12, top + 1.0}, {0, top - 6.0}}, pal::wood[3]);
        break;
    case Pointer::bottom:
        art.polygon({{p - 4.0, bottom - 1.0}, {p + 4.0, bottom - 1.0}, {p + 0.0, bottom + 6.0}}, pal::wood[3]);
        break;
    case Pointer::top:
        art.polygon({{p - 4.0, top + 1.0}, {p + 4.0, top + 1.0}, {p + 0.0, top - 6.0}}, pal::wood[3]);
        break;
    case Pointer::right:
        art.polygon({{edge, p - 4.0}, {edge, p + 4.0}, {edge + 7.0, p + 0.0}}, pal::wood[3]);
        break;
    }
    outline(art, pal::outline_dark);
    Canvas out = art.scaled2();
    const TextStyle style{11, true, true, pal::wood[0]};
    const std::vector<std::string> lines = wrap(tip.text, style, w - 24);
    int lw = 0, lh = 0;
    text_size("Ag", style, &lw, &lh);
    int y = tail + body_h / 2 - static_cast<int>(lines.size()) * lh / 2;
    for (const std::string& line : lines) {
        draw_text(out, w / 2, y, line, style, Align::center);
        y += lh;
    }
    return out;
}

}  // namespace

void add_misc_files(Registry& r) {
    r.file_writers.push_back([](FileSink& sink) {
        sink.save_png("misc/score_screen.png", score_screen());
        sink.save_png("misc/you_have_died.png", you_have_died());
        // Where each lands (800 x 480 interface): 1 over the bar's foot, pointing down at the
        // inventory tab; 2 over the inventory's first row; 3 and 4 left of the bar's tabs; 5 left of
        // the crafting tab, pointing at it; 7 centred over the hotbar.
        static constexpr Tip tips[8] = {
            {"Things lie about everywhere. Tap one, or stand by it and press the action key, to pick it up.",
             Pointer::bottom_left, 0},
            {"Open your inventory from the button bar.", Pointer::bottom, 139, 170, 36},
            {"Tap an item to see what it is and what you can do with it.", Pointer::bottom, 114, 192, 50},
            {"The button bar opens your windows: inventory, equipment, crafting and more.", Pointer::top, 75},
            {"Drag a window by its top edge to put it where you like it.", Pointer::top, 75},
            {"Open crafting from the button bar, then pick a category.", Pointer::right, 53, 150, 72},
            {"Pick a recipe: when you have its parts, craft it.", Pointer::top_left, 0},
            {"Your hotbar: items placed here are one tap away.", Pointer::bottom, 96},
        };
        for (int i = 0; i < 8; ++i)
            sink.save_png("tooltips/tooltip_" + std::to_string(i) + ".fw.png", tooltip(tips[i]));
    });
}

}  // namespace artgen
