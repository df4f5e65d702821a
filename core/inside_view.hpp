#pragma once

// 1 when the point lies inside the view widened by 192 px on every side, else 0 (view 0 is the
// one view the game uses).
constexpr double inside_view_margin_px = 192;
int scr_inside_view(double x, double y, int view = 0);
