/*
 * Tests the point against the widened view, edges included: a view from 0 to 800 accepts -192 to
 * 992.
 */
#include "core/inside_view.hpp"

#include "engine/runtime.hpp"

int scr_inside_view(double x, double y, int view) {
    const engine::View& v = engine::runtime().view();
    return x >= v.x - inside_view_margin_px && x <= v.x + v.width + inside_view_margin_px &&
                   y >= v.y - inside_view_margin_px && y <= v.y + v.height + inside_view_margin_px
               ? 1
               : 0;
}
