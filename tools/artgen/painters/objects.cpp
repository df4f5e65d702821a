/*
 * Paints the placed objects and ground details pixel by pixel and registers each painter under its
 * sprite name. add_object_painters wraps the plain functions in lambdas of one common signature,
 * and a wrapped function then receives a canvas and, where it needs them, a frame number and a
 * random generator. The painters share the palette ramps and a few helpers, and keep nothing from
 * one call to the next. Shapes are laid down back to front, so the order of the calls decides what
 * shows. Where outline or finish is used it follows the shapes, because it works from the pixels
 * already painted.
 */
#include <cmath>

#include "tools/artgen/painters/kit.hpp"
#include "tools/artgen/painters/painters.hpp"

// Placed objects and details. Standing things rest their foot on the origin (drawing by y sorts
// them); flat details fill their tile from the corner. Frames follow the objects' states: building
// stages, open and shut, lit and cold, the well's bucket heights.
namespace artgen {

namespace {

using kit::finish;

// These are references, not copies: binding them reads nothing from the ramps, and the steps are
// looked up only when a painter runs. Painters index them from 0 to 5 and use the higher steps for
// lit edges, the lower ones for shade.
const Ramp& wood = pal::wood;
const Ramp& stone = pal::stone;
const Ramp& iron = pal::iron;

// A box seen from the front and above: its top face (lighter) over its front face.
void box(Canvas& c, int x, int y, int w, int top_h, int front_h, const Ramp& r, int top_step = 4, int front_step = 2) {
    // Later rects overwrite earlier ones: the right-hand shade comes last and so also takes the
    // end of the lit front edge. Only the top highlight is clamped to step 5. front_step is used
    // one step either way, so it must leave a step below and above it. The box covers top_h +
    // front_h rows in all.
    c.rect(x, y, w, top_h, r[top_step]);
    c.rect(x, y, w, 1, r[std::min(top_step + 1, 5)]);
    c.rect(x, y + top_h, w, front_h, r[front_step]);
    c.rect(x, y + top_h, w, 1, r[front_step + 1]);
    c.rect(x + w - 1, y + top_h, 1, front_h, r[front_step - 1]);
}

// Horizontal planks over a rectangle: seams every `pitch` rows, a knot here and there.
void planks(Canvas& c, int x, int y, int w, int h, int pitch, int base_step) {
    // With pitch 3 each board is a lit row, a plain row and a dark seam. If h is no multiple of
    // pitch the last board is cut short: h = 8 ends on a plain row with no seam. base_step needs a
    // step on either side, so 4, as the table uses, is the highest that stays within step 5.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Color col = (j % pitch == pitch - 1) ? wood[base_step - 1] : wood[base_step];
            if (j % pitch == 0) col = wood[base_step + 1];
            // The hash takes the column and the board's number, so knots fall differently on each
            // board. The test on the row keeps a knot to the one row below the lit edge.
            if (hash_xy(x + i, (y + j) / pitch, 17) % 11 == 0 && j % pitch == 1) col = wood[base_step - 1];
            c.set(x + i, y + j, col);
        }
}

// phase indexes the sway table through a remainder, so it must not be negative. Nothing is
// outlined here; the caller does that once its other parts are drawn.
void flame(Canvas& c, double cx, double base, double height, int phase) {
    // Three tongues that trade heights with the phase.
    static constexpr double sway[4] = {0, 0.6, -0.4, 0.3};
    for (int t = 0; t < 3; ++t) {
        // The middle tongue has the full height and the outer two 0.65 of it, each varied by up to
        // 15 percent. For height 6 at phase 0 the heights are 3.9, about 6.8 and about 3.5, which
        // the loop below cuts to 3, 6 and 3 rows.
        const double h = height * (t == 1 ? 1.0 : 0.65) * (1 + 0.15 * std::sin(phase * 1.7 + t * 2));
        const double x = cx + (t - 1) * height * 0.28 + sway[(phase + t) % 4];
        for (int y = 0; y < static_cast<int>(h); ++y) {
            // k runs from 0 at the root towards 1 at the tip. It narrows the tongue, picks the
            // darker colours higher up and scales the sway, so the root stays put while the tip
            // wavers.
            const double k = y / h;
            const double w = (1 - k) * height * 0.28 + 0.3;
            c.ellipse(x + sway[(phase + y) % 4] * k, base - y, w, 0.8, k < 0.3 ? pal::flame[4] : k < 0.6 ? pal::flame[3] : pal::flame[2]);
        }
    }
    // The bright core goes on last, otherwise the tongues would cover it.
    c.ellipse(cx, base - height * 0.2, height * 0.15, height * 0.2, pal::flame[5]);
}

// --- Placed objects -------------------------------------------------------------------------------

void chair(Canvas& c) {
    // Backrest behind, seat, four legs.
    c.rect(4, 2, 8, 6, wood[3]);
    c.rect(4, 2, 8, 1, wood[5]);
    c.rect(5, 4, 6, 1, wood[2]);
    c.rect(4, 8, 8, 3, wood[4]);
    c.rect(4, 11, 8, 1, wood[2]);
    for (int x : {4, 11}) c.rect(x, 12, 1, 3, wood[1]);
    c.rect(5, 12, 1, 2, wood[2]);
    c.rect(10, 12, 1, 2, wood[2]);
    outline(c, pal::outline_dark);
}

void table(Canvas& c) {
    // Eight rows of boards fill rows 6 to 13, so the table's front edge starts directly below at
    // row 14. The rect after this replaces the first row with one unbroken highlight.
    planks(c, 3, 6, 26, 8, 3, 4);
    c.rect(3, 6, 26, 1, wood[5]);
    c.rect(3, 14, 26, 2, wood[2]);
    for (int x : {4, 26}) c.rect(x, 16, 2, 6, wood[1]);
    c.rect(5, 16, 1, 5, wood[2]);
    // A mug and a plate dress it.
    c.rect(8, 7, 3, 3, pal::cloth[4]);
    c.set(11, 8, pal::cloth[3]);
    c.ellipse(20, 9, 3, 1.5, pal::white);
    finish(c, 16, 22, 13, 1.5, 60);
}

// Shared by the campfire and the pot's own sprite, which place it with cx and base. It adds
// neither outline nor shadow, so each caller has to finish the picture itself.
void cooking_pot(Canvas& c, int cx, int base) {
    c.ellipse(cx, base - 3, 5, 3.5, iron[1]);
    c.ellipse(cx - 1, base - 4, 3, 2, iron[2]);
    c.rect(cx - 5, base - 7, 11, 2, iron[2]);
    // The dark ellipse is one pixel wider than the stew drawn over it, and what is left showing
    // forms the rim.
    c.ellipse(cx, base - 7, 5, 1.5, iron[0]);
    c.ellipse(cx, base - 7, 4, 1, Color::hex(0x9a6a3a));  // stew
    c.set(cx - 2, base - 7, Color::hex(0xc89a5a));
    c.set(cx - 6, base - 6, iron[3]);
    c.set(cx + 6, base - 6, iron[1]);
}

void campfire(Canvas& c, int frame) {
    // A ring of stones around crossed logs; frame 1 with the pot on a tripod.
    const int cx = 8, base = 13;
    c.ellipse(cx, base - 1, 6, 2.5, pal::ash[1]);
    // Eight stones sit 45 degrees apart on a flattened ring. The first four have a sine of zero or
    // more, so they lie on the near side and take the darker step: i = 2 lands at y 14 in front, i
    // = 6 at y 9 behind.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const int x = static_cast<int>(cx + std::cos(a) * 6), y = static_cast<int>(base - 1 + std::sin(a) * 2.5);
        c.rect(x - 1, y - 1, 2, 2, i < 4 ? stone[2] : stone[3]);
        c.set(x - 1, y - 1, stone[4]);
    }
    c.line(cx - 4, base - 1, cx + 3, base - 4, wood[2]);
    c.line(cx - 3, base - 4, cx + 4, base - 1, wood[3]);
    c.set(cx, base - 3, pal::ash[0]);
    // The pot is drawn after the logs so that it hangs in front of them. The tripod's legs meet at
    // y 2 and the pot, given base 12, has its rim at y 5, just below that point. Any frame other
    // than 1 is the bare fire ring.
    if (frame == 1) {
        c.line(cx - 5, base - 1, cx, base - 11, iron[1]);
        c.line(cx + 5, base - 1, cx, base - 11, iron[1]);
        cooking_pot(c, cx, base - 1);
    }
    outline(c, pal::outline_dark);
}

void bed(Canvas& c, int stage) {
    // Frame first; each plank stage adds slats; the last adds the straw mattress and a blanket.
    const int x = 4, y = 4, w = 24, h = 16;
    c.rect(x, y, 3, h + 2, wood[2]);           // headboard
    c.rect(x, y, 3, 1, wood[4]);
    c.rect(x + w - 2, y + 4, 2, h - 2, wood[2]);  // footboard
    c.rect(x, y + h, w, 2, wood[1]);
    c.rect(x, y + 3, w, 1, wood[3]);
    c.rect(x, y + h - 1, w, 1, wood[2]);
    // Stages 0 to 3 show that many slats; from 4 on the count stays at four, so higher stages look
    // the same as 4. The slats are 4 wide and 5 apart, which leaves a one-pixel gap: stage 3 has
    // them at x 8, 13 and 18.
    const int slats = stage >= 4 ? 4 : stage;
    for (int s = 0; s < slats; ++s) {
        const int sx = x + 4 + s * 5;
        c.rect(sx, y + 4, 4, h - 5, wood[4]);
        c.rect(sx, y + 4, 4, 1, wood[5]);
        c.rect(sx + 3, y + 5, 1, h - 6, wood[3]);
    }
    // The bedding has to follow the slats, because it is painted straight over them. The pillow
    // and blanket go on after the mattress for the same reason.
    if (stage >= 4) {
        c.rect(x + 3, y + 4, w - 5, h - 5, pal::sand[4]);
        c.rect(x + 4, y + 5, 5, 4, pal::white);  // pillow
        c.rect(x + 4, y + 8, 5, 1, pal::snow[3]);
        c.rect(x + 10, y + 4, w - 12, h - 5, Color::hex(0x3a5aa0));  // blanket
        c.rect(x + 10, y + 4, w - 12, 1, Color::hex(0x5a7ac0));
        for (int i = x + 11; i < x + w - 3; i += 3) c.set(i, y + 8, Color::hex(0x2a4080));
    }
    outline(c, pal::outline_dark);
}

void anvil(Canvas& c) {
    c.polygon({{2, 5}, {13, 5}, {14, 6}, {11, 8}, {4, 8}}, iron[3]);
    c.rect(3, 5, 10, 1, iron[5]);
    c.rect(6, 8, 4, 3, iron[2]);
    c.rect(4, 11, 8, 3, iron[1]);
    c.rect(4, 11, 8, 1, iron[2]);
    c.set(1, 5, iron[4]);
    finish(c, 8, 14, 6, 1.2);
}

void chest(Canvas& c, int frame) {
    const int x = 2, y = 6, w = 12;
    if (frame == 1) {
        // Lid thrown back, the dark inside and a glint of coin.
        c.rect(x, y - 5, w, 4, wood[3]);
        c.rect(x, y - 5, w, 1, wood[4]);
        // The dark inside covers rows 5 to 7 and stops where the front boards begin at row 8. The
        // closed lid ends on row 7 too, so both looks share the same front.
        c.rect(x, y - 1, w, 3, pal::outline_dark);
        c.set(x + 4, y, pal::gold[4]);
        c.set(x + 7, y + 1, pal::gold[3]);
    } else {
        c.rect(x, y - 2, w, 4, wood[3]);
        c.rect(x, y - 2, w, 1, wood[5]);
    }
    planks(c, x, y + 2, w, 6, 3, 3);
    // The iron bands start higher when the lid is shut, to run over it, but end on the same row
    // either way: 4 + 10 and 6 + 8 both stop after row 13, the last row of the boards.
    for (int bx : {x + 1, x + w - 2}) c.rect(bx, y - (frame ? 0 : 2), 1, frame ? 8 : 10, iron[2]);
    c.rect(x + w / 2 - 1, y + 2, 2, 2, pal::gold[4]);
    finish(c, 8, 14, 7, 1.2);
}

void statue(Canvas& c) {
    // A weathered idol on a plinth, moss creeping up.
    box(c, 2, 24, 12, 2, 4, stone, 4, 2);
    c.rect(4, 8, 8, 16, stone[3]);
    c.rect(4, 8, 2, 16, stone[4]);
    c.rect(10, 8, 2, 16, stone[2]);
    c.ellipse(8, 6, 4, 4, stone[3]);
    c.ellipse(7, 5, 2, 2, stone[4]);
    c.rect(6, 6, 1, 1, Color::hex(0x62e0c0));
    c.rect(9, 6, 1, 1, Color::hex(0x62e0c0));
    c.rect(2, 13, 2, 5, stone[2]);
    c.rect(12, 13, 2, 5, stone[2]);
    // Multiplying by 5 modulo 8 visits the columns in the order 0, 5, 2, 7, 4, 1, 6, 3, so each of
    // the body's eight columns gets exactly one speck. The rows cycle through 20 to 23, directly
    // above the plinth at 24.
    for (int i = 0; i < 8; ++i) c.set(4 + (i * 5) % 8, 20 + i % 4, pal::leaf[3]);
    finish(c, 8, 30, 7, 1.5);
}

void furnace(Canvas& c, int frame) {
    // A stone kiln with a chimney; lit, the mouth glows and the stones warm.
    const int x = 6, y = 8, w = 20;
    // The chimney goes first so that the body's top face covers its lowest row.
    c.rect(x + 12, 1, 5, 8, stone[2]);
    c.rect(x + 12, 1, 5, 1, stone[4]);
    c.rect(x + 13, 1, 3, 1, pal::outline_dark);
    box(c, x, y, w, 4, 18, stone, 4, 2);
    // Stones are laid in courses of three rows with a joint on each row divisible by 3. Upright
    // joints come every 6 pixels and shift by 2 on odd courses: row 13 (course 4) has them at x 6,
    // 12, 18 and 24, row 16 (course 5) at 10, 16 and 22. The loop starts at y + 5 to spare the lit
    // edge of the front face.
    for (int j = y + 5; j < y + 22; ++j)
        for (int i = x; i < x + w; ++i)
            if (((j / 3) % 2 ? i + 2 : i) % 6 == 0 || j % 3 == 0) c.set(i, j, stone[1]);
    c.ellipse(x + w / 2, y + 16, 5, 4, pal::outline_dark);
    c.rect(x + w / 2 - 5, y + 16, 10, 4, pal::outline_dark);
    if (frame == 1) {
        c.ellipse(x + w / 2, y + 17, 4, 3, pal::flame[3]);
        c.rect(x + w / 2 - 4, y + 17, 8, 3, pal::flame[3]);
        c.ellipse(x + w / 2, y + 18, 2.5, 1.5, pal::flame[5]);
        // Only pixels exactly equal to stone[2], the plain front colour, are warmed, so joints and
        // edges keep theirs. This depends on the front_step of 2 given to box above: with another
        // step the glow would find no stones. The chimney has the same colour but lies beyond the
        // 9-pixel reach.
        c.each([&](int i, int j, Color& p) {
            if (p == stone[2] && std::hypot(i - (x + w / 2), j - (y + 17)) < 9) p = mix(stone[2], pal::flame[2], 0.35);
        });
    } else {
        c.rect(x + w / 2 - 3, y + 18, 6, 2, pal::ash[2]);
    }
    finish(c, 16, 30, 11, 1.5);
}

void well(Canvas& c, int frame) {
    // Stone ring with a roof on two posts; frame 0 broken (no rope), 1 with the rope, 2 and up the
    // bucket hanging at rising heights.
    const int cx = 16, base = 29;
    c.ellipse(cx, base - 5, 11, 5, stone[2]);
    c.ellipse(cx, base - 7, 11, 4, stone[4]);
    c.ellipse(cx, base - 7, 8, 2.6, pal::outline_dark);
    c.ellipse(cx, base - 6.5, 6, 1.5, pal::water[1]);
    for (int i = -10; i <= 10; i += 4) c.set(cx + i, base - 4, stone[1]);
    for (int px : {cx - 10, cx + 9}) {
        c.rect(px, 6, 2, base - 12, wood[2]);
        c.rect(px, 6, 1, base - 12, wood[3]);
    }
    if (frame == 0) {
        // A broken roof: two planks left, one hanging.
        c.polygon({{cx - 13, 7}, {cx - 2, 1}, {cx, 2}, {cx - 11, 8}}, wood[3]);
        c.line(cx + 3, 3, cx + 11, 9, wood[2]);
    } else {
        c.polygon({{cx - 14, 7}, {cx, 0}, {cx + 14, 7}, {cx + 12, 8}, {cx, 2}, {cx - 12, 8}}, wood[3]);
        c.line(cx - 13, 7, cx, 1, wood[5]);
        c.rect(cx - 9, 9, 19, 1, wood[1]);  // the winch
        // Each frame from 2 on lifts the bucket four rows: 21, 17, 13 for frames 2, 3 and 4. The
        // winch is on row 9 and the rope starts on row 10, so at frame 4 only rows 10 to 12 of
        // rope remain. On frame 1 bucket_y is not used and the rope ends loose at row 19.
        const int bucket_y = frame >= 2 ? base - 8 - (frame - 2) * 4 : 0;
        const int rope_end = frame >= 2 ? bucket_y - 1 : base - 10;
        c.line(cx, 10, cx, rope_end, pal::cloth[4]);
        if (frame >= 2) {
            c.rect(cx - 2, bucket_y, 5, 3, wood[3]);
            c.rect(cx - 2, bucket_y, 5, 1, iron[3]);
            c.set(cx + 2, bucket_y + 1, wood[1]);
        }
    }
    finish(c, cx, base, 12, 2);
}

void cave_hole(Canvas& c, int frame) {
    // A dark pit rimmed with earth and stones; frame 2 has a ladder standing in it.
    const int cx = 16, cy = 22;
    c.ellipse(cx, cy, 13, 8, pal::dirt[2]);
    c.ellipse(cx, cy - 1, 11, 6.5, pal::dirt[1]);
    c.ellipse(cx, cy, 9.5, 5.5, pal::outline_dark);
    c.ellipse(cx + 1, cy + 1, 7, 3.5, Color::hex(0x050408));
    // The stones stand 40 degrees apart; the added 0.3 radians turns the ring so that none sits
    // exactly on the horizontal axis to the right.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + 0.3;
        const int x = static_cast<int>(cx + std::cos(a) * 12), y = static_cast<int>(cy + std::sin(a) * 7.3);
        c.rect(x - 1, y - 1, 3, 2, stone[3]);
        c.set(x - 1, y - 1, stone[4]);
    }
    if (frame == 1) c.line(cx - 6, cy - 3, cx + 4, cy + 2, pal::cloth[4]);  // a rope end dangling in
    if (frame == 2)
        for (int side : {cx - 4, cx + 3}) {
            c.rect(side, cy - 14, 2, 16, wood[3]);
            c.rect(side, cy - 14, 1, 16, wood[4]);
        }
    // The rungs are a separate pass so they are drawn once, not once per rail. They fill x 13 to
    // 18, overlapping the inner column of the left rail and meeting the right one at 19.
    if (frame == 2)
        for (int y = cy - 12; y < cy + 2; y += 3) c.rect(cx - 3, y, 6, 1, wood[2]);
    outline(c, pal::outline_dark);
}

void dungeon_mouth(Canvas& c) {
    // An arch of dressed stone cut into the rock, darkness and steps going down.
    const int cx = 16, base = 30;
    c.ellipse(cx, 14, 15, 13, stone[2]);
    c.rect(cx - 15, 14, 30, base - 14, stone[2]);
    // The shading is applied while only rock is on the canvas. The opening is painted afterwards,
    // so its darkness stays one flat colour.
    shade_volume(c, cx, 16, 16, 16, 0.3);
    c.ellipse(cx, 15, 9, 9, pal::outline_dark);
    c.rect(cx - 9, 15, 18, base - 15, pal::outline_dark);
    // Each further step is three rows higher and two pixels narrower, which makes the stair
    // recede: the nearest is 16 wide at y 26, the farthest 10 wide at y 17. Only the nearest gets
    // the lighter stone.
    for (int i = 0; i < 4; ++i) c.rect(cx - 8 + i, base - 4 - i * 3, 16 - 2 * i, 1, stone[1 + (i == 0)]);
    // Angles from pi to two pi have a sine of zero or less, so the seven stones form the upper
    // half circle, 30 degrees apart. Their radius of 11 puts them just outside the opening's 9; a
    // = 3 is the keystone at y 4.
    for (int a = 0; a < 7; ++a) {
        const double ang = M_PI + a * M_PI / 6;
        const int x = static_cast<int>(cx + std::cos(ang) * 11), y = static_cast<int>(15 + std::sin(ang) * 11);
        c.rect(x - 1, y - 1, 3, 3, stone[4]);
        c.set(x + 1, y + 1, stone[1]);
    }
    finish(c, cx, base, 14, 1.5);
}

void cave_path(Canvas& c) {
    // Steps climbing up towards daylight.
    const int cx = 16, base = 30;
    // Each box is 2 + 2 rows high and the steps rise by 4, so they stack without a gap. The widths
    // shrink from 22 at y 26 to 12 at y 6, and the glow drawn afterwards reaches down over that
    // top step.
    for (int i = 0; i < 6; ++i) {
        const int y = base - 4 - i * 4, w = 22 - i * 2;
        box(c, cx - w / 2, y, w, 2, 2, stone, 4, 2);
    }
    c.ellipse(cx, 5, 6, 4, Color::hex(0xfff0b0, 160));
    c.ellipse(cx, 5, 3, 2, Color::hex(0xffffff, 200));
    outline(c, pal::outline_dark);
}

void ladder(Canvas& c) {
    for (int side : {4, 10}) {
        c.rect(side, 2, 2, 28, wood[3]);
        c.rect(side, 2, 1, 28, wood[4]);
    }
    // The rungs are four wide, exactly the space between the rails at x 4 to 5 and 10 to 11.
    for (int y = 4; y < 30; y += 4) {
        c.rect(6, y, 4, 1, wood[2]);
        c.set(6, y, wood[4]);
    }
    finish(c, 8, 30, 5, 1);
}

void torch(Canvas& c, int frame) {
    // An iron bracket with a burning brand; frames flicker.
    c.rect(7, 9, 2, 6, wood[2]);
    c.rect(7, 9, 1, 6, wood[3]);
    c.rect(6, 12, 4, 1, iron[2]);
    c.rect(6, 9, 4, 1, iron[3]);
    // The flame is rooted at row 8, one above the bracket, and takes the frame as its phase. It is
    // drawn before the outline so that the rim follows the flame's changing shape.
    flame(c, 8, 8, 6, frame);
    outline(c, pal::outline_dark);
}

void barrel(Canvas& c, int frame) {
    const int cx = 8, base = 14;
    for (int y = 3; y <= base; ++y) {
        const double t = (y - 3.0) / (base - 3);
        // The half width follows half a sine wave: 5 at the top and bottom rows and close to 6.2
        // in the middle, which gives the bulge.
        const double hw = 5 + std::sin(t * M_PI) * 1.2;
        for (int x = static_cast<int>(cx - hw); x < static_cast<int>(cx + hw); ++x) {
            // u is the pixel's place across this row, from 0 at the left to 1 at the right. The
            // bands of light therefore widen and narrow with the bulge.
            const double u = (x + 0.5 - (cx - hw)) / (2 * hw);
            c.set(x, y, u < 0.3 ? wood[4] : u < 0.75 ? wood[3] : wood[2]);
            // The sum comes to x + 12, so the stave seams fall on x 3, 6, 9 and 12 and stay
            // upright whatever the row's width. It has to follow the set above, since it reads
            // that pixel back to darken it.
            if (static_cast<int>(x - cx + 20) % 3 == 0) c.set(x, y, shade(c.get(x, y), -0.12));
        }
    }
    for (int y : {5, 12}) c.rect(cx - 6, y, 12, 1, iron[2]);
    c.ellipse(cx, 3, 5, 1.6, frame == 1 ? pal::outline_dark : wood[4]);
    if (frame == 1) {
        c.line(cx + 3, 1, cx + 7, 4, wood[3]);  // lid knocked aside
        c.set(cx - 1, 3, pal::gold[3]);
    }
    finish(c, cx, base, 6, 1.2);
}

void beacon(Canvas& c, int frame) {
    // An iron tripod holding a brazier whose signal fire pulses.
    const int cx = 8, base = 30;
    c.line(cx - 5, base, cx - 1, 14, iron[1]);
    c.line(cx + 5, base, cx + 1, 14, iron[1]);
    c.line(cx, base - 2, cx, 14, iron[2]);
    c.rect(cx - 4, 12, 9, 3, iron[3]);
    c.rect(cx - 4, 12, 9, 1, iron[4]);
    flame(c, cx, 11, 6 + (frame % 2), frame);
    // The light it throws: a halo that swells and fades.
    const double glow = 4 + frame;
    // The halo belongs behind the beacon, but the beacon is already painted. So the circle goes on
    // an empty canvas of the same size, the beacon is laid over it, and the result is assigned
    // back through the reference. The radius is 4 on frame 0 and grows by one pixel per frame.
    Canvas halo(c.width(), c.height());
    halo.circle(cx, 7, glow, Color(255, 200, 90, 60));
    halo.blit(c, 0, 0);
    c = halo;
    outline(c, pal::outline_dark);
}

void raft(Canvas& c) {
    // Logs lashed together, seen from above, turned about its middle.
    const int x = 4, y = 8, w = 24, h = 16;
    // Five logs of three rows each fill rows 9 to 23. The lashings come after the loop so that
    // they cross over all of them.
    for (int i = 0; i < 5; ++i) {
        const int ly = y + i * 3 + 1;
        c.rect(x, ly, w, 3, wood[3]);
        c.rect(x, ly, w, 1, wood[4]);
        c.rect(x, ly + 2, w, 1, wood[2]);
        c.ellipse(x, ly + 1.5, 1, 1.5, wood[5]);
        c.ellipse(x + w, ly + 1.5, 1, 1.5, wood[1]);
    }
    for (int bx : {x + 4, x + w - 5}) c.rect(bx, y, 2, h, pal::cloth[3]);
    outline(c, pal::outline_dark);
}

void cliff_steps(Canvas& c, int frame) {
    // Steps hewn down the cliff face; the second look runs the other way.
    Canvas s(32, 32);
    // The steps go on a canvas of their own because the second look mirrors the finished picture
    // as a whole, outline included. Each step is four rows lower and two pixels further right,
    // from (6, 4) to (16, 24).
    for (int i = 0; i < 6; ++i) {
        const int y = 4 + i * 4, x = 6 + i * 2;
        box(s, x, y, 12, 2, 2, stone, 4, 2);
    }
    s.rect(4, 2, 3, 26, stone[1]);
    outline(s, pal::outline_dark);
    c.blit(frame == 1 ? s.flipped_x() : s, 0, 0);
}

// --- Details --------------------------------------------------------------------------------------

void detail_carrot(Canvas& c) {
    c.polygon({{3, 11}, {11, 9}, {12, 11}, {4, 12.5}}, Color::hex(0xf07a1e));
    c.line(4, 11, 10, 10, Color::hex(0xffac5a));
    c.line(12, 10, 14, 7, pal::grass[3]);
    c.line(12, 10, 15, 9, pal::grass[4]);
    finish(c, 8, 12, 5, 1);
}

void detail_bones(Canvas& c, int frame, Rng& rng) {
    // A scatter of bones, every look a different heap; some with a skull.
    const Color b = Color::hex(0xe6dcc4), d = Color::hex(0xb0a488);
    const int n = 2 + frame % 3;
    for (int i = 0; i < n; ++i) {
        // The angle stops at half a turn, which already covers every slope a bone can have. The
        // vertical reach is half the horizontal one, so the bones look as if they lie on the
        // ground. Another draw from rng in here would change the bones that follow.
        const double x = rng.range(3.0, 13.0), y = rng.range(6.0, 12.0), a = rng.range(0.0, M_PI);
        const double dx = std::cos(a) * 3, dy = std::sin(a) * 1.5;
        c.line(static_cast<int>(x - dx), static_cast<int>(y - dy), static_cast<int>(x + dx), static_cast<int>(y + dy), b);
        c.rect(static_cast<int>(x - dx) - 1, static_cast<int>(y - dy), 2, 1, b);
        c.rect(static_cast<int>(x + dx), static_cast<int>(y + dy), 2, 1, d);
    }
    // The skull has a fixed place in the middle and is drawn last, so it lies on top of the heap.
    if (frame >= 6) {
        c.ellipse(8, 8, 2.5, 2, b);
        c.set(7, 8, pal::outline_dark);
        c.set(9, 8, pal::outline_dark);
        c.rect(7, 10, 3, 1, d);
    }
    outline(c, pal::outline_dark);
}

void detail_pumpkin(Canvas& c) {
    const Color o = Color::hex(0xe07a1a), l = Color::hex(0xffa83a), dk = Color::hex(0xa84e10);
    c.ellipse(8, 9, 5.5, 3.8, o);
    for (int x : {6, 10}) c.line(x, 6, x, 12, dk);
    c.ellipse(6, 8, 1.5, 1.5, l);
    c.rect(8, 4, 1, 2, pal::grass[2]);
    c.set(9, 4, pal::grass[4]);
    finish(c, 8, 12.5, 5, 1.2);
}

void detail_mushroom(Canvas& c) {
    c.rect(7, 8, 3, 4, pal::cloth[5]);
    c.ellipse(8.5, 7, 4.5, 2.8, Color::hex(0xc8281e));
    c.ellipse(7.5, 6, 2.5, 1.3, Color::hex(0xf05a46));
    // Only the first entry names std::pair; the other braces take their type from it.
    for (auto [x, y] : {std::pair{6, 6}, {10, 6}, {8, 5}}) c.set(x, y, pal::white);
    finish(c, 8.5, 12, 4, 1);
}

void detail_pebbles(Canvas& c, int frame, Rng& rng) {
    // A few wet stones breaking the water surface, ringed by ripples.
    const int n = 1 + frame % 4;
    // Frames cycle through one to four stones. Each ripple is drawn before its own rock, which
    // then covers the part of the ring it overlaps.
    for (int i = 0; i < n; ++i) {
        const double x = 8 + rng.range(-4.0, 4.0), y = 8 + rng.range(-3.0, 3.0), r = rng.range(1.5, 2.8);
        c.ellipse_outline(x, y + 0.5, r + 1.5, (r + 1.5) * 0.5, Color(220, 240, 255, 90));
        kit::rock(c, x, y, r, r * 0.7, stone, rng);
    }
    outline(c, pal::outline_dark);
}

void detail_grass(Canvas& c, int frame, Rng& rng) {
    // Flat tufts drawn into the ground: a few blades each, clumped differently per look.
    const int tufts = 2 + frame % 3;
    for (int t = 0; t < tufts; ++t) {
        const int x = rng.range(2, 13), y = rng.range(5, 14);
        // The three blades start side by side and their tips spread twice as far: for a tuft at
        // (8, 12) with h = 3, the left one runs from (7, 12) to (6, 9). The ranges above leave two
        // columns either side for this, so tips stay within x 0 to 15.
        for (int b = -1; b <= 1; ++b) {
            const int h = rng.range(2, 4);
            c.line(x + b, y, x + b * 2, y - h, b == 0 ? pal::grass[4] : pal::grass[3]);
            c.set(x + b * 2, y - h, pal::grass[5]);
        }
        c.set(x, y, pal::grass[1]);
    }
}

void detail_flowers(Canvas& c, int frame, Rng& rng) {
    static const Color petals[6] = {Color::hex(0xf6e05a), Color::hex(0xf2f2f2), Color::hex(0xe85a8a),
                                    Color::hex(0x8a7ae8), Color::hex(0xf0903a), Color::hex(0x5ac8e8)};
    const Color p = petals[frame % 6];
    // The colour repeats after six frames, while the count follows frame % 3 with one more from
    // frame 9 on: frame 8 has three flowers, frame 9 two and frame 11 four.
    const int n = 1 + frame % 3 + frame / 9;
    for (int i = 0; i < n; ++i) {
        const int x = rng.range(3, 12), y = rng.range(4, 12);
        // The stem comes first because the shaded lower petal takes its top pixel at y + 1.
        c.line(x, y + 1, x, y + 3, pal::grass[2]);
        c.set(x - 1, y + 2, pal::grass[3]);
        c.set(x - 1, y, p);
        c.set(x + 1, y, p);
        c.set(x, y - 1, p);
        c.set(x, y + 1, shade(p, -0.3));
        c.set(x, y, pal::gold[4]);
    }
}

void detail_dungeon_dirt(Canvas& c, int frame, Rng& rng) {
    // Grime, cracks and grit on a cave floor.
    const int n = 3 + frame;
    for (int i = 0; i < n; ++i) {
        const int x = rng.range(1, 15), y = rng.range(1, 15);
        c.set(x, y, pal::dirt[0].with_alpha(200));
        if (rng.chance(0.5)) c.set(x + 1, y, pal::stone[2]);
    }
    // Odd frames add a crack: six pixels, each one row below the last and shifted sideways at
    // random by at most one.
    if (frame % 2) {
        int x = rng.range(3, 12), y = rng.range(3, 12);
        for (int i = 0; i < 6; ++i) {
            c.set(x, y, pal::cave_floor[0].with_alpha(220));
            x += rng.range(-1, 1);
            y += 1;
        }
    }
    if (frame >= 5) c.ellipse(8, 9, 4, 2, pal::water[1].with_alpha(120));  // a puddle
}

void detail_waterfall(Canvas& c, int frame) {
    // 47 x 73 art: water pours from the cliff's foot, streaks running down, foam and mist below.
    const int w = c.width(), top = 0, fall_bottom = 58;
    for (int y = top; y < fall_bottom; ++y) {
        const double t = static_cast<double>(y) / fall_bottom;
        // The fall is 3 pixels wider on each side at the bottom than at the lip.
        const double left = 6 - t * 3, right = w - 6 + t * 3;
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            // Streaks slide down a third of their spacing per frame, so six frames loop twice.
            const int phase = static_cast<int>(hash_xy(x, 0, 31) % 12);
            // The second remainder brings negative values back into 0 to 11: y = 0, frame = 2,
            // phase = 3 gives -5, then 7. As frame is subtracted, row y shows what row y - 4
            // showed a frame earlier, so the streaks move down.
            const int stream = ((y - frame * 4 + phase) % 12 + 12) % 12;
            // About half the columns carry streaks, each four pixels long and brightest in the
            // first two. Neither this choice nor the phase depends on the frame, so a streak stays
            // in its column throughout the loop.
            const bool streak = hash_xy(x, 1, 31) % 2 == 0 && stream < 4;
            Color col = dither(x, y, 0.5 + 0.3 * std::sin(x * 0.9)) ? pal::water[3] : pal::water[2];
            if (streak) col = stream < 2 ? pal::water[5] : pal::water[4];
            // The edge test comes last so that the dark sides also cover any streak there.
            if (x < left + 1 || x >= right - 1) col = pal::water[1];
            c.set(x, y, col);
        }
    }
    c.rect(5, 0, w - 10, 2, pal::water[4]);  // the lip
    // Foam and mist where it lands.
    for (int i = 0; i < 40; ++i) {
        // The frame goes into both hashes, so the foam is scattered anew on every frame. The first
        // gives an angle from 0 to 6.27, nearly a full turn, the second a distance from 0 to 0.99,
        // which keeps puff centres inside a flat ellipse around the landing line.
        const double a = hash_xy(i, frame, 41) % 628 / 100.0, d = (hash_xy(i, frame, 42) % 100) / 100.0;
        const double x = w / 2.0 + std::cos(a) * d * (w / 2.0 - 2), y = fall_bottom + std::sin(a) * d * 6;
        c.circle(x, y, 1.5 + (i % 3) * 0.6, i % 4 ? Color(240, 250, 255, 220) : Color(200, 230, 250, 180));
    }
}

void detail_lily(Canvas& c, int frame, Rng& rng) {
    // A floating pad with its notch turned a different way per look; some flower.
    const double a = frame * 1.3 + rng.range(0.0, 0.5);
    c.ellipse(8, 8, 5, 3.5, pal::leaf[3]);
    c.ellipse(7, 7.5, 3, 2, pal::leaf[4]);
    // The notch runs from the middle towards the pad's edge. It must follow both ellipses, which
    // would fill it in again, and come before the outline. The vertical factor is smaller because
    // the pad is flatter than it is wide.
    const int nx = static_cast<int>(8 + std::cos(a) * 4), ny = static_cast<int>(8 + std::sin(a) * 2.5);
    c.line(8, 8, nx, ny, clear_color);
    c.set(nx, ny, clear_color);
    if (frame % 2 == 0) {
        c.set(9, 7, Color::hex(0xf6b8d0));
        c.set(10, 7, Color::hex(0xe88cb0));
        c.set(9, 6, pal::white);
    }
    outline(c, pal::leaf[0]);
}

}  // namespace

// The three helpers differ only in what they pass on: nothing but the canvas, the frame as well,
// or the frame and the generator. Pick the one that matches the painter's parameters. The stored
// lambdas hold the function pointer by value, so they stay valid after this call returns; only the
// helpers themselves refer to r.
void add_object_painters(Registry& r) {
    auto one = [&](const char* name, void (*paint)(Canvas&)) {
        r.painters.add_half(name, [paint](Canvas& c, int, const data::SpriteDef&, Rng&) { paint(c); });
    };
    auto framed = [&](const char* name, void (*paint)(Canvas&, int)) {
        r.painters.add_half(name, [paint](Canvas& c, int f, const data::SpriteDef&, Rng&) { paint(c, f); });
    };
    auto seeded = [&](const char* name, void (*paint)(Canvas&, int, Rng&)) {
        r.painters.add_half(name, [paint](Canvas& c, int f, const data::SpriteDef&, Rng& rng) { paint(c, f, rng); });
    };
    one("spr_object_chair", chair);
    one("spr_object_table", table);
    // The pot needs a position and a closing outline and shadow, which none of the helpers
    // provide, so it is registered with a lambda of its own.
    r.painters.add_half("spr_object_cooking_pot", [](Canvas& c, int, const data::SpriteDef&, Rng&) {
        cooking_pot(c, 8, 14);
        finish(c, 8, 13.5, 5, 1);
    });
    framed("spr_object_campfire", campfire);
    framed("spr_object_bed", bed);
    one("spr_object_anvil", anvil);
    framed("spr_object_chest", chest);
    one("spr_object_statue", statue);
    framed("spr_object_furnace", furnace);
    framed("spr_object_well", well);
    framed("spr_object_cave_hole", cave_hole);
    one("spr_object_dungeon_mouth", dungeon_mouth);
    one("spr_object_cave_path", cave_path);
    one("spr_object_ladder", ladder);
    framed("spr_object_torch", torch);
    framed("spr_object_barrel", barrel);
    framed("spr_object_beacon", beacon);
    one("spr_object_raft", raft);
    framed("spr_object_cliff_steps", cliff_steps);

    one("spr_detail_carrot", detail_carrot);
    seeded("spr_detail_bones", detail_bones);
    one("spr_detail_pumpkin", detail_pumpkin);
    one("spr_detail_mushroom", detail_mushroom);
    seeded("spr_detail_pebbles", detail_pebbles);
    seeded("spr_detail_grass", detail_grass);
    seeded("spr_detail_flowers", detail_flowers);
    seeded("spr_detail_dungeon_dirt", detail_dungeon_dirt);
    framed("spr_detail_waterfall", detail_waterfall);
    seeded("spr_detail_lily", detail_lily);
}

}  // namespace artgen
