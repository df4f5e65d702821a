#include "tools/artgen/character/skeleton.hpp"

#include <cmath>

namespace artgen::character {

namespace {

constexpr double upper_arm = 2.9, forearm = 2.8;
constexpr double thigh = 3.6, shin = 3.5;

double rad(double degrees) { return degrees * pi / 180; }

// The middle joint of a two-bone limb from root to end. `side` +1 bends it toward (-dy, dx) of the
// root-to-end direction (a limb hanging down bends toward -x), -1 the other way; 0 keeps the joint on
// the straight line, which is how a limb pointing at the viewer looks.
Joint bend(Joint a, Joint c, double l1, double l2, double side) {
    const double dx = c.x - a.x, dy = c.y - a.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d < 1e-6) return {a.x, a.y + l1};
    const double ux = dx / d, uy = dy / d;
    if (side == 0 || d >= l1 + l2) {
        const double t = std::min(l1 / (l1 + l2), 1.0);
        return {a.x + dx * t, a.y + dy * t};
    }
    const double along = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
    const double h = std::sqrt(std::max(l1 * l1 - along * along, 0.0));
    return {a.x + ux * along - uy * h * side, a.y + uy * along + ux * h * side};
}

Limb arm_to(Joint shoulder, Joint hand, double side, Depth depth = Depth::over_torso) {
    return {shoulder, bend(shoulder, hand, upper_arm, forearm, side), hand, depth};
}

Limb leg_to(Joint hip, Joint ankle, double side) { return {hip, bend(hip, ankle, thigh, shin, side), ankle}; }

Joint offset(Joint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// Shoulders, hips and the resting hands of each drawn facing. Front and back are mirror images with
// the hands swapped: the main hand is on the viewer's left seen from the front.
struct Frame {
    Joint head, neck, pelvis, shoulder[2], hand[2], hip[2], ankle[2];
    double arm_side[2], leg_side;
    double hold[2];
};

Frame rest_frame(Facing facing) {
    Frame f{};
    f.head = {16, 10.6};
    f.neck = {16, 15.6};
    f.pelvis = {16, 21.4};
    if (facing == Facing::right) {
        f.head = {16.4, 10.6};
        f.pelvis = {15.8, 21.4};
        f.shoulder[0] = {15.6, 17.0};
        f.shoulder[1] = {16.4, 17.0};
        f.hand[0] = {16.2, 22.2};
        f.hand[1] = {16.8, 22.0};
        f.hip[0] = f.hip[1] = {15.8, 21.8};
        f.ankle[0] = {16.4, 28.6};
        f.ankle[1] = {15.6, 28.6};
        f.arm_side[0] = f.arm_side[1] = 1;  // elbows point back
        f.leg_side = -1;                    // knees point forward
        f.hold[0] = -35;                    // a blade held ready, point forward
        f.hold[1] = 60;
        return f;
    }
    const double s = facing == Facing::down ? 1 : -1;  // main hand on the viewer's left from the front
    f.shoulder[0] = {16 - 4.9 * s, 17.0};
    f.shoulder[1] = {16 + 4.9 * s, 17.0};
    f.hand[0] = {16 - 5.1 * s, 22.2};
    f.hand[1] = {16 + 5.1 * s, 22.2};
    f.hip[0] = {16 - 2.1 * s, 21.8};
    f.hip[1] = {16 + 2.1 * s, 21.8};
    f.ankle[0] = {16 - 2.1 * s, 28.6};
    f.ankle[1] = {16 + 2.1 * s, 28.6};
    f.arm_side[0] = 0.4 * s;  // elbows a little out
    f.arm_side[1] = -0.4 * s;
    f.leg_side = 0;
    f.hold[0] = 90 + 12 * s;
    f.hold[1] = 90 - 12 * s;
    return f;
}

Pose assemble(const Frame& f, Action action, Facing facing, int frame, int bob = 0) {
    Pose p;
    p.action = action;
    p.facing = facing;
    p.frame = frame;
    p.head = offset(f.head, 0, bob);
    p.neck = offset(f.neck, 0, bob);
    p.pelvis = offset(f.pelvis, 0, bob);
    for (int i = 0; i < 2; ++i) {
        p.arm[i] = arm_to(offset(f.shoulder[i], 0, bob), offset(f.hand[i], 0, bob), f.arm_side[i]);
        p.leg[i] = leg_to(offset(f.hip[i], 0, bob), f.ankle[i], f.leg_side);
        p.hold[i] = f.hold[i];
    }
    if (facing == Facing::right) p.arm[1].depth = Depth::behind_torso;
    return p;
}

// Mirror of a front pose for the back view: the same motion seen from behind.
Joint flip(Joint j) { return {32 - j.x, j.y}; }
double flip_angle(double a) { return 180 - a; }

Pose walk(Facing facing, int frame) {
    Frame f = rest_frame(facing);
    if (frame == 0) return assemble(f, Action::walk, facing, 0);
    const double phase = rad((frame - 1) * 45.0);
    const double s = std::sin(phase), c = std::cos(phase);
    // The body rises as the legs pass each other.
    const int bob = std::abs(s) < 0.5 ? -1 : 0;
    if (facing == Facing::right) {
        f.ankle[0] = {16.0 + 3.2 * s, 28.6 - 1.6 * std::max(0.0, c)};
        f.ankle[1] = {16.0 - 3.2 * s, 28.6 - 1.6 * std::max(0.0, -c)};
        f.hand[0] = {16.2 - 2.4 * s, 23.2 - 0.5 * std::abs(s)};
        f.hand[1] = {16.8 + 2.4 * s, 23.0 - 0.5 * std::abs(s)};
        f.hold[0] = -35 + 8 * s;
        f.hold[1] = 60 + 14 * s;
    } else {
        const double side = facing == Facing::down ? 1 : -1;
        f.ankle[0].y = 28.6 - 1.5 * std::max(0.0, s);
        f.ankle[1].y = 28.6 - 1.5 * std::max(0.0, -s);
        // A hand swinging forward comes toward the viewer (down) from the front, away from behind.
        f.hand[0] = offset(f.hand[0], 0.5 * side * std::abs(s), 0.8 * s * side);
        f.hand[1] = offset(f.hand[1], -0.5 * side * std::abs(s), -0.8 * s * side);
    }
    return assemble(f, Action::walk, facing, frame, bob);
}

struct HandKey {
    double x, y, hold;
};

Pose slash(Facing facing, int frame) {
    Frame f = rest_frame(facing);
    static constexpr HandKey side_keys[6] = {{18.0, 21.0, -50}, {14.2, 15.0, -125}, {15.0, 12.6, -95},
                                             {20.0, 14.0, -30}, {21.4, 18.0, 20},   {20.4, 21.6, 62}};
    static constexpr HandKey front_keys[6] = {{10.2, 21.0, -100}, {10.0, 13.6, -135}, {11.0, 11.6, -112},
                                              {13.6, 16.4, -30},  {16.2, 21.0, 40},   {17.2, 23.0, 80}};
    static constexpr double swing[6] = {0, 0, 0.1, 0.5, 0.9, 1.0};
    Pose p;
    if (facing == Facing::right) {
        const HandKey k = side_keys[frame];
        f.hand[0] = {k.x, k.y};
        f.hold[0] = k.hold;
        f.hand[1] = frame <= 2 ? Joint{14.6, 22.4} : Joint{17.8, 22.4};
        const double lean = frame >= 4 ? 0.6 : 0;
        f.head.x += lean;
        f.neck.x += lean;
        p = assemble(f, Action::slash, facing, frame);
        // The near arm raised past the face is in front of the head.
        if (frame >= 1 && frame <= 3) p.arm[0].depth = Depth::over_head;
    } else {
        const HandKey k = front_keys[frame];
        const bool back = facing == Facing::up;
        f.hand[0] = back ? flip({k.x, k.y}) : Joint{k.x, k.y};
        f.hold[0] = back ? flip_angle(k.hold) : k.hold;
        p = assemble(f, Action::slash, facing, frame);
        // From behind, a hand swinging in front of the body is hidden by it.
        if (back) p.arm[0].depth = frame >= 3 ? Depth::behind_torso : Depth::over_torso;
        else if (frame == 1 || frame == 2) p.arm[0].depth = Depth::over_head;
    }
    p.swing = swing[frame];
    return p;
}

Pose thrust(Facing facing, int frame) {
    Frame f = rest_frame(facing);
    constexpr double grip_span = 4.2;  // between the rear and the front hand on the shaft
    Pose p;
    if (facing == Facing::right) {
        static constexpr double rear_x[7] = {14.6, 13.6, 12.4, 15.4, 17.4, 17.4, 15.8};
        static constexpr double rear_y[7] = {20.6, 20.2, 19.8, 19.6, 19.6, 19.6, 20.2};
        const double angle = 4;
        f.hand[0] = {rear_x[frame], rear_y[frame]};
        f.hand[1] = offset(f.hand[0], grip_span * std::cos(rad(angle)), grip_span * std::sin(rad(angle)));
        f.hold[0] = f.hold[1] = angle;
        if (frame >= 3 && frame <= 5) {
            // A lunge: the far foot steps forward, the near one stays behind.
            f.ankle[0] = {13.8, 28.6};
            f.ankle[1] = {18.6, 28.6};
            f.head.x += 0.8;
            f.neck.x += 0.6;
        }
        p = assemble(f, Action::thrust, facing, frame);
    } else {
        const bool back = facing == Facing::up;
        static constexpr double down_y[7] = {19.0, 18.0, 16.6, 19.6, 22.0, 22.0, 20.0};
        static constexpr double up_y[7] = {21.0, 22.0, 23.0, 20.0, 17.0, 17.0, 19.0};
        const double angle = back ? -80 : 80;
        f.hand[0] = {back ? 17.6 : 14.4, back ? up_y[frame] : down_y[frame]};
        f.hand[1] = offset(f.hand[0], grip_span * std::cos(rad(angle)), grip_span * std::sin(rad(angle)));
        f.hold[0] = f.hold[1] = angle;
        p = assemble(f, Action::thrust, facing, frame);
        if (back) p.arm[0].depth = p.arm[1].depth = Depth::behind_torso;
    }
    return p;
}

Pose shoot(Facing facing, int frame) {
    Frame f = rest_frame(facing);
    static constexpr double pull[13] = {0, 0, 0, 0.25, 0.5, 0.75, 0.9, 1, 0, 0, 0, 0, 0};
    const bool nocked = frame >= 2 && frame <= 7;
    Pose p;
    if (facing == Facing::right) {
        static constexpr Joint bow[13] = {{19.0, 20.0}, {21.5, 18.0}, {23.5, 16.5}, {23.5, 16.5}, {23.5, 16.5},
                                          {23.5, 16.5}, {23.5, 16.5}, {23.5, 16.5}, {23.5, 16.5}, {22.8, 17.2},
                                          {21.6, 18.4}, {20.2, 19.6}, {19.0, 20.0}};
        static constexpr Joint draw[13] = {{18.0, 20.6}, {20.0, 18.5}, {22.5, 16.5}, {20.5, 16.5}, {19.0, 16.5},
                                           {17.5, 16.5}, {16.5, 16.5}, {15.5, 16.5}, {14.6, 15.8}, {15.6, 17.6},
                                           {17.0, 19.4}, {17.6, 20.6}, {18.0, 20.6}};
        f.hand[1] = bow[frame];
        f.hand[0] = draw[frame];
        f.hold[1] = f.hold[0] = -90;  // the bow stands upright
        p = assemble(f, Action::shoot, facing, frame);
    } else {
        const bool back = facing == Facing::up;
        // Aimed at the viewer (down) or away (up): the bow lies across in front of the chest or
        // above the head, and the string comes back toward the face.
        static constexpr double reach[13] = {0, 0.4, 1, 1, 1, 1, 1, 1, 1, 0.8, 0.5, 0.2, 0};
        const double r = reach[frame];
        const Joint bow_rest = {17.6, 22.4}, bow_aim = back ? Joint{16.5, 5.0} : Joint{16.5, 22.5};
        const Joint bow_at = {bow_rest.x + (bow_aim.x - bow_rest.x) * r, bow_rest.y + (bow_aim.y - bow_rest.y) * r};
        const double back_off = back ? 8.0 : -4.5;  // the string hand comes back toward the face
        const Joint draw_at = offset(bow_at, -0.6, back_off * pull[frame] + (back ? 0.8 : -0.6) * r);
        f.hand[1] = back ? Joint{32 - bow_at.x, bow_at.y} : bow_at;
        f.hand[0] = back ? Joint{32 - draw_at.x, draw_at.y} : draw_at;
        if (r == 0) {
            f.hand[0] = rest_frame(facing).hand[0];
            f.hand[1] = rest_frame(facing).hand[1];
        }
        f.hold[1] = f.hold[0] = back ? 180 : 0;  // the bow lies across
        p = assemble(f, Action::shoot, facing, frame);
        if (back && r > 0) p.arm[0].depth = p.arm[1].depth = Depth::behind_torso;
    }
    p.string_pull = pull[frame];
    p.nocked = nocked;
    return p;
}

Pose spellcast(Facing facing, int frame) {
    Frame f = rest_frame(facing);
    Pose p;
    if (facing == Facing::right) {
        static constexpr Joint near[7] = {{16.2, 23.2}, {17.6, 20.0}, {18.6, 17.0}, {19.0, 14.0},
                                          {20.0, 11.6}, {21.0, 15.0}, {20.0, 18.4}};
        f.hand[0] = near[frame];
        f.hand[1] = frame == 0 ? f.hand[1] : offset(near[frame], -0.8, -0.4);
        f.hold[0] = f.hold[1] = frame == 0 ? 60 : -60;
        p = assemble(f, Action::spellcast, facing, frame);
    } else {
        static constexpr Joint main_hand[7] = {{9.8, 23.2}, {11.0, 20.0}, {10.4, 16.0}, {10.0, 12.2},
                                               {11.2, 8.8},  {13.0, 19.0}, {11.6, 21.2}};
        const bool back = facing == Facing::up;
        const Joint k = main_hand[frame];
        const Joint mirror = {32 - k.x, k.y};
        f.hand[0] = back ? mirror : k;
        f.hand[1] = back ? k : mirror;
        f.hold[0] = back ? 80 : 100;
        f.hold[1] = back ? 100 : 80;
        if (frame == 0) f.hand[0] = rest_frame(facing).hand[0], f.hand[1] = rest_frame(facing).hand[1];
        p = assemble(f, Action::spellcast, facing, frame);
        if (frame == 4) p.arm[0].depth = p.arm[1].depth = back ? Depth::over_torso : Depth::over_head;
        if (back && frame == 5) p.arm[0].depth = p.arm[1].depth = Depth::behind_torso;
    }
    return p;
}

// Down onto the ground: crouch, kneel, then stretched out on the back (a front pose turned).
CellPose lie(int frame) {
    if (frame >= 4) {
        CellPose cp{assemble(rest_frame(Facing::down), Action::lie, Facing::down, frame), {}};
        cp.frame.quarter_turns = 1;
        cp.frame.shift_x = -2;
        cp.frame.shift_y = frame == 4 ? 6 : 7;
        return cp;
    }
    static constexpr int drop[4] = {0, 2, 4, 6};
    Frame f = rest_frame(Facing::down);
    const int d = drop[frame];
    Pose p = assemble(f, Action::lie, Facing::down, frame, d);
    // Feet stay on the ground; the knees bend outward as the body sinks.
    for (int i = 0; i < 2; ++i) {
        const double out = i == 0 ? -1 : 1;
        const Joint hip = p.leg[i].root;
        const Joint ankle = {f.ankle[i].x + out * 0.8 * d / 2, f.ankle[i].y};
        p.leg[i] = leg_to(hip, ankle, d == 0 ? 0 : -out);
        if (frame >= 2) {
            // Hands come down to the ground beside the knees.
            const Joint hand = {f.hand[i].x + out * 0.6, std::min(f.hand[i].y + d, 28.4)};
            p.arm[i] = arm_to(p.arm[i].root, hand, out * -1);
        }
    }
    return {p, {}};
}

}  // namespace

const Band& band_of(Action action) {
    for (const Band& b : bands)
        if (b.action == action) return b;
    return bands[2];
}

CellPose pose_of(Action action, Facing facing, int frame) {
    if (action == Action::lie) return lie(frame);
    const bool left = facing == Facing::left;
    const Facing drawn = left ? Facing::right : facing;
    CellPose cp;
    switch (action) {
        case Action::walk: cp.pose = walk(drawn, frame); break;
        case Action::slash: cp.pose = slash(drawn, frame); break;
        case Action::thrust: cp.pose = thrust(drawn, frame); break;
        case Action::shoot: cp.pose = shoot(drawn, frame); break;
        case Action::spellcast: cp.pose = spellcast(drawn, frame); break;
        case Action::lie: break;
    }
    cp.frame.mirrored = left;
    return cp;
}

std::optional<CellPose> pose_for_cell(int column, int row) {
    if (column < 0 || column >= sheet_columns) return std::nullopt;
    for (const Band& b : bands) {
        if (row < b.first_row || row >= b.first_row + b.rows) continue;
        if (b.action == Action::lie) {
            // The counter can stop one past the last frame; that cell repeats it.
            if (column > b.frames + 1) return std::nullopt;
            return pose_of(b.action, Facing::down, std::min(column, b.frames));
        }
        const Facing facing = static_cast<Facing>(row - b.first_row);
        if (column <= b.frames) return pose_of(b.action, facing, column);
        // One column past the last frame is reached for a frame when the facing turns mid-action;
        // it shows the standing frame rather than nothing.
        if (column == b.frames + 1) return pose_of(b.action, facing, 0);
        return std::nullopt;
    }
    return std::nullopt;
}

Joint place(const CellFrame& frame, Joint p) {
    if (frame.mirrored) p.x = 2 * body_centre_x - p.x;
    for (int i = 0; i < frame.quarter_turns; ++i) p = {p.y, art_cell - p.x};
    return {p.x + frame.shift_x, p.y + frame.shift_y};
}

PixelBox head_box_px(int column, int row) {
    const auto cp = pose_for_cell(column, row);
    if (!cp) return {};
    const Joint c = place(cp->frame, cp->pose.head);
    double rx = cp->pose.facing == Facing::right ? head_rx_side : head_rx_front, ry = head_ry;
    if (cp->frame.quarter_turns % 2) std::swap(rx, ry);
    const int ox = column * cell_px, oy = row * cell_px;
    return {ox + static_cast<int>(std::floor((c.x - rx) * 2)), oy + static_cast<int>(std::floor((c.y - ry) * 2)),
            ox + static_cast<int>(std::ceil((c.x + rx) * 2)), oy + static_cast<int>(std::ceil((c.y + ry) * 2))};
}

}  // namespace artgen::character
