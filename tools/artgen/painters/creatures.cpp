/*
 * Draws creature sprite strips procedurally and registers a painter under each sprite name. For
 * most kinds paint_sheet takes a whole strip, works out facing and step for each frame, lets the
 * kind's painter draw on an oversized canvas and then crops, doubles and stores the result. The
 * kind painters mostly pass colours and proportions to a shared body plan and may add details on
 * top. Most plans draw a sideways figure facing left and flip the finished canvas for right.
 * Butterflies, the combat dummy and the crumbling golem are painted one half-size frame at a time
 * without paint_sheet.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/painters/kit.hpp"
#include "tools/artgen/painters/painters.hpp"

// Creature sheets: four blocks of four frames, one block per facing in the order up, left, down,
// right. Walk frames step through a stride; attack frames wind up to the blow on the block's last
// frame (the game plays them forward and back); special frames lower the head to graze. Right is
// left mirrored. Each kind is built from a few body plans: four-legged beasts, upright walkers,
// fliers and crawlers.
namespace artgen {

namespace {

// The values are the block numbers of the sheet; paint_sheet casts a block index straight to a
// Facing, so the order must not change.
enum class Facing { up = 0, left = 1, down = 2, right = 3 };
enum class Action { walk, attack, special, dead };

// The position within the block is already brought to four steps, whatever the number of frames,
// by paint_sheet. The body plans build their cycles on that range.
struct Pose {
    Facing facing;
    int step;  // 0..3 within the block
    Action action;
};

// The kinds fill this by position: body ramp, accent, then the eye where the default dark one is
// not wanted, as with the wolf's yellow.
struct Look {
    Ramp body;
    Color accent;   // face, beak, horns, spots
    Color eye = Color::hex(0x101018);
};

// Six steps, 0 darkest to 5 lightest. The body plans index r[0] to r[5] directly, so a shorter
// ramp would break them.
Ramp ramp_of(std::uint32_t dark, std::uint32_t mid, std::uint32_t light) {
    return make_ramp(Color::hex(dark), Color::hex(mid), Color::hex(light), 6);
}

// Every pixel of the part takes the nearest step of its ramp (alpha kept): the light falls in the
// palette's steps, as on everything else, instead of in a smooth gradient.
void snap_to_ramp(Canvas& part, const Ramp& r) {
    part.each([&](int, int, Color& p) {
        if (p.a == 0) return;
        // The start value lies far above the largest possible distance, 3 * 255 * 255 = 195075, so
        // the first step is always taken. On a tie the lower step wins. Any colour that is not in
        // the ramp is lost here, which is why glows, eyes and marks are painted after snapping.
        int best = 0, best_d = 1 << 30;
        for (int i = 0; i < r.size(); ++i) {
            const int dr = p.r - r[i].r, dg = p.g - r[i].g, db = p.b - r[i].b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < best_d) best = i, best_d = d;
        }
        p = r[best].with_alpha(p.a);
    });
}

// A volume-shaded ellipse in the ramp's steps: the basic body part.
void blob(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& r, int base = 3) {
    // Drawn on a canvas of its own, so that shading and snapping touch this part only and leave
    // what is already on c as it is.
    Canvas part(c.width(), c.height());
    part.ellipse(cx, cy, rx, ry, r[base]);
    shade_volume(part, cx, cy, rx, ry, 0.45);
    snap_to_ramp(part, r);
    c.blit(part, 0, 0);
}

void leg(Canvas& c, double x, double top, double bottom, double w, Color col) {
    c.rect(static_cast<int>(std::round(x - w / 2)), static_cast<int>(std::round(top)), static_cast<int>(w),
           static_cast<int>(std::round(bottom - top)), col);
}

// --- Four-legged beasts ---------------------------------------------------------------------------

struct BeastShape {
    double length, height;  // body, art px
    double leg_len, leg_w;
    double head_r;
    double neck;  // how far forward and up the head sits
    bool long_ears, horns, snout, tail_fluff, wool;
    bool rat = false;  // round ears and a long bare tail, which is what tells a rat from behind
};

// Expects an empty canvas, since the front and back views draw on c directly and outline whatever
// is on it. The foot argument is the ground row, and the body is built upwards from there.
void beast(Canvas& c, const Pose& p, const BeastShape& s, const Look& look, int foot) {
    const int cx = c.width() / 2;
    // Over steps 0 to 3 this runs 0, 1, 0, -1: legs together, apart, together, apart the other
    // way. The bob lifts the body half a pixel on steps 1 and 3.
    const double stride = std::sin(p.step * M_PI / 2);
    const double bob = (p.step % 2) * 0.5;
    // For a cow (legs 6, body height 9) with foot at 30 the body's centre is at 30 - 6 - 4.5 =
    // 19.5, or 19 on a bobbing step.
    const double body_y = foot - s.leg_len - s.height / 2 - bob;
    const Ramp& r = look.body;
    const Color dark_leg = r[1], leg_col = r[2];
    double lunge = 0, graze = 0;
    // Grows from 0 at step 0 to 3.6 at step 3 and feeds every part of the blow below. Grazing runs
    // from 0 to 1 in the same steps.
    if (p.action == Action::attack) lunge = p.step * 1.2;
    if (p.action == Action::special) graze = p.step / 3.0;

    if (p.facing == Facing::left || p.facing == Facing::right) {
        Canvas side(c.width(), c.height());
        // A lunge: the body crouches and springs forward, the forelegs reach, the head stretches out
        // low on its neck with the jaws open. The head never leaves the body: a neck joins them.
        const double spring = lunge * 0.6, crouch = p.action == Action::attack ? std::min(1.0, lunge * 0.5) : 0;
        // The figure faces left here, so springing forward means a smaller x, and crouching a
        // larger y.
        const double bx = cx - spring, by = body_y + crouch;
        // A full graze cancels the neck's height and puts the head 0.6 body heights below the
        // body's centre. At the end of a lunge a wolf's head has moved from 8.2 to about 12.2
        // pixels in front of the canvas middle, and about 1.4 closer to the body's height.
        const double hx = bx - s.length / 2 - s.head_r * 0.4 - lunge * 0.5,
                     hy = by - s.neck + graze * (s.neck + s.height * 0.6) + lunge * 0.4;
        const double reach = p.action == Action::attack ? lunge * 0.8 : 0;
        // Far legs, body, near legs, head.
        leg(side, bx - s.length / 3 + stride * 1.5 - reach, by, foot - 0.5, s.leg_w, dark_leg);
        // Painted before the body, so the body hides their tops. Their stride has the opposite
        // sign to the near legs: the far foreleg moves with the near hind leg, and the other two
        // move against them.
        leg(side, bx + s.length / 3 - stride * 1.5 + reach * 0.5, by, foot - 0.5, s.leg_w, dark_leg);
        blob(side, bx, by, s.length / 2, s.height / 2, r);
        // Covers the gap that opens when the head stretches out; the head is painted later and
        // hides the far end.
        side.thick_line(bx - s.length / 2 + 1.5, by - s.height * 0.2, hx + s.head_r * 0.4, hy + s.head_r * 0.2,
                        std::max(2.0, s.head_r * 1.2), r[3]);
        if (s.wool)
            for (int i = 0; i < 6; ++i) side.set(cx - 4 + i * 2, static_cast<int>(body_y - s.height / 2 + 1 + (i % 2)), r[5]);
        leg(side, bx - s.length / 3 - stride * 1.5 - reach, by + 1, foot, s.leg_w, leg_col);
        leg(side, bx + s.length / 3 + stride * 1.5 + reach * 0.5, by + 1, foot, s.leg_w, leg_col);
        // Tail.
        if (s.tail_fluff) side.circle(bx + s.length / 2, by - 1, 1.6, r[5]);
        else if (s.rat) {
            // The rat's tail has two pieces, and only the tip follows the stride.
            side.line(static_cast<int>(bx + s.length / 2), static_cast<int>(by), static_cast<int>(bx + s.length / 2) + 2,
                      static_cast<int>(by + 2), look.accent);
            side.line(static_cast<int>(bx + s.length / 2) + 2, static_cast<int>(by + 2), static_cast<int>(bx + s.length / 2) + 3,
                      static_cast<int>(by + 2 + stride), look.accent);
        } else side.line(static_cast<int>(bx + s.length / 2), static_cast<int>(by - 1), static_cast<int>(bx + s.length / 2) + 2,
                       static_cast<int>(by + 1 + stride), r[2]);
        // A woolly beast has a dark face instead of one in the colour of its fleece.
        blob(side, hx, hy, s.head_r, s.head_r * 0.9, s.wool ? ramp_of(0x1a1418, 0x3a3034, 0x6a5c60) : r);
        if (s.snout) side.ellipse(hx - s.head_r * 0.8, hy + s.head_r * 0.3, s.head_r * 0.55, s.head_r * 0.45, look.accent);
        if (s.long_ears) {
            side.rect(static_cast<int>(hx), static_cast<int>(hy - s.head_r - 3), 2, 3, r[3]);
            side.set(static_cast<int>(hx), static_cast<int>(hy - s.head_r - 3), look.accent);
        } else {
            side.set(static_cast<int>(hx + 1), static_cast<int>(hy - s.head_r), r[2]);
            side.set(static_cast<int>(hx + 1), static_cast<int>(hy - s.head_r - 1), r[2]);
        }
        if (s.horns) side.line(static_cast<int>(hx), static_cast<int>(hy - s.head_r), static_cast<int>(hx - 2),
                               static_cast<int>(hy - s.head_r - 2), Color::hex(0xe8dcc0));
        side.set(static_cast<int>(hx - s.head_r * 0.4), static_cast<int>(hy - s.head_r * 0.2), look.eye);
        if (p.action == Action::attack && p.step >= 1) {  // open jaws, teeth showing
            const int jx = static_cast<int>(hx - s.head_r - 0.5), jy = static_cast<int>(hy + s.head_r * 0.4);
            side.rect(jx - 1, jy, 3, 1, pal::outline_dark);
            side.set(jx - 1, jy - 1, pal::white);
            side.set(jx - 1, jy + 1, pal::white);
        }
        // Outlined once as a whole, so that no dark lines run between the parts, and before the
        // flip, so that left and right match.
        outline(side, pal::outline_dark);
        c.blit(p.facing == Facing::right ? side.flipped_x() : side, 0, 0);
        return;
    }

    // Front (down) and back (up): the body seen end-on, the near legs under it, the head in front
    // (down) or just its crown showing over the back (up).
    const double bw = s.height * 0.5 + s.length * 0.12 + (s.rat ? 0.8 : 0);
    const double spread = bw * 0.5;
    const bool front = p.facing == Facing::down;
    // A positive value lifts the left leg and a negative one the right, by up to 1.2 pixels;
    // during an attack both feet stay down.
    const double swing = p.action == Action::attack ? 0 : stride * 1.2;
    const Ramp head_ramp = s.wool ? ramp_of(0x1a1418, 0x3a3034, 0x6a5c60) : r;
    // Attacking away from the viewer, it rears: the body rises, the head lunges up and forward and
    // the hind legs brace apart.
    const double rear = !front && p.action == Action::attack ? lunge : 0;
    const double brace = rear > 0 ? 1 : 0;
    if (!front) {
        // Painted ahead of the body, which covers the lower part of the head and leaves the crown
        // and ears. The front view paints its head after the body for the opposite effect.
        const double hy = body_y - s.height / 2 + graze * s.height * 0.5 - rear * 0.9;
        if (rear > 0) c.thick_line(cx, body_y - s.height / 2, cx, hy, std::max(2.0, s.head_r * 1.1), r[2]);
        blob(c, cx, hy, s.head_r * 0.85, s.head_r * 0.7, head_ramp);
        if (s.long_ears)
            for (int ex : {cx - 2, cx + 1}) c.rect(ex, static_cast<int>(hy - s.head_r - 2), 1, 3, r[3]);
        else if (s.rat)
            for (int ex : {cx - 2, cx + 2}) {
                c.circle(ex, hy - s.head_r * 0.6, 1.1, r[3]);
                c.set(ex, static_cast<int>(hy - s.head_r * 0.6), look.accent);
            }
        else
            for (int ex : {cx - 2, cx + 1}) c.set(ex, static_cast<int>(hy - s.head_r), r[2]);
    }
    leg(c, cx - spread - brace, body_y, foot - std::max(0.0, swing), s.leg_w, r[1]);
    leg(c, cx + spread + brace, body_y, foot - std::max(0.0, -swing), s.leg_w, r[1]);
    blob(c, cx, body_y - rear * 0.4, bw, s.height / 2 + 0.5, r);
    if (s.wool)
        for (int i = 0; i < 4; ++i) c.set(cx - 3 + i * 2, static_cast<int>(body_y - s.height / 2 + 1), r[5]);
    if (front) {
        const double hr = s.head_r * 1.1;
        // Lower on the canvas means nearer to the viewer, so both grazing and an attack push the
        // head down over the body.
        const double hy = body_y + s.height * 0.2 + graze * s.height * 0.3 + lunge * 0.4;
        blob(c, cx, hy, hr, hr * 0.95, head_ramp);
        if (s.snout) c.ellipse(cx, hy + hr * 0.5, hr * 0.6, hr * 0.4, look.accent);
        // On a canvas of even width the middle falls between columns cx - 1 and cx. Pairs that
        // should look symmetric therefore sit at cx - 2 and cx + 1, and the ears and horns below
        // follow the same rule.
        c.set(cx - 2, static_cast<int>(hy - 1), look.eye);
        c.set(cx + 1, static_cast<int>(hy - 1), look.eye);
        if (s.long_ears)
            for (int ex : {cx - 2, cx + 1}) c.rect(ex, static_cast<int>(hy - hr - 4), 1, 4, r[3]);
        else {
            c.set(cx - static_cast<int>(hr) - 1, static_cast<int>(hy - hr + 1), r[2]);
            c.set(cx + static_cast<int>(hr), static_cast<int>(hy - hr + 1), r[2]);
        }
        if (s.horns) {
            c.set(cx - 3, static_cast<int>(hy - hr), Color::hex(0xe8dcc0));
            c.set(cx + 2, static_cast<int>(hy - hr), Color::hex(0xe8dcc0));
        }
    } else {
        // From behind the tail is nearest to the viewer, so it is painted over the body.
        if (s.tail_fluff) c.circle(cx, body_y + 1, 1.6, r[5]);
        else if (s.rat) {
            // The long bare tail, curling on the ground behind it.
            c.line(cx, static_cast<int>(body_y + 1), cx + 1 + static_cast<int>(stride), foot - 1, look.accent);
            c.line(cx + 1 + static_cast<int>(stride), foot - 1, cx + 3 + static_cast<int>(stride), foot - 1, look.accent);
        } else c.line(cx, static_cast<int>(body_y), cx + static_cast<int>(stride), static_cast<int>(body_y + 3), r[2]);
    }
    outline(c, pal::outline_dark);
}

// --- Upright walkers ------------------------------------------------------------------------------

struct WalkerShape {
    // All other measures come from this: legs take 0.32 of it, the torso 0.36 and the head 0.17 *
    // 1.9 = 0.323, which together make about the whole height.
    double height;  // head to foot, art px
    double width;
    bool floating;  // no legs: a trailing wisp
    bool horns, wings;
};

// Works like the side view of a beast, but for all facings: everything goes onto one canvas from
// back to front, gets a single outline and is flipped for right. The order of the calls decides
// what covers what.
void walker(Canvas& c, const Pose& p, const WalkerShape& s, const Look& look, int foot) {
    const int cx = c.width() / 2;
    const Ramp& r = look.body;
    const double stride = std::sin(p.step * M_PI / 2);
    // A floating figure drifts 1.2 pixels up and down around its place; one that walks only rises
    // half a pixel on the odd steps.
    const double bob = s.floating ? std::sin(p.step * M_PI / 2) * 1.2 : (p.step % 2) * 0.5;
    const double leg_len = s.floating ? 0 : s.height * 0.32;
    const double torso_h = s.height * 0.36, head_r = s.height * 0.17;
    // Floating figures have no legs, so the body hangs three pixels above the ground row and the
    // wisp fills the space below.
    const double hip = foot - leg_len - (s.floating ? 3 : 0) - bob;
    const double shoulder = hip - torso_h;
    const double head_y = shoulder - head_r * 0.9;
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    const double swing = stride;
    const bool attack = p.action == Action::attack;
    Canvas w(c.width(), c.height());
    // An attack winds up with the arms raised over the head (steps 0 and 1) and brings them down in
    // front in a blow (2 and 3); a walk swings them at the sides.
    const double arm_len = torso_h * 0.9 + 1;
    // Takes the shoulder's x and a direction, -1 or 1, and paints at once, so a call's place among
    // the others decides its depth. In a sideways walk the direction also sets the swing, which
    // makes the near and far arm move against each other.
    auto arm = [&](double sx, double dir, Color col) {
        double ax = sx + dir * (side ? swing * 2.5 : 0.5), ay = shoulder + torso_h * 0.8;
        if (attack) {
            // Steps 0 to 3 give -2.2, -1.7, -0.2 and 0.3 radians. As y grows downwards, a negative
            // sine is up: the hand starts high and slightly behind, passes the top, then drops to
            // the front just above and finally just below the shoulder.
            const double a = p.step < 2 ? -2.2 + p.step * 0.5 : -0.2 + (p.step - 2) * 0.5;  // angle from straight out
            if (side) {
                ax = sx - std::cos(a) * arm_len;
                ay = shoulder + 1 + std::sin(a) * arm_len;
            } else {
                ax = sx + dir * std::cos(a) * arm_len * 0.45;
                ay = shoulder + 1 + std::sin(a) * arm_len;
            }
            ay = std::max(ay, head_y - head_r + 1);  // raised no higher than the head, so inside the frame
        }
        w.thick_line(sx, shoulder + 1, ax, ay, s.width * 0.22, col);
        if (attack) w.circle(ax, ay, s.width * 0.16 + 0.4, col);  // the fist or claw at the end of the blow
    };
    if (s.wings) {
        // The wings are painted before everything else, so they stay behind the body in every
        // facing; the odd steps raise their tips by 1.5 pixels.
        const double flap = (p.step % 2) ? 1.5 : 0;
        w.polygon({{cx - 1.0, shoulder + 1}, {cx - s.width * 0.9, shoulder - 3 - flap}, {cx - s.width * 0.7, shoulder + 3}}, r[1]);
        w.polygon({{cx + 1.0, shoulder + 1}, {cx + s.width * 0.9, shoulder - 3 - flap}, {cx + s.width * 0.7, shoulder + 3}}, r[1]);
    }
    // These arms go behind the torso. In a sideways attack the far arm is left out, and only the
    // near one, painted after the body, strikes.
    if (!side) arm(cx - s.width / 2, -1, r[2]), arm(cx + s.width / 2, 1, r[2]);
    else if (!attack) arm(cx + 1, 1, r[1]);
    // Legs or a wisp.
    if (s.floating) {
        w.polygon({{cx - s.width / 2, hip - 1}, {cx + s.width / 2, hip - 1}, {cx + 1 + stride, hip + 5}, {cx - 1 + stride, hip + 6}}, r[3]);
    } else if (side) {
        // The far leg is the darker one and comes first, so the near leg covers it when they
        // cross.
        leg(w, cx - stride * 1.5, hip, foot, s.width * 0.3, r[1]);
        leg(w, cx + stride * 1.5, hip, foot, s.width * 0.3, r[2]);
    } else {
        leg(w, cx - s.width * 0.25, hip, foot - std::max(0.0, stride), s.width * 0.3, r[2]);
        leg(w, cx + s.width * 0.25, hip, foot - std::max(0.0, -stride), s.width * 0.3, r[2]);
    }
    // Comes after the legs and the rear arms to hide where they join. The head is painted a ramp
    // step brighter than the torso and overlaps its top edge.
    blob(w, cx, shoulder + torso_h / 2, side ? s.width * 0.4 : s.width / 2, torso_h / 2 + 0.5, r);
    blob(w, cx + (side ? -0.5 : 0), head_y, head_r, head_r, r, 4);
    // The near arm in side view lies over the torso, in a lighter step so that it stands out.
    if (side) arm(cx - 1, -1, r[3]);
    // In front view the blow comes towards the viewer: the arms are drawn over the body and head.
    if (attack && !side && p.facing == Facing::down) arm(cx - s.width / 2, -1, r[3]), arm(cx + s.width / 2, 1, r[3]);
    if (s.horns) {
        w.line(cx - 2, static_cast<int>(head_y - head_r + 1), cx - 3, static_cast<int>(head_y - head_r - 2), look.accent);
        w.line(cx + 2, static_cast<int>(head_y - head_r + 1), cx + 3, static_cast<int>(head_y - head_r - 2), look.accent);
    }
    // Two eyes seen from the front and one from the side; from behind there are none.
    if (p.facing == Facing::down) {
        w.set(cx - 1, static_cast<int>(head_y), look.eye);
        w.set(cx + 1, static_cast<int>(head_y), look.eye);
    } else if (side) {
        w.set(cx - 2, static_cast<int>(head_y), look.eye);
    }
    outline(w, pal::outline_dark);
    c.blit(p.facing == Facing::right ? w.flipped_x() : w, 0, 0);
}

// --- Fliers ---------------------------------------------------------------------------------------

void flier(Canvas& c, const Pose& p, const Ramp& wing, const Ramp& body, double span, bool stripes, bool bat, int foot) {
    const int cx = c.width() / 2;
    // The body stays 8 pixels above the ground row and moves 1.5 up or down with the steps, while
    // the shadow painted below keeps to the ground.
    const double hover = foot - 8 - std::sin(p.step * M_PI / 2) * 1.5;
    const bool up = p.step % 2 == 0;
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    Canvas f(c.width(), c.height());
    // A shadow on the ground far below.
    f.ellipse(cx, foot - 0.5, span * 0.4, 1, Color(10, 8, 20, 60));
    // The height of the wing tips, above the body on even steps and just below it on odd ones. The
    // ellipse wings in front and back view sit halfway between this and the body.
    const double wy = up ? hover - span * 0.45 : hover + span * 0.1;
    const double reach = side ? span * 0.55 : span;
    if (bat) {
        f.polygon({{cx - 1.0, hover}, {cx - reach, wy}, {cx - reach * 0.7, hover + 2}, {cx - reach * 0.4, hover + 1}}, wing[2]);
        f.polygon({{cx + 1.0, hover}, {cx + reach, wy}, {cx + reach * 0.7, hover + 2}, {cx + reach * 0.4, hover + 1}}, wing[2]);
    } else if (side) {
        // Seen from the side the wings stand up over the body as one bright sail, open or closing.
        const double open = up ? 1.0 : 0.6;
        // A closing wing shrinks to 0.6 of its height, and its centre sinks by the same factor, so
        // its lower edge stays near the body.
        f.ellipse(cx + 0.5, hover - span * 0.4 * open + 0.5, span * 0.55, span * 0.42 * open + 0.3, wing[3]);
        f.ellipse(cx + 1.5, hover - span * 0.2, span * 0.35, span * 0.3, wing[2]);
        f.set(cx, static_cast<int>(hover - span * 0.45 * open + 0.5), wing[5]);
        f.set(cx + 1, static_cast<int>(hover - span * 0.45 * open), wing[4]);
    } else {
        f.ellipse(cx - reach * 0.55, (wy + hover) / 2, reach * 0.5, span * 0.32, wing[3]);
        f.ellipse(cx + reach * 0.55, (wy + hover) / 2, reach * 0.5, span * 0.32, wing[3]);
        f.set(static_cast<int>(cx - reach * 0.6), static_cast<int>((wy + hover) / 2), wing[5]);
        f.set(static_cast<int>(cx + reach * 0.6), static_cast<int>((wy + hover) / 2), wing[5]);
    }
    // A long, flat body in side view and an upright one otherwise; a bat keeps its full height
    // from the side.
    f.ellipse(cx, hover, side ? 2.5 : 1.6, side && !bat ? 1.2 : 2.2, body[2]);
    // Two dark rows, one above and one below the middle of the body.
    if (stripes)
        for (int y = static_cast<int>(hover) - 1; y <= static_cast<int>(hover) + 1; y += 2) f.rect(cx - 2, y, 4, 1, pal::outline_dark);
    if (p.facing != Facing::up) f.set(side ? cx - 2 : cx, static_cast<int>(hover) - 1, bat ? Color::hex(0xff4040) : body[5]);
    outline(f, pal::outline_dark);
    c.blit(p.facing == Facing::right ? f.flipped_x() : f, 0, 0);
}

// --- Crawlers -------------------------------------------------------------------------------------

void spider(Canvas& c, const Pose& p, int foot) {
    const int cx = c.width() / 2;
    const Ramp r = ramp_of(0x140e10, 0x3a2a26, 0x6a5048);
    const double body_y = foot - 5;
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    Canvas s(c.width(), c.height());
    // Four pairs of legs, each leg a line to the knee and another to the foot. The phase is a
    // quarter cycle later for each pair (0, 1, 0, -1 at step 0), so the movement runs along the
    // body. In an attack only the first pair rises, by 4.5 pixels at step 3.
    for (int i = 0; i < 4; ++i) {
        const double phase = std::sin((p.step + i) * M_PI / 2);
        const double lift = p.action == Action::attack && i == 0 ? p.step * 1.5 : 0;
        for (int dir : {-1, 1}) {
            const double kx = cx + dir * (3 + i * 0.6) * (side ? 0.7 : 1), ky = body_y - 3 + i - lift;
            const double fx = cx + dir * (5.5 + i) * (side ? 0.8 : 1) + phase * dir, fy = foot - (i % 2) * 0.5 - lift;
            s.line(cx, static_cast<int>(body_y), static_cast<int>(kx), static_cast<int>(ky), r[2]);
            s.line(static_cast<int>(kx), static_cast<int>(ky), static_cast<int>(fx), static_cast<int>(fy), r[1]);
        }
    }
    // The large hind part comes first and the small head part over it. Sideways they move two
    // pixels apart each way; seen from the front the head part is lowered instead, towards the
    // viewer.
    blob(s, cx + (side ? 2 : 0), body_y - (p.facing == Facing::up ? 1 : 0), 4, 3, r);
    blob(s, cx - (side ? 2 : 0), body_y + (p.facing == Facing::down ? 1.5 : 0), 2.5, 2.2, r, 2);
    if (p.facing != Facing::up) {
        const int ex = side ? cx - 3 : cx - 1, ey = static_cast<int>(body_y + (p.facing == Facing::down ? 1 : 0));
        s.set(ex, ey, Color::hex(0xff3030));
        s.set(ex + 1, ey, Color::hex(0xff3030));
    }
    s.set(cx + 1, static_cast<int>(body_y - 3), Color::hex(0xc02020));  // the mark on its back
    outline(s, pal::outline_dark);
    c.blit(p.facing == Facing::right ? s.flipped_x() : s, 0, 0);
}

// Three layers: legs, then the shell hiding their roots, then the head. The head is skipped when
// the beetle faces up.
void beetle(Canvas& c, const Pose& p, const Ramp& shell, Color glow, int foot) {
    const int cx = c.width() / 2;
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    const double y = foot - 5 - (p.step % 2) * 0.5;
    const double lunge = p.action == Action::attack ? p.step : 0;
    Canvas b(c.width(), c.height());
    for (int i = 0; i < 3; ++i) {
        // The offset of two steps puts the middle pair in opposite phase to the outer ones: at
        // step 1 the values are 1.2, -1.2 and 1.2.
        const double ph = std::sin((p.step + i * 2) * M_PI / 2) * 1.2;
        for (int dir : {-1, 1})
            b.line(cx + (side ? i * 2 - 2 : 0), static_cast<int>(y), static_cast<int>(cx + dir * (side ? 3 : 6) + (side ? i * 3 - 3 + ph : ph)),
                   foot - (i == 1), pal::outline_dark);
    }
    const double rx = side ? 6 : 4.5, ry = side ? 3.5 : 5;
    blob(b, cx + (side ? 1 : 0), y - 1, rx, ry, shell);
    // The seam between the wing cases, and a shine.
    if (!side) b.line(cx, static_cast<int>(y - ry), cx, static_cast<int>(y + ry - 2), shell[1]);
    b.set(cx - 2, static_cast<int>(y - 3), shell[5]);
    // In side view the head slides forward out of the shell by a full pixel per attack step; seen
    // from the front it comes down by half as much.
    const double hx = side ? cx - rx - lunge : cx, hy = side ? y : (p.facing == Facing::down ? y + ry + lunge * 0.5 : y - ry);
    if (p.facing != Facing::up || side) {
        b.ellipse(hx, hy, 2, 1.8, shell[1]);
        b.set(static_cast<int>(hx - 1), static_cast<int>(hy), glow);
        b.line(static_cast<int>(hx - 1), static_cast<int>(hy + 1), static_cast<int>(hx - 3), static_cast<int>(hy + 2), pal::outline_dark);
    }
    outline(b, pal::outline_dark);
    c.blit(p.facing == Facing::right ? b.flipped_x() : b, 0, 0);
}

// Unlike the other plans this one is never flipped, because the blob looks the same from both
// sides. Only the eyes move to show the facing.
void slime(Canvas& c, const Pose& p, int foot) {
    const int cx = c.width() / 2;
    const Ramp r = ramp_of(0x1a4a10, 0x4aa02a, 0xb0f080);
    const double squash = p.action == Action::attack ? 1 + p.step * 0.12 : 1 + (p.step % 2 ? 0.12 : -0.05);
    // Width is multiplied and height divided by the same factor, so the area stays the same. At
    // the last attack step, 1.36, the radii go from 5.2 and 4.6 to about 7.1 and 3.4. Placing the
    // centre at foot - ry keeps the underside on the ground.
    const double rx = 5.2 * squash, ry = 4.6 / squash;
    Canvas s(c.width(), c.height());
    s.ellipse(cx, foot - ry, rx, ry, r[3].with_alpha(220));
    shade_volume(s, cx, foot - ry, rx, ry, 0.4);
    snap_to_ramp(s, r);
    // The shine comes after snapping, so it keeps full opacity over the see-through body.
    s.rect(cx - 3, static_cast<int>(foot - ry - 3), 2, 1, r[5]);
    if (p.facing != Facing::up) {
        const int off = p.facing == Facing::left ? -2 : p.facing == Facing::right ? 2 : 0;
        s.set(cx - 2 + off, static_cast<int>(foot - ry), pal::outline_dark);
        s.set(cx + 1 + off, static_cast<int>(foot - ry), pal::outline_dark);
    }
    outline(s, r[0]);
    c.blit(s, 0, 0);
}

void worm(Canvas& c, const Pose& p, int foot) {
    const int cx = c.width() / 2;
    const Ramp r = ramp_of(0x5a2a2a, 0xb0605a, 0xf0a8a0);
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    Canvas w(c.width(), c.height());
    const double rise = p.action == Action::attack ? p.step * 1.3 : 0;
    // Counts down from the tail, so the head, segment 0, is painted last and lies on top.
    for (int i = 4; i >= 0; --i) {
        const double wave = std::sin((p.step + i) * M_PI / 2) * 0.8;
        const double x = side ? cx - 4.5 + i * 2.1 : cx + wave;
        // Facing down, each segment sits 0.72 pixels higher than the one before it, so the tail
        // recedes; facing up it comes down towards the viewer by the same amount. Only the head
        // rises in an attack, by up to 3.9.
        const double y = side ? foot - 2 - wave * 0.6 - (i == 0 ? rise : 0) : foot - 2 - i * 1.8 * (p.facing == Facing::up ? -0.4 : 0.4) - (i == 0 ? rise : 0);
        blob(w, x, y, 1.8, 1.6, r);
    }
    if (p.facing != Facing::up) w.set(side ? cx - 6 : cx, foot - 3 - static_cast<int>(rise), pal::outline_dark);
    outline(w, pal::outline_dark);
    c.blit(p.facing == Facing::right ? w.flipped_x() : w, 0, 0);
}

void chicken(Canvas& c, const Pose& p, int foot) {
    const int cx = c.width() / 2;
    const Ramp r = ramp_of(0x9a9088, 0xe6e0d8, 0xffffff);
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    // Attack and special share the same peck, which runs from 0 to 1 over the steps and lowers the
    // head by four pixels.
    const double peck = p.action != Action::walk ? p.step / 3.0 : 0;
    const double stride = std::sin(p.step * M_PI / 2);
    Canvas ch(c.width(), c.height());
    const double by = foot - 5;
    // The two legs take the whole-pixel stride with opposite signs, so they cross and part during
    // the walk and stand two pixels apart at rest.
    ch.line(cx - 1 + static_cast<int>(stride), static_cast<int>(by + 2), cx - 1 + static_cast<int>(stride), foot, pal::gold[3]);
    ch.line(cx + 1 - static_cast<int>(stride), static_cast<int>(by + 2), cx + 1 - static_cast<int>(stride), foot, pal::gold[3]);
    blob(ch, cx + (side ? 0.5 : 0), by, side ? 4 : 3, 3, r);
    const double hx = side ? cx - 3 - peck * 1.5 : cx, hy = by - 3 + peck * 4;
    if (p.facing == Facing::up) {
        ch.polygon({{cx - 2.0, by - 2}, {cx + 2.0, by - 2}, {cx + 0.0, by - 5}}, r[3]);  // the tail
    }
    blob(ch, hx, hy, 2, 2, r, 4);
    ch.set(static_cast<int>(hx), static_cast<int>(hy - 2.5), Color::hex(0xe02a2a));
    ch.set(static_cast<int>(hx + 1), static_cast<int>(hy - 2.5), Color::hex(0xe02a2a));
    if (p.facing != Facing::up) {
        ch.set(static_cast<int>(side ? hx - 2 : hx), static_cast<int>(hy + (side ? 0 : 1)), pal::gold[4]);
        ch.set(static_cast<int>(side ? hx - 1 : hx - 1), static_cast<int>(hy - 1), pal::outline_dark);
        if (!side) ch.set(static_cast<int>(hx + 1), static_cast<int>(hy - 1), pal::outline_dark);
    }
    if (side) ch.polygon({{cx + 3.0, by - 1}, {cx + 5.0, by - 4}, {cx + 4.5, by + 1}}, r[3]);
    outline(ch, pal::outline_dark);
    c.blit(p.facing == Facing::right ? ch.flipped_x() : ch, 0, 0);
}

void sea_snake(Canvas& c, const Pose& p, int foot) {
    // Coils breaking the water surface and a raised head; ripples around.
    const int cx = c.width() / 2;
    const Ramp r = ramp_of(0x0a3a3a, 0x1e8a7a, 0x8ae0c8);
    const bool side = p.facing == Facing::left || p.facing == Facing::right;
    Canvas s(c.width(), c.height());
    const double sway = std::sin(p.step * M_PI / 2);
    s.ellipse_outline(cx, foot - 3, 11, 3, Color(220, 240, 255, 120));
    for (int i = 0; i < 3; ++i) {
        // From the side the three coils follow one another five pixels apart, the foremost at cx -
        // 4, where the neck starts below. In front and back view they stand next to each other and
        // sway with the head.
        const double x = side ? cx + 6 - i * 5 : cx + (i - 1) * 4 + sway, y = foot - 4 - (side ? 0 : (p.facing == Facing::down ? -i : i) * 0.5);
        s.ellipse(x, y, 2.5, 2.2, r[3]);
        s.rect(static_cast<int>(x - 3), static_cast<int>(y + 1), 6, 2, clear_color);  // under water
    }
    // The head is carried 10 pixels above the ground row, and in side view an attack pushes it
    // forward one pixel per step.
    const double hx = side ? cx - 8 - (p.action == Action::attack ? p.step : 0) : cx + sway, hy = foot - 10 - sway;
    s.thick_line(side ? cx - 4 : cx, foot - 4, hx, hy, 2.5, r[2]);
    blob(s, hx, hy, 2.6, 2.2, r);
    if (p.facing != Facing::up) {
        s.set(static_cast<int>(side ? hx - 1 : hx - 1), static_cast<int>(hy - 1), Color::hex(0xffe040));
        if (!side) s.set(static_cast<int>(hx + 1), static_cast<int>(hy - 1), Color::hex(0xffe040));
    }
    outline(s, pal::outline_dark);
    c.blit(p.facing == Facing::right ? s.flipped_x() : s, 0, 0);
}

// A single function serves both strips: the broken flag selects between rocking in place and
// sinking. The post is painted straight on the canvas, the sack on its own, so that only the sack
// is shaded and snapped.
void dummy(Canvas& c, int frame, bool broken) {
    // A straw sack on a post; struck, it rocks; broken, it slumps and spills.
    // Sized so that its widest rock and its slump stay inside the frame with their outline.
    const int cx = c.width() / 2, foot = c.height() - 3;
    // Rocking follows a cycle of eight frames with its peaks of 0.2 radians at frames 2 and 6.
    // Broken, the lean grows by 0.3 radians a frame and never swings back.
    const double tilt = broken ? frame * 0.3 : std::sin(frame * M_PI / 4) * 0.2;
    // A broken sack also slides one pixel to the left and sinks 1.5 per frame; the post is drawn
    // from this height down, so it gets shorter with it.
    const double base_x = cx - (broken ? frame : 0), base_y = foot - 12 + (broken ? frame * 1.5 : 0);
    c.rect(cx - 1, static_cast<int>(base_y), 2, foot - static_cast<int>(base_y), pal::wood[2]);
    // A unit vector along the sack: without tilt it is (0, -1), straight up. The crossbar further
    // down uses the direction at right angles to it, so it leans along with the sack.
    const double ux = std::sin(tilt), uy = -std::cos(tilt);
    const double top_x = base_x + ux * 5, top_y = base_y + uy * 5;
    Canvas sack(c.width(), c.height());
    sack.thick_line(base_x, base_y, top_x, top_y, 5.5, pal::cloth[3]);
    sack.circle(top_x + ux * 3, top_y + uy * 3, 2.5, pal::cloth[4]);
    sack.thick_line(base_x - 4 * std::cos(tilt), base_y - 2 - 4 * std::sin(tilt), base_x + 4 * std::cos(tilt),
                    base_y - 2 + 4 * std::sin(tilt), 2, pal::wood[3]);
    shade_volume(sack, base_x, base_y - 4, 5, 6, 0.35);
    // Joins both ramps for the snapping. With cloth alone, the wooden crossbar would be turned
    // into cloth colours.
    Ramp sack_colours = pal::cloth;
    sack_colours.colors.insert(sack_colours.colors.end(), pal::wood.colors.begin(), pal::wood.colors.end());
    snap_to_ramp(sack, sack_colours);
    sack.rect(static_cast<int>(base_x + ux * 2) - 1, static_cast<int>(base_y + uy * 2), 3, 1, Color::hex(0xb02020));  // the target's ring
    if (broken)
        for (int i = 0; i < frame * 3; ++i) sack.set(cx - 4 + (i * 5) % 9, foot - (i % 2), pal::gold[3]);
    c.blit(sack, 0, 0);
    outline(c, pal::outline_dark);
}

void golem_dead(Canvas& c, int frame) {
    // It crumbles into a heap of stones.
    const int cx = c.width() / 2, foot = c.height() - 2;
    // A fixed seed, set anew for every frame, keeps the stones the same from frame to frame. The
    // draws inside the loop must not depend on the frame, or the stones would jump.
    Rng rng(seed_of("golem_rubble"));
    const int stones = 9;
    for (int i = 0; i < stones; ++i) {
        // Goes from 0 at frame 0 to 1 at frame 3 and stays there. Each stone moves from its place
        // in the upright stack towards the heap, while the stack widens from half to full spread.
        const double fall = std::min(1.0, frame / 3.0);
        const double x = cx + rng.range(-8.0, 8.0) * (0.5 + fall * 0.5);
        const double y0 = foot - 6 - i * 2.2, y1 = foot - 1.5 - rng.range(0.0, 4.0);
        kit::rock(c, x, y0 + (y1 - y0) * fall, rng.range(2.0, 3.2), rng.range(1.6, 2.4), pal::stone, rng);
    }
    snap_to_ramp(c, pal::stone);
    // The glow lasts for the first two frames, five pixels lower on the second. It is set after
    // snapping, which would have turned it into a stone colour.
    if (frame < 2) c.set(cx - 1, foot - 18 + frame * 5, Color::hex(0x60f0ff));
    outline(c, pal::outline_dark);
}

using CreaturePainter = void (*)(Canvas&, const Pose&, int foot);

// The kinds.
const BeastShape sheep_shape{10, 7, 4, 1, 2.6, 2, false, false, false, false, true};
// Values follow the order of BeastShape: 16 long, 9 high, legs 6 by 2, head radius 3.5, neck 3,
// then the flags for long ears, horns, snout, fluffy tail and wool. Only the rat sets the last
// flag.
const BeastShape cow_shape{16, 9, 6, 2, 3.5, 3, false, true, true, false, false};
const BeastShape pig_shape{12, 7, 3.5, 2, 3, 1, false, false, true, false, false};
const BeastShape wolf_shape{14, 6, 6, 1.5, 3, 3, false, false, true, true, false};
const BeastShape rabbit_shape{6, 4.5, 1.5, 1, 2.2, 2, true, false, false, true, false};
const BeastShape rat_shape{5, 3.5, 1.5, 1, 2, 1, false, false, true, false, false, true};

void paint_sheep(Canvas& c, const Pose& p, int foot) {
    beast(c, p, sheep_shape, {ramp_of(0x8a847c, 0xe8e4dc, 0xffffff), Color::hex(0x2a2226)}, foot);
}
void paint_cow(Canvas& c, const Pose& p, int foot) {
    beast(c, p, cow_shape, {ramp_of(0x6a6460, 0xe8e4e0, 0xffffff), Color::hex(0xe8a0a0)}, foot);
    // Black patches on the light hide.
    Rng rng(77);
    const Color patch = Color::hex(0x2a2628);
    for (int i = 0; i < 4; ++i) {
        // The generator starts from the same seed in every frame and its results are measured from
        // the feet, so the patches keep their places through the whole sheet.
        const double x = c.width() / 2.0 + rng.range(-6.0, 6.0), y = foot - 12 + rng.range(-3.0, 2.0);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                // Leaves out the four corners of the 5 by 5 square, which makes a small disc.
                if (dx * dx + dy * dy > 5) continue;
                const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
                const Color q = c.get(px, py);
                // Only light pixels are covered. This spares the transparent surroundings, the
                // dark outline and the pink accent, whose green value of 160 is below the limit.
                if (q.a && q.r > 170 && q.g > 170) c.set(px, py, patch);
            }
    }
}
void paint_pig(Canvas& c, const Pose& p, int foot) {
    beast(c, p, pig_shape, {ramp_of(0x8a4a50, 0xe89aa0, 0xffd0d4), Color::hex(0xd07a84)}, foot);
}
void paint_wolf(Canvas& c, const Pose& p, int foot) {
    beast(c, p, wolf_shape, {ramp_of(0x2a2a32, 0x6a6a76, 0xb4b4c0), Color::hex(0x4a4a54), Color::hex(0xffd040)}, foot);
}
void paint_rabbit(Canvas& c, const Pose& p, int foot) {
    beast(c, p, rabbit_shape, {ramp_of(0x5a4434, 0xa88a6a, 0xe0ccb0), Color::hex(0x8a6e54)}, foot);
}
void paint_rat(Canvas& c, const Pose& p, int foot) {
    beast(c, p, rat_shape, {ramp_of(0x2e2826, 0x6a605a, 0xa89a90), Color::hex(0xd89a9a), Color::hex(0xff4040)}, foot);
}
void paint_skeleton(Canvas& c, const Pose& p, int foot) {
    walker(c, p, {26, 7, false, false, false}, {ramp_of(0x6a6050, 0xd8ccb0, 0xfffaf0), Color::hex(0x2a2226), Color::hex(0xff5030)}, foot);
    // Ribs.
    const int cx = c.width() / 2;
    // Three bars at foot - 15, - 13 and - 11, which lie within the torso. They are painted after
    // the outline and do not follow the half-pixel bob.
    for (int y = foot - 15; y < foot - 10; y += 2) c.rect(cx - 2, y, 4, 1, Color::hex(0x6a6050));
}
void paint_imp(Canvas& c, const Pose& p, int foot) {
    walker(c, p, {16, 6, false, true, true}, {ramp_of(0x4a0e0e, 0xb02a1e, 0xf07050), Color::hex(0x2a1a10), Color::hex(0xffe040)}, foot);
}
void paint_golem(Canvas& c, const Pose& p, int foot) {
    walker(c, p, {26, 12, false, false, false}, {ramp_of(0x2a2830, 0x6a6670, 0xb0acb4), Color::hex(0x3a3a40), Color::hex(0x60f0ff)}, foot);
    // Seams between its stones, and moss on its shoulders.
    const int cx = c.width() / 2;
    c.each([&](int x, int y, Color& q) {
        // Splits the canvas into 3 by 3 cells and darkens the top row and left column of those
        // whose hash divides by 3. The hash depends on position only, so the seams do not flicker
        // between frames. Outline pixels are left alone.
        if (q.a && q != pal::outline_dark && hash_xy(x / 3, y / 3, 91) % 3 == 0 && (x % 3 == 0 || y % 3 == 0)) q = shade(q, -0.3);
    });
    c.set(cx - 4, foot - 19, pal::leaf[3]);
    c.set(cx + 3, foot - 19, pal::leaf[3]);
}
void paint_ghost(Canvas& c, const Pose& p, int foot) {
    Canvas g(c.width(), c.height());
    // The figure gets a canvas of its own, so body, wisp and outline are faded together before
    // they reach c.
    walker(g, p, {22, 9, true, false, false}, {ramp_of(0x5a7a9a, 0xb8dcf0, 0xf4ffff), Color::hex(0x3a4a5a), Color::hex(0x1a2a4a)}, foot);
    fade(g, 200);
    c.blit(g, 0, 0);
}
// The extra wing ramp means this does not match CreaturePainter, so it cannot go in the table of
// kinds and is registered separately.
void paint_butterfly(Canvas& c, const Pose& p, int foot, const Ramp& wing) {
    flier(c, p, wing, ramp_of(0x1a1418, 0x3a3034, 0x6a5c60), 5, false, false, foot);
}
void paint_bee(Canvas& c, const Pose& p, int foot) {
    flier(c, p, ramp_of(0x8aa0b0, 0xd0e8f4, 0xffffff), ramp_of(0x4a3a08, 0xe0b020, 0xfff080), 4, true, false, foot);
}
void paint_bat(Canvas& c, const Pose& p, int foot) {
    flier(c, p, ramp_of(0x1a1020, 0x3a2a48, 0x6a5a80), ramp_of(0x1a1020, 0x3a2a48, 0x6a5a80), 6, false, true, foot);
}
void paint_spider(Canvas& c, const Pose& p, int foot) { spider(c, p, foot); }
void paint_ice_beetle(Canvas& c, const Pose& p, int foot) { beetle(c, p, pal::ice, Color::hex(0xe0ffff), foot); }
void paint_fire_beetle(Canvas& c, const Pose& p, int foot) { beetle(c, p, pal::lava, Color::hex(0xffff80), foot); }
void paint_slime(Canvas& c, const Pose& p, int foot) { slime(c, p, foot); }
void paint_worm(Canvas& c, const Pose& p, int foot) { worm(c, p, foot); }
void paint_chicken(Canvas& c, const Pose& p, int foot) { chicken(c, p, foot); }
void paint_sea_snake(Canvas& c, const Pose& p, int foot) { sea_snake(c, p, foot); }

// The index is the number at the end of the sprite name, spr_butterfly_walk_0 to _3.
const Ramp butterfly_wings[4] = {ramp_of(0x6a2a08, 0xe87a1a, 0xffd080), ramp_of(0x0a2a6a, 0x2a7ae8, 0xa0e0ff),
                                 ramp_of(0x6a5a08, 0xe8d02a, 0xfff8b0), ramp_of(0x6a1a4a, 0xe85aa8, 0xffc8e8)};

// Each facing's frames are painted with room around them, then cut to the frame so that the block's
// union of shapes keeps a clear pixel on every side: a lunge or a wing beat that would reach past
// the frame moves the block's frames back in together, so nothing is cut and nothing jitters.
void paint_sheet(const data::SpriteDef& def, Canvas& strip, Action action, CreaturePainter paint) {
    // At least one frame per block, so the divisions below hold for strips with fewer than four
    // frames. If the count is no multiple of four, the frames left over form extra blocks, which
    // are drawn facing right.
    const int per_block = std::max(1, def.frames / 4);
    const int w = (def.width + 1) / 2, h = (def.height + 1) / 2, room = 6;
    for (int block = 0; block * per_block < def.frames; ++block) {
        std::vector<Canvas> frames;
        // The bounds start inside out and gather the pixels of all frames in the block, shadow
        // included. An empty block leaves them that way, which fit() recognises.
        int x0 = w + 2 * room, y0 = h + 2 * room, x1 = -1, y1 = -1;
        for (int f = block * per_block; f < std::min(def.frames, (block + 1) * per_block); ++f) {
            Canvas big(w + 2 * room, h + 2 * room);
            // Spreads the block over four steps: with 8 frames the steps are 0, 0, 1, 1, 2, 2, 3,
            // 3, and with 2 frames 0 and 2.
            const Pose pose{static_cast<Facing>(std::min(block, 3)), f % per_block * 4 / per_block, action};
            // A soft shadow at the feet, under everything.
            // The feet stand a pixel above the origin's row, so their outline stays inside the frame.
            const int foot = def.yorigin / 2 - 1 + room;
            big.ellipse(big.width() / 2.0, foot, w * 0.28, 1.1, Color(10, 8, 20, 60));
            // The creature is drawn apart from the shadow, because its painter outlines everything
            // on the canvas it is given.
            Canvas body(big.width(), big.height());
            paint(body, pose, foot);
            big.blit(body, 0, 0);
            big.each([&](int x, int y, Color& p) {
                if (p.a == 0) return;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            });
            frames.push_back(std::move(big));
        }
        auto fit = [](int lo, int hi, int size, int start) {
            // With one clear pixel on each side, size - 2 pixels remain, so hi - lo may be at most
            // size - 3. A shape that is empty or too large keeps the default start, and what
            // sticks out is cropped.
            if (hi < lo || hi - lo > size - 3) return start;
            // With size 32 and start 6, a shape from 4 to 30 gives 3 and lands on 1 to 27; one
            // from 10 to 38 gives 8 on the next line and lands on 2 to 30. As the shape is known
            // to fit, correcting one side cannot push the other out.
            if (lo - start < 1) return lo - 1;
            if (hi - start > size - 2) return hi - (size - 2);
            return start;
        };
        const int ox = fit(x0, x1, w, room), oy = fit(y0, y1, h, room);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // A block too wide to move in whole moves each frame that fits on its own.
            int fx = ox, fy = oy;
            // Each axis is decided separately: a block too wide but not too tall still shares oy,
            // so its frames do not jump up and down.
            if (x1 - x0 > w - 3 || y1 - y0 > h - 3) {
                int a0 = frames[i].width(), b0 = frames[i].height(), a1 = -1, b1 = -1;
                frames[i].each([&](int x, int y, Color& p) {
                    if (p.a == 0) return;
                    a0 = std::min(a0, x), a1 = std::max(a1, x), b0 = std::min(b0, y), b1 = std::max(b1, y);
                });
                if (x1 - x0 > w - 3) fx = fit(a0, a1, w, room);
                if (y1 - y0 > h - 3) fy = fit(b0, b1, h, room);
            }
            // The crop takes the figure back to the half-size frame, and only then is it doubled,
            // so every art pixel becomes a clean 2 by 2 square.
            put_frame(strip, block * per_block + static_cast<int>(i), def.width, frames[i].sub(fx, fy, w, h).scaled2());
        }
    }
}

}  // namespace

// Only stores painters under sprite names; nothing is drawn until a strip with that name is
// painted. The names must match the sprite definitions exactly, including spellings such as
// "skelenton", or the sprite falls back.
void add_creature_painters(Registry& r) {
    struct Kind {
        const char* name;
        CreaturePainter paint;
    };
    static constexpr Kind kinds[] = {
        {"skelenton", paint_skeleton}, {"rabbit", paint_rabbit},   {"bee", paint_bee},         {"bat", paint_bat},
        {"spider", paint_spider},      {"sheep", paint_sheep},     {"chicken", paint_chicken}, {"wolf", paint_wolf},
        {"slime", paint_slime},        {"ghost", paint_ghost},     {"worm", paint_worm},       {"imp", paint_imp},
        {"ice_beetle", paint_ice_beetle}, {"fire_beetle", paint_fire_beetle}, {"rat", paint_rat}, {"cow", paint_cow},
        {"pig", paint_pig},            {"golem", paint_golem},     {"sea_snake", paint_sea_snake},
    };
    for (const Kind& k : kinds) {
        const std::string base = std::string("spr_") + k.name;
        // Every kind gets all three names. The lambda copies the function pointer and the action,
        // because it runs long after this loop has ended.
        for (auto [suffix, action] : {std::pair{"_walk", Action::walk}, {"_attack", Action::attack}, {"_special", Action::special}})
            r.painters.add(base + suffix, [paint = k.paint, action](const data::SpriteDef& d, Canvas& s) {
                paint_sheet(d, s, action, paint);
            });
    }
    for (int i = 0; i < 4; ++i)
        r.painters.add_half("spr_butterfly_walk_" + std::to_string(i), [i](Canvas& c, int f, const data::SpriteDef& d, Rng&) {
            // These frames do not pass through paint_sheet: there is no extra room or refitting,
            // and the position in the block is used as the step without rescaling.
            const int per_block = std::max(1, d.frames / 4);
            paint_butterfly(c, {static_cast<Facing>(std::min(f / per_block, 3)), f % per_block, Action::walk}, d.yorigin / 2,
                            butterfly_wings[i]);
        });
    // Both dummy strips use the plain frame number, since they have no blocks per facing.
    r.painters.add_half("spr_combat_dummy_walk", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { dummy(c, f, false); });
    r.painters.add_half("spr_combat_dummy_dead", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { dummy(c, f, true); });
    r.painters.add_half("spr_golem_dead", [](Canvas& c, int f, const data::SpriteDef&, Rng&) { golem_dead(c, f); });
}

}  // namespace artgen
