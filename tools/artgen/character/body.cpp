/*
 * Queues one paint job per selectable body, hair, eye, ear and nose sheet. A job pairs an output
 * path with a closure that, when run, builds a layer and hands it with a seed to paint_sheet. Each
 * layer answers part() for one body part of one pose and places its drawing from that pose's
 * joints. The body paints limbs, torso and head, while the others draw at the head, hair also at
 * the torso in profile, and pass the remaining parts to hide. Shared face offsets and one skin
 * table keep separately painted sheets aligned and matching in colour.
 */
#include <array>
#include <string_view>

#include "tools/artgen/character/figure.hpp"
#include "tools/artgen/character/sheets.hpp"

// The look parts chosen at character creation. Every one is a full sheet on the shared skeleton;
// the game stacks them in the order body, hair, eyes, ears, nose.
namespace artgen::character {

namespace {

// Skin tones by the names the body, ear and nose files use.
constexpr std::array<Tone, 10> skins{{
    {"light", 0xb47c5c, 0xf0c8a0, 0xfff0dc},
    {"dark", 0x4e2e1a, 0x8c5a3a, 0xbc8a62},
    {"dark2", 0x2e1a0e, 0x5c3822, 0x8a5c3e},
    {"darkelf", 0x4a4a72, 0x8c8cb6, 0xc2c2e2},
    {"darkelf2", 0x2a2642, 0x5a5478, 0x8a84aa},
    {"orc", 0x34521e, 0x6e9a44, 0xa2ca72},
    {"red_orc", 0x5e1e14, 0xb04a34, 0xe07c5c},
    {"skeleton", 0x8a8270, 0xe2dac2, 0xfffaee},
    {"tanned", 0x86562e, 0xd8a070, 0xf6cc9c},
    {"tanned2", 0x6a3e1e, 0xb87848, 0xe2a672},
}};

// A linear search that falls back to the first entry, "light", for a name not in the table. A
// misspelt tone in an ear or nose file name therefore paints a light sheet without any error.
const Tone& skin_named(std::string_view name) {
    for (const Tone& t : skins)
        if (t.name == name) return t;
    return skins[0];
}

// Body, ear and nose layers all get their skin from here, so equal tones give equal ramps and an
// ear blends with the head under it. The layers then index the ramp directly: low steps are
// creases and shadow, 4 is a highlight.
Material skin_material(const Tone& t) {
    return {ramp6(Color::hex(t.dark), Color::hex(t.mid), Color::hex(t.light)), Finish::skin};
}

// Orc differs from human only in the face. Skeleton also changes limb thickness, the torso
// markings and the ears.
enum class Build { human, orc, skeleton };

// Exact names only, with human as the default: "darkelf2" is human, while a further orc tone would
// need its own name added here.
Build build_of(std::string_view name) {
    if (name == "orc" || name == "red_orc") return Build::orc;
    if (name == "skeleton") return Build::skeleton;
    return Build::human;
}

// Face rows, relative to the head centre: eyes, nose, mouth.
constexpr double eye_dy = 0.5, nose_dy = 1.6, mouth_dy = 3.4;

class BodyLayer : public Layer {
public:
    BodyLayer(const Tone& tone, Build build) : skin_(skin_material(tone)), build_(build) {
        // The second darkest step, used for joints and ribs. It can be read here because the
        // initialiser list has already built skin_.
        bone_shadow_ = skin_.ramp[1];
        shorts_ = {ramp6(Color::hex(0x6a5a4a)), Finish::plain};
    }

    // The build only shifts sizes and adds marks, so all tones share one skeleton and the other
    // sheets fit over each of them.
    void part(Brush& b, const Pose& p, Part part) override {
        const double thin = build_ == Build::skeleton ? -0.5 : 0;
        // Set on each call from the pose in hand, so the origin moves with the pelvis from frame
        // to frame. Hair uses the head instead.
        b.pattern_origin = p.pelvis;
        switch (part) {
            case Part::backdrop: return;
            case Part::leg_main:
            case Part::leg_off: {
                // Index 0 is the main limb and 1 the off limb, in p.leg as in p.arm.
                const int i = part == Part::leg_main ? 0 : 1;
                Shape s = leg_shape(p, i, 0, 2, thin);
                // The foot joins the leg's shape before the single fill, so the two are painted as
                // one piece. Filling them separately would paint the foot's edge over the ankle.
                // Arms and hands work the same way.
                add(s, foot_shape(p, i, build_ == Build::skeleton ? -0.2 : 0));
                fill(b, s, skin_);
                if (build_ == Build::skeleton) dot(b, p.leg[i].mid, bone_shadow_);
                return;
            }
            case Part::torso: torso(b, p); return;
            case Part::arm_main:
            case Part::arm_off: {
                const int i = part == Part::arm_main ? 0 : 1;
                Shape s = arm_shape(p, i, 0, 2, thin);
                add(s, hand_shape(p, i, build_ == Build::skeleton ? -0.25 : 0));
                fill(b, s, skin_);
                if (build_ == Build::skeleton) dot(b, p.arm[i].mid, bone_shadow_);
                return;
            }
            case Part::head: head(b, p); return;
        }
    }

private:
    // Paints in layers: skin, then ribs or chest marks, then the shorts over both. The order
    // matters at the waist, where the spine runs down to the pelvis and the shorts start 0.6 above
    // it and cover its end.
    void torso(Brush& b, const Pose& p) {
        Shape s = torso_shape(p, build_ == Build::skeleton ? -0.4 : 0);
        add(s, neck_shape(p, build_ == Build::skeleton ? -0.5 : 0));
        fill(b, s, skin_);
        const double x = p.neck.x, top = p.neck.y + 0.4;
        if (build_ == Build::skeleton) {
            // Ribs and spine.
            for (int r = 0; r < 3; ++r) {
                // Seen from the front, the three ribs lie 1.6, 3.1 and 4.6 below top with
                // half-widths 3.4, 3.1 and 2.8, so the cage narrows downwards. In profile each is
                // 2.0.
                const double y = top + 1.6 + r * 1.5;
                const double w = profile(p) ? 2.0 : 3.4 - r * 0.3;
                flat(b, {capsule({x - w, y}, {x + w, y}, 0.3)}, bone_shadow_, true);
            }
            // One ramp step lighter than the ribs, and left out in profile.
            if (!profile(p)) flat(b, {capsule({x, top + 1.2}, {x, p.pelvis.y}, 0.3)}, skin_.ramp[2], true);
        } else if (!profile(p) && !from_back(p)) {
            // A little modelling of the chest and the navel.
            dot(b, {x - 2.2, top + 3.0}, skin_.ramp[2]);
            dot(b, {x + 1.6, top + 3.0}, skin_.ramp[2]);
            dot(b, {x, p.pelvis.y - 1.6}, skin_.ramp[1]);
        }
        // Plain shorts, so a character without trousers is still dressed.
        Shape shorts = torso_shape(p, 0.15);
        // The last argument widens the shape by 0.15, where skin uses 0 or less, so the cloth
        // covers the skin on every build. The range 0 to 0.45 takes only the upper stretch of the
        // leg that the skin covers with 0 to 2.
        for (int i = 0; i < 2; ++i) add(shorts, leg_shape(p, i, 0, 0.45, 0.15));
        // Runs after the legs are added and trims every piece in place. It keeps what lies from
        // 0.6 above the pelvis downwards, and without it the torso shape would clothe the whole
        // chest.
        for (Prim& prim : shorts) prim.below(p.pelvis.y - 0.6);
        fill(b, shorts, shorts_, Edge::soft);
    }

    // Works from back to front: ears at the sides, the skull over them, then the face. Seen from
    // behind, it stops after the skull. In profile the figure faces +x, so face features are
    // placed at larger x.
    void head(Brush& b, const Pose& p) {
        const double hx = p.head.x, hy = p.head.y;
        // Plain ears, which the ear choices replace.
        if (build_ != Build::skeleton && !profile(p)) {
            // With its centre 0.2 outside head_rx_front and a radius of 0.9, the ear reaches 0.7
            // inside the head's side. The skull filled next covers that inner part, so the ears
            // must come first.
            fill(b, {circle({hx - head_rx_front - 0.2, hy + eye_dy + 0.6}, 0.9)}, skin_);
            fill(b, {circle({hx + head_rx_front + 0.2, hy + eye_dy + 0.6}, 0.9)}, skin_);
        }
        fill(b, head_shape(p), skin_);
        if (profile(p) && build_ != Build::skeleton) {
            // In profile the ear lies on the side of the head, so it is painted after the skull,
            // which would otherwise hide it.
            fill(b, {ellipse({hx - 1.0, hy + eye_dy + 0.5}, 0.9, 1.3)}, skin_, Edge::soft);
            dot(b, {hx - 1.0, hy + eye_dy + 0.6}, skin_.ramp[1]);
        }
        if (from_back(p)) return;
        const double fx = profile(p) ? hx + 3.0 : hx;  // the middle of the face
        switch (build_) {
            case Build::human:
                if (profile(p)) dot(b, {fx + 0.6, hy + mouth_dy}, skin_.ramp[1]);
                else {
                    dot(b, {fx - 0.5, hy + mouth_dy}, skin_.ramp[1]);
                    dot(b, {fx + 0.5, hy + mouth_dy}, skin_.ramp[1]);
                }
                break;
            case Build::orc: {
                const Color tusk = Color::hex(0xf2ecd6), brow = skin_.ramp[1];
                if (profile(p)) {
                    dot(b, {fx + 0.6, hy + mouth_dy}, skin_.ramp[0]);
                    // Painted one row above the mouth. In the front view the tusks stand over the
                    // two outer pixels of the four-pixel mouth.
                    dot(b, {fx + 0.6, hy + mouth_dy - 1}, tusk);
                    for (double dx : {-1.0, 0.0, 1.0}) dot(b, {fx + dx, hy + eye_dy - 1}, brow);
                } else {
                    for (double dx : {-1.5, -0.5, 0.5, 1.5}) dot(b, {fx + dx, hy + mouth_dy}, skin_.ramp[0]);
                    dot(b, {fx - 1.5, hy + mouth_dy - 1}, tusk);
                    dot(b, {fx + 1.5, hy + mouth_dy - 1}, tusk);
                    // Whole offsets that skip 0 leave a gap between the brows. They sit at eye_dy
                    // - 1, the same height as the lids in EyesLayer, so moving one means checking
                    // the other.
                    for (double dx : {-3.0, -2.0, -1.0, 1.0, 2.0, 3.0}) dot(b, {fx + dx, hy + eye_dy - 1}, brow);
                }
                break;
            }
            case Build::skeleton: {
                // Sockets for the eyes to glow in, the nose hole and teeth.
                const Color hole = Color::hex(0x2a2420);
                if (profile(p)) {
                    // Sized to hold the separate eye layer. This socket is centred on hx + 2.6
                    // with radius 1.3 and spans hx + 1.3 to 3.9, around the eye pixels at hx + 2.2
                    // and 3.2. The front sockets span 0.5 to 3.5 on each side, around 1.5 and 2.5.
                    flat(b, {ellipse({fx - 0.4, hy + eye_dy + 0.5}, 1.3, 1.1)}, hole, true);
                    dot(b, {fx + 1.2, hy + nose_dy + 0.5}, hole);
                    dot(b, {fx + 0.6, hy + mouth_dy}, hole);
                    dot(b, {fx - 0.4, hy + mouth_dy}, hole);
                } else {
                    flat(b, {ellipse({fx - 2.0, hy + eye_dy + 0.5}, 1.5, 1.2)}, hole, true);
                    flat(b, {ellipse({fx + 2.0, hy + eye_dy + 0.5}, 1.5, 1.2)}, hole, true);
                    dot(b, {fx, hy + nose_dy + 0.5}, hole);
                    // Holes at -1.5 and 0.5 alternate with bone at -0.5 and 1.5, which gives a row
                    // of dark, light, dark, light.
                    for (double dx : {-1.5, 0.5}) dot(b, {fx + dx, hy + mouth_dy}, hole);
                    for (double dx : {-0.5, 1.5}) dot(b, {fx + dx, hy + mouth_dy}, skin_.ramp[2]);
                }
                break;
            }
        }
    }

    Material skin_;
    Material shorts_;
    Color bone_shadow_;
    Build build_;
};

// Eyes: two pixels each, white and iris, looking where the figure faces.
class EyesLayer : public Layer {
public:
    explicit EyesLayer(Color iris) : iris_(iris), dark_(shade(iris, -0.5)) {}

    // Draws one eye in profile, two from the front and none from behind. From the front the irises
    // are the inner pixels and the whites the outer ones; in profile the iris is on the +x side,
    // towards the face's edge.
    void part(Brush& b, const Pose& p, Part part) override {
        if (part != Part::head) return hide(b, p, part);
        if (from_back(p)) return;
        const double hx = p.head.x, y = p.head.y + eye_dy;
        const Color white = Color::hex(0xf4f0ea);
        if (profile(p)) {
            dot(b, {hx + 2.2, y}, white);
            dot(b, {hx + 3.2, y}, iris_);
            dot(b, {hx + 3.2, y - 1}, dark_);
            return;
        }
        dot(b, {hx - 2.5, y}, white);
        dot(b, {hx - 1.5, y}, iris_);
        dot(b, {hx + 1.5, y}, iris_);
        dot(b, {hx + 2.5, y}, white);
        // Lids, so the eyes read against pale skin too.
        dot(b, {hx - 1.5, y - 1}, dark_);
        dot(b, {hx + 1.5, y - 1}, dark_);
    }

private:
    Color iris_, dark_;
};

enum class EarKind { elven, big };

// A part of the face seen in profile, painted in a layer of its own: its dark line only where it
// stands out past the head, none where it lies on the face, so it reads as one with the head
// instead of an outlined patch stuck on it.
void joined_to_head(Brush& b, const Pose& p, const Shape& part, const Material& skin) {
    // Lays the outline colour one unit beyond the part on all sides, for the next two steps to
    // trim and cover.
    flat(b, grown(part, 1.0), skin.outline);
    // Must run between the two paints. It removes the line where it crosses the head. Done before
    // the line it would have nothing to remove, and done after the fill it would also cut away the
    // part of the ear or nose that lies on the face.
    cut(b, head_shape(p));
    fill(b, part, skin, Edge::none);
}

class EarsLayer : public Layer {
public:
    EarsLayer(EarKind kind, const Tone& tone) : kind_(kind), skin_(skin_material(tone)) {}

    // Ears are visible from every side, so there is no early return for the back view as there is
    // for eyes and noses.
    void part(Brush& b, const Pose& p, Part part) override {
        if (part != Part::head) return hide(b, p, part);
        // Here hy already includes eye_dy, unlike hy in BodyLayer::head, so offsets cannot be
        // copied between the two unchanged.
        const double hx = p.head.x, hy = p.head.y + eye_dy;
        if (profile(p)) {
            // The same x as the body's plain profile ear, so the chosen ear lands on top of it.
            // The big one, 1.5 by 2.1, covers the plain 0.9 by 1.3 completely.
            const double ex = hx - 1.0;
            if (kind_ == EarKind::big) joined_to_head(b, p, {ellipse({ex, hy + 0.4}, 1.5, 2.1)}, skin_);
            else joined_to_head(b, p, {polygon({{ex + 0.8, hy + 1.8}, {ex + 0.8, hy - 0.6}, {ex - 4.2, hy - 3.8}, {ex - 1.4, hy + 1.2}})}, skin_);
            dot(b, {ex, hy + 0.5}, skin_.ramp[1]);
            return;
        }
        // s mirrors one set of offsets onto both sides. Subtracting s * 0.9 moves a corner in
        // towards the head and adding s * 3.4 moves the elven tip outwards, so a change to the
        // numbers keeps the pair symmetric.
        for (double s : {-1.0, 1.0}) {
            const double ex = hx + s * (head_rx_front + 0.3);
            if (kind_ == EarKind::big) fill(b, {ellipse({ex, hy + 0.4}, 1.5, 2.1)}, skin_);
            else
                fill(b, {polygon({{ex - s * 0.9, hy + 1.8}, {ex - s * 0.9, hy - 0.8}, {ex + s * 3.4, hy - 3.8}, {ex + s * 1.0, hy + 1.0}})},
                     skin_);
            // The inner fold shows from the front only.
            if (!from_back(p)) dot(b, {ex - s * 0.2, hy + 0.5}, skin_.ramp[1]);
        }
    }

private:
    EarKind kind_;
    Material skin_;
};

enum class NoseKind { big, straight, button };

class NoseLayer : public Layer {
public:
    NoseLayer(NoseKind kind, const Tone& tone) : kind_(kind), skin_(skin_material(tone)) {}

    // From the front a nose is only a few shaded dots without an outline; in profile it is a real
    // shape that breaks the head's silhouette.
    void part(Brush& b, const Pose& p, Part part) override {
        if (part != Part::head) return hide(b, p, part);
        if (from_back(p)) return;
        const double hx = p.head.x, y = p.head.y + nose_dy;
        const Ramp& r = skin_.ramp;
        if (profile(p)) {
            // The front edge of the head in profile. Each shape straddles it: the big nose runs
            // from 1.1 behind the edge to 1.7 past it, the button from 0.8 behind to 1.0 past.
            const double fx = hx + head_rx_side;
            switch (kind_) {
                case NoseKind::big: joined_to_head(b, p, {ellipse({fx + 0.3, y + 0.4}, 1.4, 1.3)}, skin_); break;
                case NoseKind::straight: joined_to_head(b, p, {polygon({{fx - 0.6, y - 1.4}, {fx + 1.6, y + 1.0}, {fx - 0.6, y + 1.0}})}, skin_); break;
                case NoseKind::button: joined_to_head(b, p, {ellipse({fx + 0.1, y + 0.6}, 0.9, 0.8)}, skin_); break;
            }
            return;
        }
        // Lit from the upper left: ramp step 4 marks the lit pixels, and lower steps fall to the
        // right and underneath. The big nose is two pixels wide at the top and four below, with
        // step 1 at both ends as nostrils.
        switch (kind_) {
            case NoseKind::big:
                dot(b, {hx - 0.5, y}, r[4]);
                dot(b, {hx + 0.5, y}, r[3]);
                dot(b, {hx - 0.5, y + 1}, r[3]);
                dot(b, {hx + 0.5, y + 1}, r[2]);
                dot(b, {hx - 1.5, y + 1}, r[1]);
                dot(b, {hx + 1.5, y + 1}, r[1]);
                break;
            case NoseKind::straight:
                dot(b, {hx + 0.5, y - 1}, r[4]);
                dot(b, {hx + 0.5, y}, r[4]);
                dot(b, {hx - 0.5, y + 1}, r[2]);
                dot(b, {hx + 0.5, y + 1}, r[1]);
                break;
            case NoseKind::button:
                dot(b, {hx - 0.5, y + 0.4}, r[4]);
                dot(b, {hx + 0.5, y + 0.4}, r[2]);
                dot(b, {hx + 0.5, y + 1.4}, r[1]);
                break;
        }
    }

private:
    NoseKind kind_;
    Material skin_;
};

// ---- Hair ----

enum class HairStyle { long_hair, bangs, bedhead, longhawk, messy1, messy2, mohawk, parted, plain };

// The name serves twice, as the folder in the output path and as the source of the seed, so
// renaming a style moves its files and also changes its seed.
struct HairName {
    HairStyle style;
    std::string_view name;
};
constexpr std::array<HairName, 9> hair_styles{{
    {HairStyle::long_hair, "long"},
    {HairStyle::bangs, "bangs"},
    {HairStyle::bedhead, "bedhead"},
    {HairStyle::longhawk, "longhawk"},
    {HairStyle::messy1, "messy1"},
    {HairStyle::messy2, "messy2"},
    {HairStyle::mohawk, "mohawk"},
    {HairStyle::parted, "parted"},
    {HairStyle::plain, "plain"},
}};

// A spike standing out of the head outline at an angle (degrees clockwise from +x, so -90 is up).
Prim spike(Joint head, double rx, double ry, double angle, double length, double base) {
    // Builds a triangle from the outward direction d and its perpendicular n, which is half the
    // base long. At -90 degrees d is (0, -1) and n is (base / 2, 0), so the base lies level and
    // the tip points straight up.
    const Joint d = direction(angle);
    // The root sits at 85% of the radius, so the base is buried in the hair. Length counts from
    // the root: with a radius of 5 and a length of 2.4, about 0.75 is buried and 1.65 stands out.
    const Joint root = {head.x + d.x * rx * 0.85, head.y + d.y * ry * 0.85};
    const Joint n = {-d.y * base / 2, d.x * base / 2};
    return polygon({{root.x + n.x, root.y + n.y}, {root.x + d.x * length, root.y + d.y * length}, {root.x - n.x, root.y - n.y}});
}

class HairLayer : public Layer {
public:
    HairLayer(HairStyle style, const Tone& colour)
        : style_(style), hair_{ramp6(Color::hex(colour.dark), Color::hex(colour.mid), Color::hex(colour.light)), Finish::hair} {}

    // Splits the hair into the fall, which hangs below the head, and the top, which lies on the
    // skull. Which call paints the fall depends on the view: the torso call in profile, the head
    // call otherwise.
    void part(Brush& b, const Pose& p, Part part) override {
        b.pattern_origin = p.head;
        // In profile the near arm passes in front of hair down the back; from the front and behind
        // the hair lies over the shoulders, in front of the arms hanging beside them.
        if (part == Part::torso && profile(p)) {
            // The fall is filled after this, so hiding the torso cannot affect it.
            hide(b, p, part);
            const Shape s = fall(p);
            if (!s.empty()) fill(b, s, hair_);
            return;
        }
        if (part != Part::head) return hide(b, p, part);
        // In profile the torso call has already painted the fall, and filling it here too would
        // put it down twice.
        if (!profile(p)) {
            const Shape s = fall(p);
            if (!s.empty()) fill(b, s, hair_);
        }
        // The face is in front of hair that falls beside it.
        if (!from_back(p)) cut(b, head_shape(p), 0);
        // Has to follow the cut. The cap and fringe lie over the head shape and would be removed
        // along with the fall if they were painted earlier.
        const Shape s = top(p);
        if (!s.empty()) fill(b, s, hair_);
        if (style_ == HairStyle::parted && !profile(p)) {
            // The offset changes sign from behind because the viewer is on the other side: the
            // parting stays on the same side of the head.
            const double px = from_back(p) ? p.head.x - 1.2 : p.head.x + 1.2;
            flat(b, {capsule({px, p.head.y - 4.6}, {px, p.head.y - 2.6}, 0.4)}, hair_.ramp[1], true);
        }
    }

private:
    // Hair that hangs below the head: drawn with the torso, so arms pass in front of it.
    Shape fall(const Pose& p) const {
        const double hx = p.head.x, hy = p.head.y;
        const bool side = profile(p), back = from_back(p);
        // An empty shape means nothing hangs in this view, and the callers then skip the fill.
        // Long hair falls in all three views, the longhawk in all but the front, and messy2 only
        // at the back.
        switch (style_) {
            case HairStyle::long_hair:
                if (back) return {polygon({{hx - 5.2, hy - 1}, {hx + 5.2, hy - 1}, {hx + 4.6, hy + 8.2}, {hx + 2, hy + 8.8}, {hx - 2, hy + 8.8}, {hx - 4.6, hy + 8.2}})};
                if (side) return {polygon({{hx - 4.8, hy - 1.5}, {hx + 0.8, hy - 1}, {hx - 0.6, hy + 7.6}, {hx - 3.4, hy + 8.2}, {hx - 5.4, hy + 6.8}})};
                return {polygon({{hx - 5.4, hy - 1}, {hx - 3.4, hy - 1}, {hx - 3.6, hy + 7.4}, {hx - 5.6, hy + 6.4}}),
                        polygon({{hx + 3.4, hy - 1}, {hx + 5.4, hy - 1}, {hx + 5.6, hy + 6.4}, {hx + 3.6, hy + 7.4}})};
            case HairStyle::longhawk:
                if (back) return {capsule({hx, hy - 2}, {hx, hy + 8.4}, 1.5, 1.1)};
                if (side) return {capsule({hx - 3.6, hy - 1}, {hx - 4.6, hy + 7.6}, 1.4, 1.0)};
                return {};
            case HairStyle::messy2:
                if (back) return {polygon({{hx - 5.0, hy}, {hx + 5.0, hy}, {hx + 4.4, hy + 4.6}, {hx + 2.6, hy + 3.8}, {hx + 1.2, hy + 5.0}, {hx - 0.6, hy + 4.0}, {hx - 2.4, hy + 5.0}, {hx - 4.4, hy + 4.2}})};
                return {};
            default: return {};
        }
    }

    // Collects cap, sideburns, spikes and fringe into one shape, so the caller fills them together
    // as a single mass of hair.
    Shape top(const Pose& p) const {
        const Joint h = p.head;
        // The hair stands 0.7 out from the skull. With the centre raised by 0.3 below, it stands
        // 1.0 above the crown.
        const double hx = h.x, hy = h.y, rx = head_rx(p) + 0.7, ry = head_ry + 0.7;
        const bool side = profile(p), back = from_back(p);
        const Joint cap_c = {hx, hy - 0.3};
        Shape s;
        // The cap over the skull: down to the hairline in front, to the nape behind.
        auto cap = [&](double front_line, double back_line) {
            if (back) s.push_back(ellipse(cap_c, rx, ry).above(hy + back_line));
            else if (side) {
                // The profile needs two pieces because the hair ends at different heights. For
                // plain, cap(-2.5, 2.6), the whole width ends 2.5 above the head centre, and the
                // part left of hx + 0.8 continues to 2.6 below it.
                s.push_back(ellipse(cap_c, rx, ry).above(hy + front_line));
                s.push_back(ellipse(cap_c, rx, ry).above(hy + back_line).left_of(hx + 0.8));
            } else s.push_back(ellipse(cap_c, rx, ry).above(hy + front_line));
        };
        // down is the lower end relative to the head centre, not a length. Each strip starts at hy
        // - 2, so -0.6 gives a short 1.4 and 3.0 gives 5. From behind there are none.
        auto sideburns = [&](double down) {
            if (back) return;
            if (side) s.push_back(capsule({hx + 0.2, hy - 2}, {hx + 0.2, hy + down}, 0.9));
            else
                for (double d : {-1.0, 1.0}) s.push_back(capsule({hx + d * 4.3, hy - 2}, {hx + d * 4.3, hy + down}, 0.9));
        };
        // Takes back the 0.7 added to rx and ry, so spikes root in the bare skull and not in the
        // thicker cap.
        auto spikes = [&](std::initializer_list<double> angles, double length, double base) {
            for (double a : angles) s.push_back(spike(h, rx - 0.7, ry - 0.7, a, length, base));
        };
        switch (style_) {
            case HairStyle::plain:
                // Cropped short: a high hairline and no fringe.
                cap(-2.5, 2.6);
                sideburns(-0.6);
                break;
            case HairStyle::bangs:
                cap(-1.9, 3.6);
                sideburns(2.6);
                if (side) s.push_back(polygon({{hx + 0.5, hy - 3.6}, {hx + 4.9, hy - 2.4}, {hx + 4.6, hy - 0.6}, {hx + 0.5, hy - 0.6}}));
                else if (!back) s.push_back(polygon({{hx - 4.4, hy - 3}, {hx + 4.4, hy - 3}, {hx + 4.2, hy - 0.6}, {hx + 2.4, hy - 1.0}, {hx + 1, hy - 0.4}, {hx - 0.6, hy - 1.0}, {hx - 2.2, hy - 0.4}, {hx - 4.2, hy - 0.8}}));
                break;
            case HairStyle::bedhead:
                cap(-1.6, 3.0);
                sideburns(0.8);
                if (side) spikes({-150, -125, -100, -70, -40}, 2.6, 2.4);
                else spikes({-150, -120, -95, -70, -35}, 2.4, 2.6);
                if (!side && !back) s.push_back(polygon({{hx - 2, hy - 3}, {hx + 1.5, hy - 3}, {hx + 0.2, hy - 0.6}}));
                break;
            case HairStyle::messy1:
                cap(-1.8, 3.0);
                sideburns(1.4);
                spikes({-170, -140, -115, -85, -55, -20}, 1.5, 2.2);
                if (side) s.push_back(polygon({{hx + 1, hy - 3.5}, {hx + 5.0, hy - 2.2}, {hx + 3.2, hy - 0.6}, {hx + 2.2, hy - 1.6}, {hx + 1, hy - 0.8}}));
                else if (!back) s.push_back(polygon({{hx - 4.2, hy - 2.6}, {hx + 4.2, hy - 2.6}, {hx + 3.4, hy - 0.8}, {hx + 1.8, hy - 1.6}, {hx + 0.6, hy - 0.2}, {hx - 1.2, hy - 1.6}, {hx - 3.0, hy - 0.4}}));
                break;
            case HairStyle::messy2:
                cap(-1.6, 3.8);
                sideburns(3.0);
                spikes({-140, -100, -60}, 1.4, 2.8);
                if (side) s.push_back(polygon({{hx + 1, hy - 3.5}, {hx + 5.0, hy - 2.0}, {hx + 4.0, hy + 0.2}, {hx + 2.6, hy - 1.0}, {hx + 1, hy}}));
                else if (!back) s.push_back(polygon({{hx - 4.4, hy - 2.6}, {hx + 4.4, hy - 2.6}, {hx + 4.4, hy - 0.2}, {hx + 2.2, hy - 1.6}, {hx - 0.8, hy + 0.2}, {hx - 2.6, hy - 1.2}, {hx - 4.4, hy}}));
                break;
            case HairStyle::mohawk:
            // Both share this crest and use no cap, which leaves the sides of the head bare. The
            // longhawk's extra length comes from fall().
            case HairStyle::longhawk:
                // A crest short enough to lie under any headgear's crown.
                if (side) {
                    // Six spikes, from -160 at the back to -60 just forward of the top. The steps
                    // are whole numbers, exact in a double, so the last angle is reached.
                    for (double a = -160; a <= -60; a += 20) s.push_back(spike(h, rx - 0.7, ry - 0.7, a, 1.5, 2.4));
                    // A band of cap 5.2 wide that ties the roots of the spikes together.
                    s.push_back(ellipse(cap_c, rx, ry).above(hy - 2.2).right_of(hx - 2.6).left_of(hx + 2.6));
                } else {
                    s.push_back(polygon({{hx - 1.5, hy - 3.2}, {hx - 1.6, hy - 5.6}, {hx - 0.8, hy - 6.4}, {hx, hy - 6.0}, {hx + 0.8, hy - 6.5}, {hx + 1.6, hy - 5.6}, {hx + 1.5, hy - 3.2}}));
                    if (back) s.push_back(capsule({hx, hy - 4}, {hx, hy + 2.8}, 1.5));
                }
                break;
            case HairStyle::parted:
                cap(-1.8, 3.4);
                sideburns(1.6);
                if (side) s.push_back(polygon({{hx + 0.5, hy - 3.8}, {hx + 4.9, hy - 2.6}, {hx + 4.4, hy - 1.0}, {hx + 0.5, hy - 1.2}}));
                else if (!back) s.push_back(polygon({{hx - 4.6, hy - 3.4}, {hx + 1.4, hy - 3.6}, {hx + 1.0, hy - 2.2}, {hx - 2.0, hy - 0.8}, {hx - 4.4, hy - 0.4}}));
                break;
            case HairStyle::long_hair:
                cap(-1.8, 3.4);
                sideburns(3.0);
                if (!side && !back) s.push_back(polygon({{hx - 4.2, hy - 3}, {hx - 0.2, hy - 3.6}, {hx - 0.6, hy - 1.6}, {hx - 3.0, hy - 0.6}}));
                break;
        }
        return s;
    }

    HairStyle style_;
    Material hair_;
};

struct EyeColour {
    std::string_view name;
    std::uint32_t iris;
};
constexpr std::array<EyeColour, 8> eye_colours{{
    {"blue", 0x3a78e0},
    {"brown", 0x6a3a18},
    {"gray", 0x8a8e98},
    {"green", 0x2e9a3a},
    {"orange", 0xe07a18},
    {"purple", 0x8a3ad0},
    {"red", 0xd02020},
    {"yellow", 0xe8c818},
}};

// Ear and nose files are named kind_tone.
constexpr std::array<std::string_view, 13> ear_files{
    "elvenears_dark", "elvenears_darkelf", "elvenears_tanned", "bigears_light",      "bigears_dark2",
    "bigears_darkelf", "elvenears_dark2", "elvenears_darkelf2", "bigears_darkelf2", "bigears_tanned",
    "bigears_dark",     "elvenears_light", "bigears_tanned2",
};
// The text before the first underscore picks the shape and the rest picks the tone:
// "bignose_darkelf2" is a big nose in darkelf2. Only listed pairs are painted. Keep the array size
// equal to the number of names, since a spare slot would be an empty name that is still queued.
constexpr std::array<std::string_view, 19> nose_files{
    "bignose_dark",          "bignose_dark2",        "bignose_darkelf",    "straightnose_light",
    "bignose_light",         "straightnose_tanned",  "bignose_tanned",     "buttonnose_tanned2",
    "straightnose_tanned2",  "bignose_darkelf2",     "buttonnose_darkelf", "buttonnose_dark",
    "buttonnose_darkelf2",   "buttonnose_light",     "buttonnose_tanned",  "buttonnose_dark2",
    "straightnose_darkelf",  "straightnose_dark2",   "straightnose_darkelf2",
};

// The closure copies its arguments and builds a new layer on each run, so jobs share no layer and
// do not depend on the caller's variables still existing.
template <class L, class... Args>
std::function<Canvas()> sheet_of(std::uint32_t seed, Args... args) {
    return [=] {
        L layer(args...);
        return paint_sheet(layer, seed);
    };
}

}  // namespace

// Only appends to the list. Nothing is painted until a job's function is called.
void add_look_sheets(std::vector<SheetJob>& jobs) {
    for (const Tone& t : skins)
        jobs.push_back({"body/" + std::string(t.name) + ".png", sheet_of<BodyLayer>(seed_of(t.name), t, build_of(t.name))});
    // One job for each style and colour pair. The seed comes from the style alone, so all colours
    // of a style start from the same seed.
    for (const HairName& h : hair_styles)
        for (const Tone& c : hair_colours)
            jobs.push_back({"hair/" + std::string(h.name) + "/" + std::string(c.name) + ".png",
                            sheet_of<HairLayer>(seed_of(h.name), h.style, c)});
    for (const EyeColour& e : eye_colours)
        jobs.push_back({"eyes/" + std::string(e.name) + ".png", sheet_of<EyesLayer>(0, Color::hex(e.iris))});
    for (std::string_view f : ear_files) {
        const std::size_t cut_at = f.find('_');
        // Any prefix other than "bigears" counts as elven, so a new kind needs a test here as well
        // as an enum value.
        const EarKind kind = f.substr(0, cut_at) == "bigears" ? EarKind::big : EarKind::elven;
        jobs.push_back({"ears/" + std::string(f) + ".png", sheet_of<EarsLayer>(0, kind, skin_named(f.substr(cut_at + 1)))});
    }
    for (std::string_view f : nose_files) {
        const std::size_t cut_at = f.find('_');
        const std::string_view kind_name = f.substr(0, cut_at);
        // Button is the fallback for a prefix that matches neither test.
        const NoseKind kind = kind_name == "bignose" ? NoseKind::big : kind_name == "straightnose" ? NoseKind::straight : NoseKind::button;
        jobs.push_back({"nose/" + std::string(f) + ".png", sheet_of<NoseLayer>(0, kind, skin_named(f.substr(cut_at + 1)))});
    }
}

}  // namespace artgen::character
