/*
 * Turns every paperdoll path of the item catalogue into a sheet job. The path picks a layer type,
 * a kind and a material; the job's closure builds that layer when it runs and paints it with a
 * seed taken from the path. A layer is asked for one body part at a time and either just hides it,
 * leaving the body visible there, or adds its own shapes, so the order of calls inside a method
 * decides what lies in front. A layer's only memory between parts is the bow's tips, stored with
 * the off arm and read with the main arm.
 */
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "data/items.hpp"
#include "tools/artgen/character/figure.hpp"
#include "tools/artgen/character/sheets.hpp"

// Worn equipment and the things held in the hands, each a layer on the shared skeleton. The game
// draws the slots in the order legs, chest, head, neck, off hand, feet, main hand, so every layer
// here only has to get right what lies in front of what inside itself; the figure's part order
// and the default hiding of uncovered parts do the rest.
namespace artgen::character {

namespace {

Joint plus(Joint a, Joint b) { return {a.x + b.x, a.y + b.y}; }
Joint scaled(Joint a, double k) { return {a.x * k, a.y * k}; }
// Screen-clockwise normal of a direction.
Joint normal(Joint d) { return {-d.y, d.x}; }

// ---- Materials ----

Material metal(const Ramp& r) { return {r, Finish::metal}; }
// One middle colour is enough: ramp6 spreads it into the shades that the layers pick by index,
// such as ramp[2] for hems and cuffs.
Material cloth(std::uint32_t mid) { return {ramp6(Color::hex(mid)), Finish::cloth}; }

// The six shades run from darkest at 0 to lightest at 5. The layers rely on that order: they take
// ramp[1] for seams and shadowed rims and ramp[5] for highlights, so a ramp listed the other way
// round would swap light and dark.
const Ramp adamantite_ramp{{Color::hex(0x0c2e34), Color::hex(0x165050), Color::hex(0x247672), Color::hex(0x389e92),
                            Color::hex(0x62c8b4), Color::hex(0xb2f2e0)}};
const Ramp leather_ramp = ramp6(Color::hex(0x4a2c16), Color::hex(0x8a5a32), Color::hex(0xc08a56));
const Ramp dark_leather_ramp = ramp6(Color::hex(0x2e1a0e), Color::hex(0x5a3820), Color::hex(0x8a5a36));

Material iron() { return metal(pal::iron); }
Material gold() { return metal(pal::gold); }
Material adamantite() { return metal(adamantite_ramp); }
Material leather() { return {leather_ramp, Finish::leather}; }
Material dark_leather() { return {dark_leather_ramp, Finish::leather}; }
Material wood() { return {pal::wood, Finish::wood}; }
// Mail shares the iron colours and differs from plain iron only in its finish.
Material chain() { return {pal::iron, Finish::chain}; }

// ---- Chest ----

enum class ChestKind { shirt, vest, plate, chain, fancy_plate };

// Only the torso and the two arms get paint; the other parts are just hidden. The kind settles
// sleeve length, shoulder pads, skirt and trim, while the material gives the colours, so one kind
// serves several metals.
class ChestLayer : public Layer {
public:
    ChestLayer(ChestKind kind, Material main) : kind_(kind), main_(std::move(main)) {}

    void part(Brush& b, const Pose& p, Part part) override {
        // Patterned finishes such as mail are laid out from this point. Tying it to the pelvis
        // makes the pattern travel with the body; with a fixed origin the links would slide over
        // the garment as the figure moves.
        b.pattern_origin = p.pelvis;
        switch (part) {
            case Part::torso: torso(b, p); return;
            case Part::arm_main: arm(b, p, 0); return;
            case Part::arm_off: arm(b, p, 1); return;
            default: hide(b, p, part); return;
        }
    }

private:
    // Measured on arm_shape's scale along the arm, where 0 is the shoulder end and 2 the hand end.
    // A shirt at 1.8 stops just short of the hand, and the vest's 0 means no sleeve at all.
    double sleeve_end() const {
        switch (kind_) {
            case ChestKind::shirt: return 1.8;
            case ChestKind::chain: return 1.15;
            case ChestKind::plate:
            case ChestKind::fancy_plate: return 0.95;
            case ChestKind::vest: return 0;
        }
        return 0;
    }
    // True for the vest and both plates. The vest has no sleeve, so its pad is the only thing it
    // paints on the arm.
    bool has_pauldron() const { return kind_ != ChestKind::shirt && kind_ != ChestKind::chain; }

    // Works from back to front: the bare stretch from the sleeve's end to the hand is cut out of
    // the paint, then the sleeve goes on, then the pad over the sleeve. Cutting last would bite
    // into the sleeve and pad, which are a little wider than the arm. There is no call to hide,
    // since the cut already does that work for the uncovered stretch.
    void arm(Brush& b, const Pose& p, int i) {
        // The bare forearm and hand are in front of anything painted so far.
        Shape bare = arm_shape(p, i, sleeve_end(), 2);
        add(bare, hand_shape(p, i));
        cut(b, bare, 1);
        // For the vest the cut above ran from 0 to 2, the whole arm, and an empty sleeve from 0 to
        // 0 is not filled.
        if (sleeve_end() > 0) {
            fill(b, arm_shape(p, i, 0, sleeve_end(), 0.35), main_);
            if (kind_ == ChestKind::shirt)
                fill(b, arm_shape(p, i, sleeve_end() - 0.25, sleeve_end(), 0.4), {ramp6(main_.ramp[2]), Finish::cloth});
        }
        if (has_pauldron()) {
            const Limb& l = p.arm[i];
            // The pad sits 18 percent of the way from shoulder to elbow. With the root at (0, 0)
            // and the mid joint at (0, 5), c is (0, 0.9), and the ellipse's centre is lifted to y
            // = 0.7.
            const Joint c = plus(l.root, scaled(plus(l.mid, scaled(l.root, -1)), 0.18));
            const Material pad = kind_ == ChestKind::vest ? dark_leather() : main_;
            fill(b, {ellipse({c.x, c.y - 0.2}, profile(p) ? 1.9 : 1.8, 1.5)}, pad);
        }
    }

    void torso(Brush& b, const Pose& p) {
        // Has to come before the fills: it takes away paint where the body's torso is in front,
        // and called later it would take the garment itself.
        hide(b, p, Part::torso);
        // The shapes are grown past the body so that they cover its edge. Mail, leather and plate
        // stand off further than a shirt.
        const double grow = kind_ == ChestKind::shirt ? 0.35 : 0.55;
        Shape s = torso_shape(p, grow);
        const double py = p.pelvis.y, px = p.pelvis.x;
        const double half = profile(p) ? 3.1 : 4.1;
        // Mail and plate hang over the hips.
        if (kind_ == ChestKind::chain)
            s.push_back(polygon({{px - half, py - 0.5}, {px + half, py - 0.5}, {px + half + 0.3, py + 2.6}, {px - half - 0.3, py + 2.6}}));
        // The mail skirt was added to s, so skirt and torso are filled together as one piece. The
        // plate skirt below is a fill of its own, laid over the torso.
        fill(b, s, main_);
        if (kind_ == ChestKind::plate || kind_ == ChestKind::fancy_plate || kind_ == ChestKind::chain)
            fill(b, neck_shape(p, 0.3), main_);
        // The collar line, 0.3 below the neck joint, as y grows downwards. Trim is placed down
        // from here and up from the pelvis, so it adapts when a pose changes the distance between
        // the two.
        const double nx = p.neck.x, top = p.neck.y + 0.3;
        const Color deep = main_.ramp[1], lit = main_.ramp[5];
        switch (kind_) {
            case ChestKind::shirt:
                // The open V of the collar is visible only from the front, so the back and profile
                // views leave it out.
                if (!from_back(p) && !profile(p)) flat(b, {polygon({{nx - 1.6, top - 0.4}, {nx + 1.6, top - 0.4}, {nx, top + 1.8}})}, deep, true);
                flat(b, {polygon({{px - 5, py + 0.2}, {px + 5, py + 0.2}, {px + 5, py + 1.2}, {px - 5, py + 1.2}})}, main_.ramp[2], true);
                break;
            case ChestKind::vest: {
                // Belt and front lacing.
                fill(b, {polygon({{px - half - 0.3, py - 1.4}, {px + half + 0.3, py - 1.4}, {px + half + 0.3, py - 0.2}, {px - half - 0.3, py - 0.2}})}, dark_leather(), Edge::soft);
                if (!from_back(p)) {
                    // In profile the front of the chest is at the right edge of the body, so the
                    // lacing moves 1.6 that way and the buckle another 0.5.
                    const double lx = profile(p) ? nx + 1.6 : nx;
                    dot(b, {lx + (profile(p) ? 0.5 : 0.0), py - 0.8}, Color::hex(0xd8c060));
                    // The lacing stops at least 0.2 above the belt's top edge at py - 1.4. With
                    // top = 0 and py = 8 the dots fall at 1.2, 2.7, 4.2 and 5.7; the next, at 7.2,
                    // is past the limit of 6.4.
                    for (double y = top + 1.2; y < py - 1.6; y += 1.5) dot(b, {lx, y}, deep);
                }
                break;
            }
            case ChestKind::plate:
            case ChestKind::fancy_plate: {
                // Skirt plates, the ridge of the breastplate, and a belt between.
                fill(b, {polygon({{px - half, py - 0.3}, {px + half, py - 0.3}, {px + half + 0.2, py + 1.8}, {px - half - 0.2, py + 1.8}})}, main_);
                fill(b, {polygon({{px - half - 0.4, py - 1.6}, {px + half + 0.4, py - 1.6}, {px + half + 0.4, py - 0.5}, {px - half - 0.4, py - 0.5}})}, dark_leather(), Edge::soft);
                // The ridge ends at py - 2.2 with radius 0.35, so it reaches py - 1.85 and stays
                // 0.25 clear of the belt's top at py - 1.6. From behind it is the spine of the
                // backplate and gets a duller shade.
                if (!profile(p)) flat(b, {capsule({nx, top + 0.6}, {nx, py - 2.2}, 0.35)}, from_back(p) ? main_.ramp[2] : lit, true);
                else flat(b, {capsule({nx + 1.4, top + 0.8}, {px + 1.6, py - 2.2}, 0.35)}, lit, true);
                if (kind_ == ChestKind::fancy_plate && !from_back(p)) {
                    const Joint gem = profile(p) ? Joint{nx + 1.9, top + 2.2} : Joint{nx, top + 2.4};
                    fill(b, {circle(gem, 0.9)}, {ramp6(Color::hex(0xc82030)), Finish::plain}, Edge::soft);
                }
                break;
            }
            case ChestKind::chain:
                fill(b, {polygon({{px - half - 0.4, py - 1.4}, {px + half + 0.4, py - 1.4}, {px + half + 0.4, py - 0.3}, {px - half - 0.4, py - 0.3}})}, leather(), Edge::soft);
                if (!from_back(p)) dot(b, {profile(p) ? px + 1.5 : px, py - 0.9}, Color::hex(0xc0c8d0));
                break;
        }
    }

    ChestKind kind_;
    Material main_;
};

// ---- Legs ----

enum class LegsKind { pants, plate };

// Paints both legs and also the hips, which belong to the torso part. The chest slot is drawn
// after the legs, so a shirt or armour covers the waistband.
class LegsLayer : public Layer {
public:
    LegsLayer(LegsKind kind, Material main) : kind_(kind), main_(std::move(main)) {}

    void part(Brush& b, const Pose& p, Part part) override {
        b.pattern_origin = p.pelvis;
        switch (part) {
            case Part::leg_main: leg(b, p, 0); return;
            case Part::leg_off: leg(b, p, 1); return;
            case Part::torso: {
                hide(b, p, part);
                Shape hips = torso_shape(p, 0.3);
                // below() changes the shape in place, hence the loop by reference. Cutting one
                // unit above the pelvis leaves just the hips, where the trousers sit.
                for (Prim& prim : hips) prim.below(p.pelvis.y - 1.0);
                fill(b, hips, main_);
                // Waistband.
                Shape band = torso_shape(p, 0.35);
                // The box is left, top, right, bottom, and 1e9 stands for no limit sideways. The
                // band starts at the same height as the hips above, so no gap opens between them,
                // and is 0.9 tall.
                for (Prim& prim : band) prim.clip(-1e9, p.pelvis.y - 1.0, 1e9, p.pelvis.y - 0.1);
                fill(b, band, kind_ == LegsKind::plate ? dark_leather() : Material{ramp6(main_.ramp[2]), Finish::cloth}, Edge::soft);
                return;
            }
            default: hide(b, p, part); return;
        }
    }

private:
    void leg(Brush& b, const Pose& p, int i) {
        hide(b, p, i == 0 ? Part::leg_main : Part::leg_off);
        // On leg_shape's scale 2 is the foot end. Greaves run almost to it; trousers stop at 1.8
        // with a cuff from 1.6 to 1.8.
        const double end = kind_ == LegsKind::plate ? 1.95 : 1.8;
        fill(b, leg_shape(p, i, 0, end, kind_ == LegsKind::plate ? 0.3 : 0.25), main_);
        if (kind_ == LegsKind::plate) {
            const Joint knee = p.leg[i].mid;
            // In profile the kneecap faces right, so the plate shifts 0.5 forward of the joint.
            fill(b, {ellipse({knee.x + (profile(p) ? 0.5 : 0), knee.y}, 1.5, 1.1)}, main_);
        } else {
            fill(b, leg_shape(p, i, end - 0.2, end, 0.35), {ramp6(main_.ramp[2]), Finish::cloth}, Edge::soft);
        }
    }

    LegsKind kind_;
    Material main_;
};

// ---- Feet ----

enum class FeetKind { boots, plate, shoes };

// Paints the foot and the lowest stretch of the leg in one shape, one leg at a time. Other parts
// are only hidden, so a leg in front still covers the boot behind it.
class FeetLayer : public Layer {
public:
    FeetLayer(FeetKind kind, Material main) : kind_(kind), main_(std::move(main)) {}

    void part(Brush& b, const Pose& p, Part part) override {
        if (part != Part::leg_main && part != Part::leg_off) return hide(b, p, part);
        const int i = part == Part::leg_main ? 0 : 1;
        hide(b, p, part);
        // Where the shaft starts on the leg's scale. Trousers end at 1.8, so shoes starting at 1.9
        // leave a strip of ankle, while boots at 1.72 and plate at 1.68 overlap the trouser end.
        // Lowering these values lengthens the shaft.
        const double shaft = kind_ == FeetKind::shoes ? 1.9 : kind_ == FeetKind::boots ? 1.72 : 1.68;
        Shape s = foot_shape(p, i, 0.35);
        add(s, leg_shape(p, i, shaft, 2, 0.35));
        fill(b, s, main_);
        // The cuff covers the top 0.15 of the shaft, from 1.72 to 1.87, and is grown 0.45 against
        // the shaft's 0.35 so that it stands out by 0.1.
        if (kind_ == FeetKind::boots) fill(b, leg_shape(p, i, shaft, shaft + 0.15, 0.45), dark_leather(), Edge::soft);
        if (kind_ == FeetKind::plate) {
            const Joint a = p.leg[i].end;
            // A dark joint line across the foot, stretched to the right in profile because the
            // toes point that way.
            flat(b, {capsule({a.x - 1.2, a.y + 0.4}, {a.x + (profile(p) ? 2.4 : 1.2), a.y + 0.4}, 0.3)}, main_.ramp[1], true);
        }
    }

private:
    FeetKind kind_;
    Material main_;
};

// ---- Head ----

enum class HeadKind { hood, plate_helm, kettle, coif, gold_helm, cap, bandana };

// All headgear is built from ellipses around the head joint, cut off by above() and below() at
// heights relative to it. Hood and coif are the two kinds that also paint on the torso, for the
// cloth on the shoulders.
class HeadLayer : public Layer {
public:
    HeadLayer(HeadKind kind, Material main) : kind_(kind), main_(std::move(main)) {}

    void part(Brush& b, const Pose& p, Part part) override {
        b.pattern_origin = p.head;
        // This test has to come before the next one, which would send the torso to hide and lose
        // the drape.
        if (part == Part::torso && (kind_ == HeadKind::hood || kind_ == HeadKind::coif)) {
            hide(b, p, part);
            drape(b, p);
            return;
        }
        if (part != Part::head) return hide(b, p, part);
        head(b, p);
    }

private:
    // The hood's or the coif's cloth over the shoulders.
    void drape(Brush& b, const Pose& p) {
        const double nx = p.neck.x, ny = p.neck.y;
        if (profile(p))
            fill(b, {polygon({{nx - 3.4, ny - 1.2}, {nx + 2.2, ny - 1.2}, {nx + 3.0, ny + 1.6}, {nx, ny + 2.6}, {nx - 3.6, ny + 1.8}})}, main_);
        else
            fill(b, {polygon({{nx - 3.8, ny - 1.0}, {nx + 3.8, ny - 1.0}, {nx + 4.8, ny + 1.8}, {nx + 2.0, ny + 2.8}, {nx, ny + 3.2}, {nx - 2.0, ny + 2.8}, {nx - 4.8, ny + 1.8}})}, main_);
    }

    void head(Brush& b, const Pose& p) {
        const Joint h = p.head;
        // The half-width depends on the view, the half-height does not. Sizes written as rx or ry
        // plus something follow the skull; bare offsets from hx and hy have to be checked by eye
        // if the head's size changes.
        const double hx = h.x, hy = h.y, rx = head_rx(p), ry = head_ry;
        const bool side = profile(p), back = from_back(p);
        const Color slit = Color::hex(0x14101a);
        // Every helmet, hood and cap has a crown a little fuller than the skull, so hair under it,
        // even a crest, stays inside its line (the headgear is drawn over the body sheet that holds
        // the hair).
        if (kind_ != HeadKind::bandana) fill(b, {ellipse({hx, hy - 0.5}, rx + 1.4, ry + 1.4).above(hy - 2.4)}, main_);
        // The crown drawn above ends at hy - 2.4. Each case lays its own shell over it and
        // continues below that line, so the two must overlap there.
        switch (kind_) {
            case HeadKind::hood:
            case HeadKind::coif: {
                const double g = kind_ == HeadKind::hood ? 1.0 : 0.8;
                // The crown sets the outline at the top: it reaches hy - ry - 1.9, while the
                // hood's own ellipse reaches only hy - ry - 1.2. This ellipse supplies the sides
                // and the back down to hy + 4.2.
                Shape s{ellipse({hx, hy - 0.2}, rx + g, ry + g).above(hy + 4.2)};
                if (kind_ == HeadKind::hood) {
                    // The point of the hood falls behind.
                    if (side) s.push_back(polygon({{hx - 2.0, hy - 4.6}, {hx - 6.6, hy - 1.8}, {hx - 3.8, hy + 0.6}}));
                    if (back) s.push_back(polygon({{hx - 1.6, hy - 5.0}, {hx + 1.6, hy - 5.0}, {hx, hy - 6.6}}));
                }
                fill(b, s, main_);
                // From behind there is no face, so the opening must not be cut.
                if (back) break;
                // The face shows through an opening with a shadowed rim.
                const Prim face = side ? ellipse({hx + 2.6, hy + 1.3}, 2.6, 3.3).below(hy - 1.8)
                                       : ellipse({hx, hy + 1.1}, 3.5, 3.4).below(hy - 2.0);
                // The rim is the opening grown by 0.7 in a dark shade. Cutting the opening out
                // afterwards leaves only the ring; the other way round the dark patch would fill
                // the face.
                flat(b, grown({face}, 0.7), main_.ramp[1], true);
                cut(b, {face});
                break;
            }
            case HeadKind::plate_helm: {
                fill(b, {ellipse({hx, hy - 0.2}, rx + 0.6, ry + 0.7).above(hy + 3.8)}, main_);
                if (back) {
                    // A neck guard that flares from 4.4 to 5.4 on either side.
                    fill(b, {polygon({{hx - 4.4, hy + 2.2}, {hx + 4.4, hy + 2.2}, {hx + 5.4, hy + 4.4}, {hx - 5.4, hy + 4.4}})}, main_);
                    flat(b, {capsule({hx, hy - 5.0}, {hx, hy + 1.5}, 0.4)}, main_.ramp[5], true);
                    break;
                }
                if (side) {
                    flat(b, {polygon({{hx + 1.0, hy - 0.2}, {hx + 5.6, hy - 0.2}, {hx + 5.6, hy + 0.9}, {hx + 1.0, hy + 0.9}})}, slit, true);
                    for (double y : {2.2, 3.2}) dot(b, {hx + 3.6, hy + y}, slit);
                    // The two cuts keep only the strip between hy - 5.4 and hy - 3.6, which gives
                    // a shine following the curve of the shell.
                    flat(b, {ellipse({hx, hy - 0.2}, rx + 0.9, ry + 0.8).above(hy - 3.6).below(hy - 5.4)}, main_.ramp[5], true);
                } else {
                    flat(b, {polygon({{hx - 3.6, hy - 0.1}, {hx + 3.6, hy - 0.1}, {hx + 3.6, hy + 0.9}, {hx - 3.6, hy + 0.9}})}, slit, true);
                    flat(b, {capsule({hx, hy + 1.5}, {hx, hy + 3.2}, 0.35)}, slit, true);
                    flat(b, {capsule({hx - 0.4, hy - 5.0}, {hx - 0.4, hy - 1.2}, 0.4)}, main_.ramp[5], true);
                }
                break;
            }
            case HeadKind::kettle: {
                // The bowl's straight lower edge at hy - 0.6 is hidden by the brim drawn next,
                // which spans hy - 2.2 to hy + 0.6. Drawing the brim first would leave that edge
                // showing.
                fill(b, {ellipse({hx, hy - 0.9}, rx + 0.5, ry + 0.6).above(hy - 0.6)}, main_);
                fill(b, {ellipse({hx, hy - 0.8}, rx + 2.8, 1.4)}, main_);
                // The same ellipse as the brim, kept only above hy - 1.2, lights its far edge.
                flat(b, {ellipse({hx, hy - 0.8}, rx + 2.8, 1.4).above(hy - 1.2)}, main_.ramp[4], true);
                break;
            }
            case HeadKind::gold_helm: {
                fill(b, {ellipse({hx, hy - 0.3}, rx + 0.8, ry + 0.7).above(hy + 0.4)}, main_);
                // A plume on the crest.
                const Material plume{ramp6(Color::hex(0xc02828)), Finish::cloth};
                if (side) fill(b, {polygon({{hx + 1.2, hy - 5.2}, {hx - 4.8, hy - 6.4}, {hx - 3.0, hy - 4.2}})}, plume);
                else fill(b, {ellipse({hx, hy - 5.8}, 1.2, 1.8)}, plume);
                if (back) {
                    fill(b, {polygon({{hx - 4.6, hy}, {hx + 4.6, hy}, {hx + 4.8, hy + 3.4}, {hx - 4.8, hy + 3.4}})}, main_);
                    break;
                }
                if (side) {
                    fill(b, {polygon({{hx - 3.8, hy}, {hx + 2.0, hy}, {hx + 2.4, hy + 3.6}, {hx - 4.2, hy + 3.2}})}, main_);
                    fill(b, {capsule({hx + 4.6, hy - 1.4}, {hx + 4.8, hy + 1.8}, 0.6)}, main_);
                } else {
                    // One cheek guard on each side, mirrored by s; the nose guard between them is
                    // a separate fill.
                    for (double s : {-1.0, 1.0}) fill(b, {capsule({hx + s * 3.9, hy}, {hx + s * 3.6, hy + 3.0}, 1.2)}, main_);
                    fill(b, {capsule({hx, hy - 1.4}, {hx, hy + 1.8}, 0.6)}, main_);
                }
                break;
            }
            case HeadKind::cap: {
                fill(b, {ellipse({hx, hy - 0.5}, rx + 0.6, ry + 0.6).above(hy - 1.3)}, main_);
                // The band is 0.1 larger than the cap so that it wraps around it, and its lower
                // edge at hy - 1.3 is the cap's own, which leaves no leather below it.
                Prim band = ellipse({hx, hy - 0.5}, rx + 0.7, ry + 0.7);
                band.clip(-1e9, hy - 2.5, 1e9, hy - 1.3);
                fill(b, {band}, dark_leather(), Edge::soft);
                if (side) fill(b, {polygon({{hx + 2.0, hy - 2.4}, {hx + 6.4, hy - 1.5}, {hx + 6.0, hy - 0.9}, {hx + 2.0, hy - 1.3}})}, dark_leather());
                else if (!back) flat(b, {capsule({hx, hy - 5.0}, {hx, hy - 2.6}, 0.3)}, main_.ramp[1], true);
                break;
            }
            case HeadKind::bandana: {
                fill(b, {ellipse({hx, hy - 0.4}, rx + 0.5, ry + 0.5).above(hy - 1.5)}, main_);
                // The knot is at the back of the head: from behind both tails show, in profile one
                // hangs to the left, and from the front there is none. The knot is filled after
                // the tails so that it covers their upper ends.
                if (back) {
                    fill(b, {capsule({hx - 0.3, hy - 1.6}, {hx - 1.6, hy + 3.4}, 0.9, 0.6), capsule({hx + 0.3, hy - 1.6}, {hx + 1.4, hy + 2.8}, 0.9, 0.6)}, main_);
                    fill(b, {circle({hx, hy - 1.6}, 1.1)}, main_);
                } else if (side) {
                    fill(b, {capsule({hx - 4.0, hy - 1.8}, {hx - 6.2, hy + 1.4}, 0.9, 0.6)}, main_);
                    fill(b, {circle({hx - 4.0, hy - 1.8}, 1.1)}, main_);
                }
                // White spots.
                for (const Joint d : {Joint{-2.4, -3.6}, Joint{1.2, -4.6}, Joint{2.8, -2.6}, Joint{-0.6, -2.4}})
                    if (!side || d.x < 2) dot(b, {hx + d.x, hy + d.y}, Color::hex(0xf2e8e0));
                break;
            }
        }
    }

    HeadKind kind_;
    Material main_;
};

// ---- Held things ----

enum class HeldKind { sword, dagger, axe, pickaxe, mace, stick, spear, rod, bow, recurve, greatbow, knuckles, shield, torch, quiver };

// Things carried nearly upright at a fixed angle instead of following the hand, except during a
// slash or thrust. The bows are included, so every kind that passes is_bow also passes this.
bool is_long(HeldKind k) {
    return k == HeldKind::spear || k == HeldKind::rod || k == HeldKind::bow || k == HeldKind::recurve || k == HeldKind::greatbow;
}
bool is_bow(HeldKind k) { return k == HeldKind::bow || k == HeldKind::recurve || k == HeldKind::greatbow; }

// Weapons, shield, torch, quiver and gauntlets. Which body part a kind is painted with decides its
// depth: main arm for weapons, off arm for shield and torch, both arms for gauntlets, torso and
// backdrop for the quiver.
class HeldLayer : public Layer {
public:
    // `scale` > 1 paints the bigger pieces of an attack image, with a trail behind the blow.
    HeldLayer(HeldKind kind, Material head, double scale = 1) : kind_(kind), head_(std::move(head)), scale_(scale) {}

    // Kinds not held as a weapon are dealt with and return in the switch. What follows handles
    // only weapons and bows, with the shooting pose first because it is the one that uses both
    // hands.
    void part(Brush& b, const Pose& p, Part part) override {
        b.pattern_origin = {0, 0};
        const bool main = part == Part::arm_main, off = part == Part::arm_off;
        switch (kind_) {
            case HeldKind::knuckles:
                if (main || off) return gauntlet(b, p, main ? 0 : 1);
                return hide(b, p, part);
            case HeldKind::shield:
                // The off arm is not hidden here, so arm and hand do not cut into the shield.
                if (off) return shield(b, p);
                return hide(b, p, part);
            case HeldKind::torch:
                if (off) return torch(b, p);
                return hide(b, p, part);
            case HeldKind::quiver:
                // From the front the quiver is painted behind the body, and the hide at the torso
                // leaves only what sticks out past it. The strap then goes over the chest. In the
                // other views the quiver itself is on top of the torso.
                if (part == Part::backdrop && !from_back(p) && !profile(p)) return quiver(b, p);
                if (part == Part::torso) {
                    hide(b, p, part);
                    if (from_back(p) || profile(p)) quiver(b, p);
                    else strap(b, p);
                    return;
                }
                return hide(b, p, part);
            default: break;
        }
        // The off hand holds the bow and the main hand draws the string. bow() stores the limb
        // tips that bow_string() reads, so within one pose the off arm has to be painted before
        // the main arm.
        if (is_bow(kind_) && p.action == Action::shoot) {
            if (off) return bow(b, p, p.arm[1].end, aim_of(p), false);
            if (main) {
                hide(b, p, part);
                return bow_string(b, p);
            }
            return hide(b, p, part);
        }
        if (!main) return hide(b, p, part);
        // Hiding the arm before painting puts the weapon in front of it; the cut at the end of
        // weapon() then brings back the fist.
        hide(b, p, part);
        if (is_bow(kind_)) {
            // Adding 90 lays the limbs along the carry angle, because bow() sets them at right
            // angles to the aim. In profile -70 becomes an aim of 20, whose normal points to 110,
            // the same line as -70.
            const double a = carry_angle(p);
            return bow(b, p, step(p.arm[0].end, a, 0), a + 90, true);
        }
        weapon(b, p, p.arm[0].end, angle_of(p));
    }

private:
    // Angles are in degrees, with -90 straight up on the screen. The profile leans 20 to the
    // right; from behind and from the front the lean is 10 to the right and 10 to the left.
    double carry_angle(const Pose& p) const {
        if (profile(p)) return -70;
        return from_back(p) ? -80 : -100;
    }
    // Short weapons follow the pose's hold angle at all times, long ones only in a slash or
    // thrust. Otherwise a spear would swing about with each step of a walk.
    double angle_of(const Pose& p) const {
        const bool action = p.action == Action::slash || p.action == Action::thrust;
        if (is_long(kind_) && !action) return carry_angle(p);
        return p.hold[0];
    }
    // Where the bow shoots.
    static double aim_of(const Pose& p) {
        if (profile(p)) return 0;
        return from_back(p) ? -90 : 90;
    }

    // Multiplies the sizes of the weapon, while the hand position comes from the pose unscaled. A
    // length added to the painters below without it would stay small in the attack images.
    double k() const { return scale_; }

    // Paints from back to front: trail, grip, head, highlights, and last the cut for the fist.
    // That cut keeps its radius of 0.8 at every scale, since it has to match the hand and not the
    // weapon.
    void weapon(Brush& b, const Pose& p, Joint hand, double angle) {
        const Joint u = direction(angle), n = normal(u);
        // at() measures along the weapon from the hand, with negative values behind the fist, and
        // side() measures across it. Both apply the scale: at 1.6 a sword's tip, 1.5 + 8.6 = 10.1
        // from the hand, lands at 16.16. For u = (1, 0) the positive side is (0, 1), down the
        // screen.
        auto at = [&](double d) { return plus(hand, scaled(u, d * k())); };
        auto side = [&](Joint c, double d) { return plus(c, scaled(n, d * k())); };
        const Material handle = kind_ == HeldKind::rod ? Material{ramp6(Color::hex(0x5a3a22)), Finish::wood} : wood();
        // Drawn first so that the weapon lies over its own trail, and only in the second half of
        // the swing of an enlarged image. The rod is left out, as its line already shows the
        // movement.
        if (scale_ > 1 && kind_ != HeldKind::rod && p.action == Action::slash && p.swing >= 0.5) trail(b, p, hand, angle);
        switch (kind_) {
            case HeldKind::sword:
            case HeldKind::dagger: {
                const bool dagger = kind_ == HeldKind::dagger;
                // The blade starts at 1.5, so the dagger's tip is at 5.9 and the sword's at 10.1.
                // The fuller covers 0.8 of the blade's length and ends at 5.02 and 8.38, short of
                // the point.
                const double blade = dagger ? 4.4 : 8.6;
                fill(b, {capsule(at(-1.4), at(1.0), 0.55 * k())}, dark_leather());
                fill(b, {circle(at(-1.6), 0.75 * k())}, head_);
                fill(b, {blade_prim(at(1.5), angle, blade * k(), (dagger ? 1.5 : 1.8) * k())}, head_);
                fill(b, {capsule(side(at(1.3), -(dagger ? 1.4 : 2.0)), side(at(1.3), dagger ? 1.4 : 2.0), 0.55 * k())}, head_);
                // The fuller down the middle of the blade.
                flat(b, {capsule(at(2.6), at(1.5 + blade * 0.8), 0.25 * k())}, head_.ramp[5], true);
                break;
            }
            case HeldKind::axe: {
                fill(b, {capsule(at(-1.4), at(7.4), 0.6 * k())}, handle);
                // All four corners have positive side values, so the axe has a single blade, on
                // the clockwise side of the haft.
                fill(b, {polygon({side(at(5.0), 0.4), side(at(4.4), 3.4), side(at(7.8), 3.6), side(at(7.4), 0.4)})}, head_);
                flat(b, {capsule(side(at(4.6), 3.2), side(at(7.6), 3.4), 0.3 * k())}, head_.ramp[5], true);
                break;
            }
            case HeldKind::pickaxe: {
                fill(b, {capsule(at(-1.4), at(7.4), 0.6 * k())}, handle);
                // The two points, 4.0 out on either side, lie at 6.4 while the middle lies between
                // 7.2 and 7.8, which bends the arms back towards the hand. The corners go round
                // the outline in order; reordering them would make it cross itself.
                fill(b, {polygon({side(at(6.4), -4.0), side(at(7.2), -1.0), side(at(7.2), 1.0), side(at(6.4), 4.0),
                                  side(at(7.8), 1.2), side(at(7.8), -1.2)})},
                     head_);
                break;
            }
            case HeldKind::mace: {
                fill(b, {capsule(at(-1.4), at(5.6), 0.6 * k())}, dark_leather());
                const Joint c = at(6.6);
                // Four flanges, turned 45 degrees against the haft so that none lies along it.
                // They run 2.5 out from the centre and the ball of radius 1.8, filled afterwards,
                // covers their roots.
                for (double a : {0.0, 90.0, 180.0, 270.0}) {
                    const Joint d = direction(angle + a + 45);
                    fill(b, {capsule(c, plus(c, scaled(d, 2.5 * k())), 0.6 * k(), 0.2 * k())}, head_);
                }
                fill(b, {circle(c, 1.8 * k())}, head_);
                break;
            }
            case HeldKind::stick:
                // The second radius is the far end's, so the stick thickens from 0.65 at the grip
                // to 1.05 at the tip.
                fill(b, {capsule(at(-1.2), at(7.0), 0.65 * k(), 1.05 * k())}, wood());
                dot(b, at(4.0), pal::wood[1]);
                break;
            case HeldKind::spear:
                // The shaft runs on to 10.6, past the blade's start at 10.0, so the two cannot
                // come apart. The binding from 9.6 to 10.4 covers the joint.
                fill(b, {capsule(at(-4.6), at(10.6), 0.55 * k())}, wood());
                fill(b, {blade_prim(at(10.0), angle, 3.4 * k(), 1.9 * k())}, head_);
                fill(b, {capsule(at(9.6), at(10.4), 0.75 * k())}, dark_leather(), Edge::soft);
                break;
            case HeldKind::rod: {
                const double len = 12.0;
                fill(b, {capsule(at(-1.2), at(len), 0.55 * k(), 0.3 * k())}, handle);
                fill(b, {circle(side(at(0.8), 0.9), 0.8 * k())}, iron());
                // The line hangs from the tip, or streams behind it in a cast.
                const Joint tip = at(len);
                // With the rod at angle 0 a cast sends the line towards 160, back to the hand and
                // slightly down. At rest it drops 4.5 below the tip, whatever the rod's angle.
                const Joint end = p.action == Action::slash && p.swing > 0 ? step(tip, angle + 160, 4 * k()) : plus(tip, {0.3, 4.5 * k()});
                flat(b, {capsule(tip, end, 0.3)}, Color::hex(0xe8e8f0));
                fill(b, {circle(end, 0.5 * k())}, {ramp6(Color::hex(0xd02020)), Finish::plain}, Edge::soft);
                break;
            }
            default: break;
        }
        // The fist closes over the grip.
        cut(b, {circle(hand, 0.8)});
    }

    static Prim blade_prim(Joint from, double angle, double length, double width) { return blade(from, angle, length, width, true); }

    // A pale arc behind a blow, from where the weapon was to where it is.
    void trail(Brush& b, const Pose& p, Joint hand, double angle) {
        // The frame is clamped so that frame 0 asks for itself and not for frame -1.
        const CellPose before = pose_of(Action::slash, p.facing, std::max(p.frame - 1, 0));
        double from = before.pose.hold[0];
        const double reach = (kind_ == HeldKind::mace ? 7.0 : kind_ == HeldKind::rod ? 11.0 : 8.0) * k();
        std::vector<Joint> pts;
        const int steps = 8;
        // Brings the turn into -180 to 180 so that the arc takes the short way round. From 170 to
        // -170 the plain difference is -340, which becomes 20.
        double delta = angle - from;
        while (delta > 180) delta -= 360;
        while (delta < -180) delta += 360;
        // The nine points of the outer arc go first, then the nine of the inner arc at 0.55 of the
        // reach in reverse, so that the 18 points together trace a closed band.
        for (int i = 0; i <= steps; ++i) pts.push_back(step(hand, from + delta * i / steps, reach));
        for (int i = steps; i >= 0; --i) pts.push_back(step(hand, from + delta * i / steps, reach * 0.55));
        // Eight quads, i from 0 to 7. The matching inner point is counted from the end: for i = 0
        // the outer points 0 and 1 pair with the inner points 17 and 16. This holds only while
        // both arcs have the same number of points.
        for (std::size_t i = 0; i + 1 < pts.size() / 2; ++i) {
            const Joint a = pts[i], c = pts[i + 1];
            const Joint d = pts[pts.size() - 1 - i], e = pts[pts.size() - 2 - i];
            // Opacity grows towards the weapon, from 60 in the oldest quad to 60 + 130 * 7 / 8 =
            // 173 in the newest, which still fits in a byte.
            flat(b, {polygon({a, c, e, d})}, Color(255, 252, 236, static_cast<std::uint8_t>(60 + 130 * i / steps)));
        }
    }

    // Used both for shooting, held in the off hand, and for carrying in the main hand. The limbs
    // are a chain of 16 short capsules through 17 points, and the grip is laid over their middle.
    void bow(Brush& b, const Pose& p, Joint hand, double aim, bool carried) {
        const bool great = kind_ == HeldKind::greatbow, recurve = kind_ == HeldKind::recurve;
        const double half = (great ? 6.6 : recurve ? 5.2 : 5.4) * k();
        const Joint a = direction(aim), axis = normal(a);
        const double bulge = 1.8 * k();
        Shape limbs;
        std::vector<Joint> pts;
        const int n = 8;
        for (int i = -n; i <= n; ++i) {
            const double t = static_cast<double>(i) / n;
            // A parabola, fullest at the grip and zero at the tips, then moved back by 0.6 of the
            // bulge so that the hand is near the grip. For the plain bow at scale 1 the middle is
            // 0.72 ahead of the hand and the tips 1.08 behind.
            double off = bulge * (1 - t * t);
            if (recurve && std::abs(t) > 0.7) off -= (std::abs(t) - 0.7) * 4.0 * k();
            pts.push_back(plus(plus(hand, scaled(axis, t * half)), scaled(a, off - bulge * 0.6)));
        }
        const double r = (great ? 0.75 : 0.6) * k();
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) limbs.push_back(capsule(pts[i], pts[i + 1], r));
        const Material limb_m = great ? Material{ramp6(Color::hex(0x4a3024)), Finish::wood}
                                      : recurve ? Material{ramp6(Color::hex(0x7a3a1e)), Finish::wood} : wood();
        // Kept for bow_string(), which runs in a later part() call and cannot work them out from
        // the pose alone.
        tips_[0] = pts.front();
        tips_[1] = pts.back();
        // The string first, so the limbs and grip draw over its ends.
        if (carried || p.string_pull <= 0) flat(b, {capsule(tips_[0], tips_[1], 0.3)}, Color::hex(0xe8e0d0));
        fill(b, limbs, limb_m);
        fill(b, {capsule(plus(hand, scaled(axis, -1.0)), plus(hand, scaled(axis, 1.0)), r + 0.2)}, dark_leather(), Edge::soft);
        if (great)
            for (const Joint t : tips_) fill(b, {circle(t, 0.7)}, iron(), Edge::soft);
        // Only a carried bow reopens the main fist here; when shooting, that hand is on the string
        // and not on the grip.
        if (carried) cut(b, {circle(p.arm[0].end, 0.8)});
    }

    // Draws the string as two lines from the tips to the drawing hand, but only when it is pulled.
    // With no pull, bow() has already drawn it straight from tip to tip, so a shooting pose gets
    // one or the other.
    void bow_string(Brush& b, const Pose& p) {
        const Joint pull = p.arm[0].end;
        if (p.string_pull > 0)
            for (const Joint t : tips_) flat(b, {capsule(t, pull, 0.3)}, Color::hex(0xe8e0d0));
        if (p.nocked) {
            const double aim = aim_of(p);
            const Joint u = direction(aim);
            // The arrow starts at the drawing hand and follows the aim, not the line to the bow
            // hand. At scale 1 its shaft is 9.0 long, and the head starts 0.6 before the shaft's
            // end so that they overlap.
            const Joint nock = pull, head = plus(pull, scaled(u, 9.0 * k()));
            fill(b, {capsule(nock, head, 0.55)}, wood(), Edge::none);
            fill(b, {blade(plus(head, scaled(u, -0.6)), aim, 1.8, 1.4, true)}, iron(), Edge::soft);
            for (double s : {-1.0, 1.0})
                flat(b, {capsule(plus(nock, scaled(u, 0.6)), plus(plus(nock, scaled(u, 1.8)), scaled(normal(u), s * 0.8)), 0.35)}, Color::hex(0xe04040));
        }
    }

    // Covers the hand and the forearm from 1.4 on. The wider cuff from 1.3 to 1.5 is filled last
    // and hides the glove's upper edge.
    void gauntlet(Brush& b, const Pose& p, int i) {
        hide(b, p, i == 0 ? Part::arm_main : Part::arm_off);
        Shape s = hand_shape(p, i, 0.45);
        add(s, arm_shape(p, i, 1.4, 2, 0.45));
        fill(b, s, head_);
        fill(b, arm_shape(p, i, 1.3, 1.5, 0.6), head_, Edge::soft);
    }

    // In profile the shield is seen edge-on as a narrow ellipse in front of the hand, and the
    // method returns early. The other two views share a disc whose wood, 0.9 smaller than the
    // iron, leaves the rim showing.
    void shield(Brush& b, const Pose& p) {
        const Joint hand = p.arm[1].end;
        const Material rim = iron();
        const Material planks = wood();
        if (profile(p)) {
            const Joint c = {hand.x + 2.0, hand.y - 1.6};
            fill(b, {ellipse(c, 1.7, 4.6)}, rim);
            fill(b, {ellipse({c.x + 0.2, c.y}, 1.0, 3.8)}, planks, Edge::soft);
            return;
        }
        const Joint c = {hand.x + (from_back(p) ? -0.4 : 0.4), hand.y - 1.6};
        fill(b, {circle(c, 4.4)}, rim);
        // From behind the viewer sees the inner face, so it takes one darker shade of wood, and
        // straps replace the boss below.
        fill(b, {circle(c, 3.5)}, from_back(p) ? Material{ramp6(pal::wood[2]), Finish::wood} : planks, Edge::soft);
        for (double dx : {-1.5, 1.5}) flat(b, {capsule({c.x + dx, c.y - 3.0}, {c.x + dx, c.y + 3.0}, 0.3)}, pal::wood[1], true);
        if (from_back(p))
            // The arm straps on the inside.
            for (double dy : {-1.4, 1.4}) fill(b, {capsule({c.x - 2.6, c.y + dy}, {c.x + 2.6, c.y + dy}, 0.5)}, dark_leather(), Edge::soft);
        else fill(b, {circle(c, 1.1)}, rim);
    }

    // The arm is hidden first and the fist cut out last, so the handle passes in front of the arm
    // but inside the hand.
    void torch(Brush& b, const Pose& p) {
        hide(b, p, Part::arm_off);
        const Joint hand = p.arm[1].end;
        const double a = profile(p) ? -75 : from_back(p) ? -85 : -95;
        const Joint top = step(hand, a, 5.0);
        fill(b, {capsule(step(hand, a, -1.2), top, 0.6)}, wood());
        fill(b, {capsule(step(hand, a, 3.6), top, 0.8)}, dark_leather(), Edge::soft);
        // The flame flickers from frame to frame.
        const std::uint32_t h = hash_xy(p.frame, static_cast<int>(p.action) * 4 + static_cast<int>(p.facing), 77);
        // The cast to int matters: h % 3 is unsigned, and 0 - 1 would wrap to a huge number. Lean
        // is -0.4, 0 or 0.4 and height 2.2, 2.5 or 2.8. For h = 37, 37 % 3 = 1 gives no lean, and
        // 37 >> 4 = 2 gives 2.8. The hash depends only on frame, action and facing, so repainting
        // a cell gives the same flame.
        const double lean = (static_cast<int>(h % 3) - 1) * 0.4, tall = 2.2 + (h >> 4) % 3 * 0.3;
        const Joint c = {top.x + lean * 0.5, top.y - 1.6};
        // The ellipse and the pointed tongue are one fill, so they merge into a single flame; only
        // the tongue's tip takes the full lean.
        fill(b, {ellipse(c, 1.6, tall), polygon({{c.x - 1.2, c.y - 0.6}, {c.x + lean, c.y - tall - 1.6}, {c.x + 1.2, c.y - 0.6}})},
             {pal::flame, Finish::glow, Color::hex(0x8a1a10)});
        fill(b, {ellipse({c.x, c.y + 0.4}, 0.8, 1.2)}, {ramp6(Color::hex(0xffe27a)), Finish::glow}, Edge::none);
        cut(b, {circle(hand, 0.8)});
    }

    void quiver(Brush& b, const Pose& p) {
        // Slung on the back, its mouth over the right shoulder.
        const bool back = from_back(p);
        Joint bottom, top;
        if (profile(p)) {
            bottom = {p.pelvis.x - 3.0, p.pelvis.y - 0.4};
            top = {p.neck.x - 3.6, p.neck.y - 1.6};
        } else {
            const double s = back ? 1 : -1;  // the right shoulder is on the viewer's right from behind
            // The quiver slants across the back, its foot on the side opposite its mouth, so s has
            // different signs in the two points. From the front both are mirrored.
            bottom = {p.pelvis.x - s * 2.4, p.pelvis.y - 0.2};
            top = {p.neck.x + s * (back ? 3.0 : 4.4), p.neck.y - (back ? 1.4 : 0.6)};
        }
        // Turns the slant into a unit vector along the quiver and one across it. The two ends must
        // differ, or the division by the length fails; the offsets from pelvis and neck keep them
        // apart.
        const Joint u = {top.x - bottom.x, top.y - bottom.y};
        const double len = std::hypot(u.x, u.y);
        const Joint d = scaled(u, 1 / len), nn = normal(d);
        // The arrows are painted before the quiver, which then covers their lower ends. The outer
        // two stick out 3.0 beyond the mouth's centre and the middle one 2.2, so the fletchings do
        // not line up.
        for (double s : {-0.8, 0.0, 0.8}) {
            const Joint base = plus(top, scaled(nn, s));
            const Joint tipp = plus(base, scaled(d, 2.2 + std::abs(s)));
            fill(b, {capsule(base, tipp, 0.3)}, wood(), Edge::none);
            fill(b, {polygon({plus(tipp, scaled(nn, -0.8)), plus(tipp, scaled(d, 1.6)), plus(tipp, scaled(nn, 0.8))})},
                 {ramp6(Color::hex(0xe8e4dc)), Finish::plain});
        }
        fill(b, {capsule(bottom, top, 1.5, 1.7)}, leather());
        fill(b, {capsule(plus(top, scaled(d, -0.6)), top, 1.9)}, dark_leather(), Edge::soft);
    }

    // Seen from the front only the strap crosses the chest.
    void strap(Brush& b, const Pose& p) {
        // Runs from the shoulder where the quiver's mouth shows in the front view down to the
        // opposite hip, the same slant as the quiver behind.
        const Joint a = {p.neck.x - 3.0, p.neck.y + 0.6}, c = {p.pelvis.x + 3.2, p.pelvis.y - 0.6};
        fill(b, {capsule(a, c, 0.6)}, dark_leather(), Edge::soft);
    }

    HeldKind kind_;
    Material head_;
    double scale_;
    // Written by bow() and read by bow_string() for the same pose. They hold nothing useful until
    // bow() has run.
    Joint tips_[2];
};

// ---- The catalogue's images ----

struct ItemImage {
    std::string_view path;  // as the item table names it, without ".png"
    int attack_cell;        // 0 for a worn image
};

// Maps a path to a function that builds the layer, or to an empty function when no rule fits,
// which the caller must test before calling. The tests run from top to bottom and the first match
// wins, so a new rule that overlaps an older one has to be placed with care.
std::function<std::unique_ptr<Layer>()> layer_for(std::string_view path, double scale) {
    using L = std::unique_ptr<Layer>;
    // The inner lambda copies kind and material, so the returned function stays valid after this
    // call and can be run more than once, with a new layer each time.
    auto chest = [](ChestKind k, Material m) { return [=] { return L(new ChestLayer(k, m)); }; };
    auto legs = [](LegsKind k, Material m) { return [=] { return L(new LegsLayer(k, m)); }; };
    auto feet = [](FeetKind k, Material m) { return [=] { return L(new FeetLayer(k, m)); }; };
    auto head = [](HeadKind k, Material m) { return [=] { return L(new HeadLayer(k, m)); }; };
    // Scale reaches held things only; worn pieces ignore it.
    auto held = [scale](HeldKind k, Material m) { return [=] { return L(new HeldLayer(k, m, scale)); }; };
    struct Colour {
        std::string_view name;
        std::uint32_t mid;
    };
    static constexpr Colour cloths[] = {{"white", 0xe2ddd0}, {"red", 0xb42a2a}, {"teal", 0x2a8a8a},
                                        {"magenta", 0xb02a9c}, {"brown", 0x7a5232}, {"maroon", 0x6e1e2e}};
    auto colour = [](std::string_view name) {
        for (const Colour& c : cloths)
            if (name == c.name) return c.mid;
        // A colour name not in the table gets this plain tone, without a warning. The u suffix
        // keeps the type equal to that of c.mid, as a lambda with two return statements needs one
        // common type.
        return 0x9a8262u;
    };
    // Call it only after starts() has accepted the same prefix: substr throws if the prefix is
    // longer than the path. For "paperdoll/cloth/cloth_legs_teal" it yields "teal", which gives
    // 0x2a8a8a.
    auto tail = [&](std::string_view prefix) { return path.substr(prefix.size()); };
    auto starts = [&](std::string_view prefix) { return path.substr(0, prefix.size()) == prefix; };
    auto ends = [&](std::string_view suffix) {
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // path shorter than the suffix.
        return path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix;
    };
    // Metal by folder.
    auto folder_metal = [&]() {
        // Any folder other than these two falls through to iron, so plate pieces in a new folder
        // come out as iron until they get a line here.
        if (starts("paperdoll/adamantite/")) return adamantite();
        if (starts("paperdoll/golden/")) return gold();
        return iron();
    };

    if (starts("paperdoll/cloth/cloth_longsleeve_")) return chest(ChestKind::shirt, cloth(colour(tail("paperdoll/cloth/cloth_longsleeve_"))));
    if (starts("paperdoll/cloth/cloth_legs_")) return legs(LegsKind::pants, cloth(colour(tail("paperdoll/cloth/cloth_legs_"))));
    if (starts("paperdoll/cloth/cloth_feet_")) return feet(FeetKind::shoes, cloth(colour(tail("paperdoll/cloth/cloth_feet_"))));
    if (path == "paperdoll/cloth/cloth_hood") return head(HeadKind::hood, cloth(0x9a8262));
    if (path == "paperdoll/cloth/red_bandana") return head(HeadKind::bandana, cloth(0xc02a28));
    if (path == "paperdoll/leather/leather_armor_chest") return chest(ChestKind::vest, leather());
    if (path == "paperdoll/leather/leather_cap_male") return head(HeadKind::cap, leather());
    if (path == "paperdoll/leather/leather_feet") return feet(FeetKind::boots, leather());
    if (path == "paperdoll/chain_body") return chest(ChestKind::chain, chain());
    if (path == "paperdoll/chain_hood") return head(HeadKind::coif, chain());
    if (path == "paperdoll/chain_head") return head(HeadKind::kettle, iron());
    // The suffix tests accept a piece from any folder, and the folder then chooses the metal.
    if (ends("/armor_plate_body")) return chest(ChestKind::plate, folder_metal());
    if (path == "paperdoll/golden/golden_chest") return chest(ChestKind::fancy_plate, gold());
    if (ends("/armor_plate_head")) return head(HeadKind::plate_helm, folder_metal());
    if (path == "paperdoll/golden/golden_head") return head(HeadKind::gold_helm, gold());
    if (ends("/armor_plate_legs") || path == "paperdoll/golden/golden_legs") return legs(LegsKind::plate, folder_metal());
    if (ends("/armor_plate_feet") || path == "paperdoll/golden/golden_feet") return feet(FeetKind::plate, folder_metal());
    if (ends("/armor_plate_hands") || path == "paperdoll/golden/golden_hand") return held(HeldKind::knuckles, folder_metal());
    if (starts("paperdoll/longsword/")) return held(HeldKind::sword, iron());
    if (starts("paperdoll/daggers/")) return held(HeldKind::dagger, iron());
    if (starts("paperdoll/axes/")) return held(HeldKind::axe, iron());
    if (starts("paperdoll/pickaxe/")) return held(HeldKind::pickaxe, iron());
    if (starts("paperdoll/maces/")) return held(HeldKind::mace, iron());
    if (starts("paperdoll/blunt/")) return held(HeldKind::stick, wood());
    if (starts("paperdoll/spears/")) return held(HeldKind::spear, iron());
    if (starts("paperdoll/fishing_rod/")) return held(HeldKind::rod, wood());
    if (path == "paperdoll/bows/bow") return held(HeldKind::bow, wood());
    if (path == "paperdoll/bows/recurvebow") return held(HeldKind::recurve, wood());
    if (path == "paperdoll/bows/greatbow") return held(HeldKind::greatbow, wood());
    if (starts("paperdoll/shield/")) return held(HeldKind::shield, wood());
    if (path == "paperdoll/tools/tool_torch") return held(HeldKind::torch, wood());
    if (starts("paperdoll/quiver/")) return held(HeldKind::quiver, leather());
    return {};
}

// Attack images are bigger than the body's cells: a long blow needs room beyond the 64-pixel cell.
struct AttackSize {
    std::string_view path;
    int cell;
    double scale;
};
// Paths must equal the catalogue's entries exactly, without ".png". The table alone decides what
// counts as an attack image: a path ending in "_attack" that is not listed here is painted as an
// ordinary worn sheet.
constexpr AttackSize attack_sizes[] = {
    {"paperdoll/longsword/weapon_longsword_attack", 192, 1.6},
    {"paperdoll/fishing_rod/tool_rod_slash", 192, 1.5},
    {"paperdoll/axes/weapon_axe_attack", 128, 1.4},
    {"paperdoll/pickaxe/tool_pickaxe_slash", 128, 1.4},
    {"paperdoll/maces/iron_mace_attack", 128, 1.4},
};

}  // namespace

// Gives the cell size in pixels for a listed attack image and 0 for every other path, so callers
// can use it as a test too.
int attack_cell_px(const std::string& path) {
    for (const AttackSize& a : attack_sizes)
        if (a.path == path) return a.cell;
    return 0;
}

// Adds one job per catalogue path and paints nothing itself; the work happens when a job's closure
// is called.
void add_equipment_sheets(std::vector<SheetJob>& jobs) {
    for (const std::string& path : data::item_paperdoll_paths()) {
        double scale = 1;
        int cell = 0;
        for (const AttackSize& a : attack_sizes)
            if (a.path == path) cell = a.cell, scale = a.scale;
        // An attack image is drawn with its item's worn painter, only bigger.
        std::string_view base = path;
        // "paperdoll/maces/iron_mace_attack" becomes "paperdoll/maces/iron_mace". The size test is
        // strict, so a path is never stripped to nothing, and without a cell size the name is left
        // whole.
        for (std::string_view suffix : {std::string_view("_attack"), std::string_view("_slash")})
            if (cell && base.size() > suffix.size() && base.substr(base.size() - suffix.size()) == suffix)
                base = base.substr(0, base.size() - suffix.size());
        auto make = layer_for(base, scale);
        // An unknown path still gets its job, with a plain Layer that adds no shapes, so the file
        // is written and the rest of the run goes on.
        if (!make) {
            std::fprintf(stderr, "artgen: warning: no painter for %s, left blank\n", path.c_str());
            make = [] { return std::unique_ptr<Layer>(new Layer()); };
        }
        // Taken from the full path and not from base, so an attack image and the worn image of the
        // same item are seeded by their own names.
        const std::uint32_t seed = seed_of(path);
        if (cell)
            jobs.push_back({path + ".png", [make, cell, seed] {
                                // The layer is built inside the job and lives until the sheet is
                                // painted, so stored state such as the bow's tips is not shared
                                // between sheets. The closure holds copies because the loop's
                                // variables are gone by the time it runs.
                                auto layer = make();
                                return paint_action_sheet(*layer, Action::slash, cell, seed);
                            }});
        else
            jobs.push_back({path + ".png", [make, seed] {
                                auto layer = make();
                                return paint_sheet(*layer, seed);
                            }});
    }
}

}  // namespace artgen::character
