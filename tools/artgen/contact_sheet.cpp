/*
 * Lays captioned sprites out in rows on one dark canvas of fixed width. A first pass over the
 * items shrinks each image, measures its caption and fixes its cell; only then is the height
 * known, so the canvas is made and a second pass paints checker, sprite and caption.
 */
#include "tools/artgen/contact_sheet.hpp"

#include <algorithm>

#include "tools/artgen/text.hpp"

namespace artgen {

namespace {

constexpr int sheet_width_px = 2048;
constexpr int largest_cell_px = 224;  // bigger sprites are shrunk to fit
constexpr int padding_px = 6;
constexpr int label_size_pt = 8;

struct Placed {
    const SheetItem* item;
    Canvas image;
    std::string name;
    int x, y, cell_w, cell_h;
};

}  // namespace

Canvas contact_sheet(const std::vector<SheetItem>& items, const std::string& title) {
    const TextStyle label{label_size_pt, false, true, Color(220, 220, 228)};
    const TextStyle bad_label{label_size_pt, true, true, Color(255, 90, 90)};
    const TextStyle title_style{14, true, true, Color(255, 255, 255)};
    int label_h = 0, unused = 0;
    text_size("Ag_", label, &unused, &label_h);
    int title_h = 0;
    text_size(title, title_style, &unused, &title_h);

    std::vector<Placed> placed;
    int x = padding_px, y = title_h + 2 * padding_px, row_h = 0;
    for (const SheetItem& item : items) {
        const int biggest = std::max(item.image.width(), item.image.height());
        // Rounds up, so the longer side never exceeds 224 px: 224 gives 1, 225 gives 2 and 449
        // gives 3.
        const int shrink = std::max(1, (biggest + largest_cell_px - 1) / largest_cell_px);
        Canvas img = item.image.shrunk(shrink);
        std::string name = item.name;
        if (shrink > 1) name += " 1/" + std::to_string(shrink);
        int name_w = 0, name_h = 0;
        text_size(name, item.fallback ? bad_label : label, &name_w, &name_h);
        const int cell_w = std::max(img.width(), name_w) + padding_px;
        const int cell_h = img.height() + label_h + padding_px;
        // The test on x keeps an item wider than the sheet from opening yet another row when it
        // already stands first in one.
        if (x + cell_w > sheet_width_px && x > padding_px) {
            x = padding_px;
            y += row_h;
            row_h = 0;
        }
        placed.push_back({&item, std::move(img), std::move(name), x, y, cell_w, cell_h});
        x += cell_w;
        row_h = std::max(row_h, cell_h);
    }
    const int height = y + row_h + padding_px;

    Canvas sheet(sheet_width_px, height, Color(40, 42, 52));
    draw_text(sheet, padding_px, padding_px, title, title_style);
    for (const Placed& p : placed) {
        // Centres the image over its caption: a 32 px image with a 60 px caption has a 66 px cell
        // and starts (66 - 6 - 32) / 2 = 14 px in.
        const int ix = p.x + (p.cell_w - padding_px - p.image.width()) / 2;
        for (int j = 0; j < p.image.height(); ++j)
            for (int i = 0; i < p.image.width(); ++i)
                sheet.set(ix + i, p.y + j, ((i / 4 + j / 4) & 1) ? Color(58, 60, 72) : Color(50, 52, 63));
        sheet.blit(p.image, ix, p.y);
        draw_text(sheet, p.x + (p.cell_w - padding_px) / 2, p.y + p.image.height() + 1, p.name,
                  p.item->fallback ? bad_label : label, Align::center);
    }
    return sheet;
}

}  // namespace artgen
