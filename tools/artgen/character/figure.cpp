/*
 * Builds body shapes from a pose's joints, paints a figure by running a Layer's part steps in
 * order of depth, and tiles such figures into sheets. Both sheet painters go through paint_cell,
 * which paints at half size on a canvas of its own, then mirrors, turns, shifts and doubles the
 * result into the sheet. Layer::hide uses the same shapes to cut later parts out of earlier paint,
 * so painting order decides what is covered. One Layer object serves a whole sheet, so state it
 * keeps between part calls carries over from cell to cell.
 */
#include "tools/artgen/character/figure.hpp"

#include <cmath>

namespace artgen::character {

namespace {

// Limb radii, art pixels.
constexpr double upper_arm_r = 1.25, forearm_r = 1.15, hand_r = 1.25;
// The first radius holds at the limb's root and the second at its end; limb_shape tapers evenly
// between them, so the knee gets 1.475.
constexpr double thigh_r = 1.55, shin_r = 1.4;

Joint lerp(Joint a, Joint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Builds the stretch from..to as one capsule per segment touched. After clamping to 0..2, an empty
// or reversed stretch gives an empty shape. A stretch of 0.5 to 1.5 gives two capsules, 0.5 to 1
// and 1 to 1.5, which meet at the middle joint.
Shape limb_shape(const Limb& limb, double from, double to, double r0, double r1, double grow) {
    Shape s;
    from = std::clamp(from, 0.0, 2.0);
    to = std::clamp(to, 0.0, 2.0);
    if (to <= from) return s;
    // Both branches come to r0 + (r1 - r0) * t / 2, so the two capsules are equally wide where
    // they meet: 1.2 at the elbow of a bare arm.
    auto radius = [&](double t) { return (t <= 1 ? r0 + (r1 - r0) * t * 0.5 : r0 + (r1 - r0) * (0.5 + (t - 1) * 0.5)) + grow; };
    if (from < 1) {
        const double e = std::min(to, 1.0);
        s.push_back(capsule(along(limb, from), along(limb, e), radius(from), radius(e)));
    }
    if (to > 1) {
        const double b = std::max(from, 1.0);
        s.push_back(capsule(along(limb, b), along(limb, to), radius(b), radius(to)));
    }
    return s;
}

// Works on its own copy, so the caller's pose stays put. A joint left out here would stay behind
// while the rest of the body moves.
Pose moved(Pose p, double dx, double dy) {
    auto mv = [&](Joint& j) { j.x += dx, j.y += dy; };
    mv(p.head);
    mv(p.neck);
    mv(p.pelvis);
    for (Limb* l : {&p.arm[0], &p.arm[1], &p.leg[0], &p.leg[1]}) {
        mv(l->root);
        mv(l->mid);
        mv(l->end);
    }
    return p;
}

// Paints one cell's art canvas and lays it, doubled, into the sheet at (px, py).
void paint_cell(Canvas& sheet, int px, int py, int cell, Anchor anchor, const CellPose& cp, Layer& layer,
                std::uint32_t seed) {
    // Each art pixel becomes a 2x2 block in the sheet. The anchor is in sheet pixels and is halved
    // to match, while the frame's shifts are applied below as art pixels.
    const int n = cell / 2;
    Canvas art(n, n);
    const double ox = anchor.body_x / 2.0, oy = anchor.body_y / 2.0;
    Brush brush{art, cp.frame.mirrored, seed};
    paint_figure(brush, moved(cp.pose, ox, oy), layer);
    if (!brush.painted) return;
    // Mirror about the body's centre line, which is the canvas centre only for 64-pixel cells.
    const int axis2 = static_cast<int>(std::lround(2 * (ox + body_centre_x)));  // twice the axis
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Color c = art.get(x, y);
            if (!c.a) continue;
            // Pixel x spans x to x + 1, hence the extra 1: with axis2 = 32, column 10 lands on 21
            // and column 21 on 10. The order of mirror, turns and shift matters, since swapping
            // them gives a different picture.
            int tx = cp.frame.mirrored ? axis2 - 1 - x : x, ty = y;
            // Each round is a quarter turn counter-clockwise on screen: with n = 32, the top right
            // pixel (31, 0) goes to the top left (0, 0).
            for (int q = 0; q < cp.frame.quarter_turns; ++q) {
                const int t = tx;
                tx = ty;
                ty = n - 1 - t;
            }
            tx += cp.frame.shift_x;
            ty += cp.frame.shift_y;
            // Without this test, a pixel pushed out of its cell would land in a neighbouring one.
            if (tx < 0 || ty < 0 || tx >= n || ty >= n) continue;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) sheet.set(px + tx * 2 + i, py + ty * 2 + j, c);
        }
}

}  // namespace

// A t outside 0..2 stops at the root or the end instead of running past the limb.
Joint along(const Limb& limb, double t) {
    if (t <= 1) return lerp(limb.root, limb.mid, std::max(t, 0.0));
    return lerp(limb.mid, limb.end, std::min(t - 1, 1.0));
}

Joint direction(double degrees) { return {std::cos(degrees * pi / 180), std::sin(degrees * pi / 180)}; }

Joint step(Joint from, double degrees, double distance) {
    const Joint d = direction(degrees);
    return {from.x + d.x * distance, from.y + d.y * distance};
}

double head_rx(const Pose& p) { return profile(p) ? head_rx_side : head_rx_front; }

Shape torso_shape(const Pose& p, double g) {
    const double nx = p.neck.x, top = p.neck.y + 0.3 - g, px = p.pelvis.x, py = p.pelvis.y;
    // The profile faces +x and is lopsided: ungrown, its top edge reaches 2.4 behind the neck and
    // 1.8 ahead of it. The upper corners follow the neck and the lower ones the pelvis, so the
    // torso leans and stretches with the pose.
    if (profile(p))
        return {polygon({{nx - 2.4 - g, top}, {nx + 1.8 + g, top}, {nx + 2.8 + g, top + 1.5}, {px + 2.5 + g, py - 0.8},
                         {px + 2.8 + g, py + 0.8 + g}, {px - 3.0 - g, py + 0.8 + g}, {px - 2.8 - g, py - 0.8},
                         {nx - 3.0 - g, top + 1.5}})};
    return {polygon({{nx - 3.0 - g, top}, {nx + 3.0 + g, top}, {nx + 4.3 + g, top + 1.3}, {px + 3.4 + g, py - 1.0},
                     {px + 3.8 + g, py + 0.8 + g}, {px - 3.8 - g, py + 0.8 + g}, {px - 3.4 - g, py - 1.0},
                     {nx - 4.3 - g, top + 1.3}})};
}

Shape neck_shape(const Pose& p, double g) {
    // The lower end lies 0.5 below the ungrown torso's top edge, so neck and torso overlap without
    // a gap.
    return {capsule({p.head.x, p.head.y + 3}, {p.neck.x, p.neck.y + 0.8}, 1.5 + g)};
}

Shape head_shape(const Pose& p, double g) { return {ellipse(p.head, head_rx(p) + g, head_ry + g)}; }

Shape arm_shape(const Pose& p, int arm, double from, double to, double g) {
    return limb_shape(p.arm[arm], from, to, upper_arm_r, forearm_r, g);
}

Shape hand_shape(const Pose& p, int arm, double g) {
    const Limb& l = p.arm[arm];
    // The fist sits a little past the wrist, along the forearm.
    const double dx = l.end.x - l.mid.x, dy = l.end.y - l.mid.y, len = std::max(std::hypot(dx, dy), 1e-6);
    // When elbow and wrist coincide, the floor on len prevents a division by zero and the fist
    // sits right on the wrist.
    return {circle({l.end.x + dx / len * 0.3, l.end.y + dy / len * 0.3}, hand_r + g)};
}

Shape leg_shape(const Pose& p, int leg, double from, double to, double g) {
    return limb_shape(p.leg[leg], from, to, thigh_r, shin_r, g);
}

Shape foot_shape(const Pose& p, int leg, double g) {
    const Joint a = p.leg[leg].end;
    // In profile the foot is longer and moved towards +x, the way the figure faces.
    if (profile(p)) return {ellipse({a.x + 0.9, a.y + 0.6}, 2.0 + g, 1.1 + g)};
    return {ellipse({a.x, a.y + 0.6}, 1.6 + g, 1.1 + g)};
}

// Index 0 is the main limb and 1 the off limb, as in paint_figure. Hands and feet go with their
// limbs and the neck with the torso, so hiding a part clears those as well.
Shape Layer::silhouette(const Pose& p, Part part) {
    Shape s;
    switch (part) {
        case Part::backdrop: break;
        case Part::leg_main:
        case Part::leg_off: {
            const int i = part == Part::leg_main ? 0 : 1;
            s = leg_shape(p, i);
            add(s, foot_shape(p, i));
            break;
        }
        case Part::torso:
            s = torso_shape(p);
            add(s, neck_shape(p));
            break;
        case Part::arm_main:
        case Part::arm_off: {
            const int i = part == Part::arm_main ? 0 : 1;
            s = arm_shape(p, i);
            add(s, hand_shape(p, i));
            break;
        }
        case Part::head: s = head_shape(p); break;
    }
    return s;
}

void Layer::hide(Brush& brush, const Pose& pose, Part part) {
    if (!brush.painted || part == Part::backdrop) return;
    // Growing by 1 also clears the one-pixel ring that fill draws around a shape.
    cut(brush, silhouette(pose, part), 1);
}

void paint_figure(Brush& brush, const Pose& pose, Layer& layer) {
    layer.part(brush, pose, Part::backdrop);
    // In profile the far (off) leg is behind the near one.
    if (profile(pose)) {
        layer.part(brush, pose, Part::leg_off);
        layer.part(brush, pose, Part::leg_main);
    } else {
        layer.part(brush, pose, Part::leg_main);
        layer.part(brush, pose, Part::leg_off);
    }
    // The off arm first: in profile it is the far one.
    auto arms_at = [&](Depth depth) {
        if (pose.arm[1].depth == depth) layer.part(brush, pose, Part::arm_off);
        if (pose.arm[0].depth == depth) layer.part(brush, pose, Part::arm_main);
    };
    // An arm is painted in the slot that matches its depth. A new Depth value needs a slot of its
    // own here, or arms that use it are left out.
    arms_at(Depth::behind_torso);
    layer.part(brush, pose, Part::torso);
    arms_at(Depth::over_torso);
    layer.part(brush, pose, Part::head);
    arms_at(Depth::over_head);
}

Anchor anchor_for_cell(int cell) {
    // The game draws a cell of this size at (x - offset) for its anchor offsets, and the body cell
    // at (x - 30, y - 60); the difference is where the body lies in the item's cell.
    struct Offsets {
        int cell, x, y;
    };
    static constexpr Offsets table[] = {{64, 30, 60}, {96, 64, 64}, {128, 64, 92}, {192, 92, 124}};
    // A 96-pixel cell gives (34, 4), which paint_cell halves to (17, 2). The differences in this
    // table are all even, so the figure lands on whole art pixels; an odd one would shift it by
    // half a pixel and change its rasterised edges. A size not listed gets (0, 0).
    for (const Offsets& o : table)
        if (o.cell == cell) return {o.x - 30, o.y - 60};
    return {0, 0};
}

// Cells without a pose stay as the new canvas left them. The anchor is zero because these are body
// cells themselves, not item cells around one.
Canvas paint_sheet(Layer& layer, std::uint32_t seed) {
    Canvas sheet(sheet_width, sheet_height);
    for (int row = 0; row < sheet_rows; ++row)
        for (int col = 0; col < sheet_columns; ++col)
            if (const auto cp = pose_for_cell(col, row))
                paint_cell(sheet, col * cell_px, row * cell_px, cell_px, {}, *cp, layer, seed);
    return sheet;
}

Canvas paint_action_sheet(Layer& layer, Action action, int cell, std::uint32_t seed) {
    const Band& band = band_of(action);
    // Columns run from 0 to band.frames inclusive. Rows are cast straight to Facing, so that
    // enum's values fix the row order.
    const int columns = band.frames + 1;
    Canvas sheet(columns * cell, 4 * cell);
    const Anchor anchor = anchor_for_cell(cell);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < columns; ++col)
            paint_cell(sheet, col * cell, row * cell, cell, anchor, pose_of(action, static_cast<Facing>(row), col), layer,
                       seed);
    return sheet;
}

}  // namespace artgen::character
