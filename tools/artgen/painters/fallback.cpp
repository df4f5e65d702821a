/*
 * Fills every frame of a sprite strip with a loud placeholder: a magenta and black checkerboard,
 * crossed corner to corner and boxed in white.
 */
#include "tools/artgen/painters/painters.hpp"

namespace artgen {

void paint_fallback(const data::SpriteDef& def, Canvas& strip) {
    const Color magenta(255, 0, 220), black(0, 0, 0);
    for (int f = 0; f < def.frames; ++f) {
        Canvas frame(def.width, def.height);
        // Cells are 4 px: x 5, y 2 gives 1 + 0, odd, so magenta.
        frame.each([&](int x, int y, Color& p) { p = ((x / 4 + y / 4) & 1) ? magenta : black; });
        frame.line(0, 0, def.width - 1, def.height - 1, Color(255, 255, 255));
        frame.line(def.width - 1, 0, 0, def.height - 1, Color(255, 255, 255));
        frame.rect_outline(0, 0, def.width, def.height, Color(255, 255, 255));
        put_frame(strip, f, def.width, frame);
    }
}

}  // namespace artgen
