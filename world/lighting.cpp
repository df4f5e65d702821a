/*
 * Keeps tables of lights and shadow casters in the globals, builds a light map from them and
 * multiplies that map over the world. Positions and radii are stored in map pixels, scaled by
 * _lsys_quality when they are set, so lsys_init has to fix the scale first. Setters write a slot
 * and mark it changed; lsys_update then redraws light targets where needed, sums them into the map
 * and records its inputs in _lsys_built, which lsys_draw reads too. The controller drives update
 * and draw, and restarts the system when the map is lost. Sprite shadows bypass the map and are
 * drawn straight into the world.
 */
#include "world/lighting.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace {

// Bounds the longer side of the map; the shorter side may come out smaller, down to 1 px.
constexpr double min_light_map_side_px = 10;
constexpr double underground_darkness = 0.8;
// A caster's shadow reaches this many light radii past each outline point.
constexpr double caster_shadow_reach = 10;

constexpr double shadow_reach_px = 300;
constexpr double shadow_min_darkness = 0.3;
constexpr double shadow_max_darkness = 0.8;
constexpr double shadow_alpha_drop = 0.2;

constexpr double flicker_min_darkness = 0.6;
constexpr int flicker_draw = 10;  // a flicker starts when I(10) gives 1
constexpr double flicker_depth_px = 5;
constexpr double wheel_darkness_step = 0.05;
constexpr double update_margin_px = 256;  // world px around the view rebuilt each update

Globals& G() { return globals(); }

// Resolves a handle to its live slot, or null. The serial makes slot reuse harmless: handle {2, 7}
// finds nothing once slot 2 holds serial 12. The pointer goes into a vector, so don't keep it
// across lsys_light_add, which may grow the table.
LightSlot* slot_of(LightHandle light) {
    std::vector<LightSlot>& slots = G()._lsys_light;
    if (light.serial == 0 || light.slot < 0 || light.slot >= static_cast<int>(slots.size())) return nullptr;
    LightSlot& slot = slots[static_cast<std::size_t>(light.slot)];
    return !slot.deleted && slot.serial == light.serial ? &slot : nullptr;
}

// Casters are named by a bare index without a serial, so an index counts until its caster is
// deleted; after that the slot may go to another caster.
CasterSlot* caster_of(int caster) {
    std::vector<CasterSlot>& casters = G()._lsys_caster;
    if (caster < 0 || caster >= static_cast<int>(casters.size())) return nullptr;
    CasterSlot& slot = casters[static_cast<std::size_t>(caster)];
    return slot.deleted ? nullptr : &slot;
}

// A light's target is a square of at least twice its scaled radius.
int target_side(double scaled_radius) {
    // Rounded up so the disc isn't cut: a scaled radius of 45.3 needs 90.6 and gets 91. A radius
    // of 0 still gets a 1 px target.
    return std::max(1, static_cast<int>(std::ceil(2 * scaled_radius)));
}

// Tests the outline's points, not its edges, against the light's square in map pixels. An outline
// without points is never inside. The deleted flag is not looked at, which lets lsys_caster_delete
// use this after setting it.
bool caster_in_square(const CasterSlot& caster, const LightSlot& light) {
    for (std::size_t k = 0; k < caster.point_x.size(); ++k) {
        const double px = caster.xpos + caster.point_x[k], py = caster.ypos + caster.point_y[k];
        if (px >= light.xpos - light.radius && px <= light.xpos + light.radius && py >= light.ypos - light.radius &&
            py <= light.ypos + light.radius)
            return true;
    }
    return false;
}

void mark_lights_touching(const CasterSlot& caster) {
    for (LightSlot& light : G()._lsys_light)
        if (!light.deleted && caster_in_square(caster, light)) light.changed = true;
}

// Leaves the slots in place with surface -1, so a target that is already freed is not named again.
void free_light_targets() {
    for (LightSlot& light : G()._lsys_light) {
        engine::target_free(light.surface);
        light.surface = -1;
    }
}

// Keeps the colour, alpha and blend mode of whoever drew before.
struct DrawState {
    // These initialisers read the state when the object is made and the destructor puts it back,
    // so it must be a named local that lives as long as the drawing. The render target is not
    // covered: whoever sets one resets it.
    engine::Color color = engine::get_color();
    double alpha = engine::get_alpha();
    engine::BlendMode blend = engine::get_blend_mode();
    ~DrawState() {
        engine::set_color(color);
        engine::set_alpha(alpha);
        engine::set_blend_mode(blend);
    }
};

// Paints one light into its own target: disc or image first, then the casters' shadows in black
// over it. The light's colour is left out here, since lsys_update applies it when summing. Colour,
// alpha and blend mode stay altered on return; the caller's DrawState restores them.
void redraw_light(LightSlot& light) {
    const int side = engine::target_width(light.surface);
    const double centre = side / 2.0;
    if (!engine::target_set(light.surface)) return;
    // Black adds nothing in the additive sum, so the corners around the disc leave the map as it
    // is. A sprite number that has no usable image leaves the whole target black, and the light
    // then gives no light.
    engine::draw_clear(engine::c_black);
    engine::set_alpha(1);
    engine::set_blend_mode(engine::BlendMode::normal);
    if (light.sprite < 0) {
        engine::draw_circle_gradient(centre, centre, light.radius, engine::c_white, engine::c_black);
    } else if (const engine::SpriteInfo* info = engine::sprites().get(light.sprite); info && info->width > 0 &&
                                                                                     info->height > 0) {
        // The image is stretched to the light's full diameter on both axes, whatever its
        // proportions: a 64 x 32 image at radius 80 gets scales 2.5 and 5.
        const double xscale = 2 * light.radius / info->width, yscale = 2 * light.radius / info->height;
        // The picture's middle on the light, whatever its origin.
        const double ox = (info->width / 2.0 - info->xorigin) * xscale;
        const double oy = (info->height / 2.0 - info->yorigin) * yscale;
        // The offset from origin to middle turns with the image, then is subtracted to find where
        // the origin goes. With a 32 x 32 image, origin (0, 0), radius 80 and rot 90, the offset
        // (80, 80) becomes (80, -80), so the origin is drawn at (centre - 80, centre + 80).
        const double c = std::cos(light.rot * std::numbers::pi / 180), s = std::sin(light.rot * std::numbers::pi / 180);
        engine::draw_sprite_ext(light.sprite, 0, centre - (ox * c + oy * s), centre - (-ox * s + oy * c), xscale,
                                yscale, light.rot, engine::c_white, 1);
    }
    engine::set_color(engine::c_black);
    for (const CasterSlot& caster : G()._lsys_caster) {
        if (caster.deleted || caster.point_x.empty() || !caster_in_square(caster, light)) continue;
        std::vector<double> strip;
        const std::size_t n = caster.point_x.size();
        strip.reserve((n + 1) * 4);
        // Each step adds two vertices, the outline point and the same point pushed away from the
        // light. The extra step at k = n repeats the first point to close the outline: 4 points
        // give 5 pairs, or 20 numbers.
        for (std::size_t k = 0; k <= n; ++k) {
            const std::size_t i = k % n;
            const double px = caster.xpos + caster.point_x[i], py = caster.ypos + caster.point_y[i];
            const double dx = px - light.xpos, dy = py - light.ypos;
            const double length = std::hypot(dx, dy);
            // Dividing by the length makes the push the same distance for each point: at radius 80
            // a point 40 px away gets push 20 and lands 800 px further out. A point exactly on the
            // light has no direction, so it stays put instead of dividing by zero.
            const double push = length > 0 ? caster_shadow_reach * light.radius / length : 0;
            strip.insert(strip.end(), {px - light.xpos + centre, py - light.ypos + centre,
                                       px + dx * push - light.xpos + centre, py + dy * push - light.ypos + centre});
        }
        engine::draw_triangle_strip(strip);
    }
    engine::target_reset();
}

}  // namespace

// ---- the system ----

void lsys_init(double requested_scale) {
    // Tables must not outlive a change of scale, because their contents are already multiplied by
    // the old one.
    lsys_free();
    Globals& g = G();
    const double w = engine::runtime().scene_width(), h = engine::runtime().scene_height();
    const double longer = std::max({w, h, 1.0});
    // A scene 2560 x 1280 with 0.001 requested gets 10 / 2560 instead, and so a map of 10 x 5. The
    // 1.0 in longer keeps an empty scene from dividing by zero.
    g._lsys_quality = std::max(min_light_map_side_px / longer, requested_scale);
    const int map_w = std::max(1, static_cast<int>(std::ceil(w * g._lsys_quality)));
    const int map_h = std::max(1, static_cast<int>(std::ceil(h * g._lsys_quality)));
    g._lsys_surface = engine::target_create(map_w, map_h);
}

void lsys_free() {
    // Safe twice over, and with or without a light map: the controller's end and the world's
    // teardown both call it.
    Globals& g = G();
    free_light_targets();
    engine::target_free(g._lsys_surface);
    g._lsys_surface = 0;
    // _lsys_next_serial is deliberately not touched: if it started over, a handle from before the
    // restart could match a new light in the same slot.
    g._lsys_light.clear();
    g._lsys_caster.clear();
    // Without this, a new map that happened to get the old target's number could compare equal to
    // the old record, and lsys_update would leave it unpainted.
    g._lsys_built.clear();
    g._lsys_lights = 0;
    g._lsys_casters = 0;
}

bool lsys_ready() {
    return G()._lsys_surface > 0 && engine::target_exists(G()._lsys_surface);
}

namespace {

// The layout of _lsys_built: a head, then one entry per light slot, then the casters.
constexpr std::size_t built_darkness = 1, built_casters = 6, built_head = 8, built_slot = 8;

// A caster without points throws no shadow, so it doesn't count as an input of the map.
bool caster_live(const CasterSlot& c) { return !c.deleted && !c.point_x.empty(); }

// The part of the map (whole pixels, inclusive) rebuilt around the view: only that part is ever
// laid over the world, and the whole map of a large world is a hundred times the view's part. The
// margin covers the camera's moves between an update and the drawing.
struct MapPart {
    // The defaults describe an empty part, with right below left.
    double left = 0, top = 0, right = -1, bottom = -1;
};

MapPart part_around_view() {
    const int map = G()._lsys_surface;
    const engine::View& v = engine::runtime().view();
    const double q = G()._lsys_quality;
    MapPart p;
    // Left and top round down and right and bottom round up, so partly covered map pixels are
    // included. At scale 0.25 a view at x 1000, 800 wide, gives floor(186) to ceil(514). A view
    // far outside the map yields right < left or bottom < top, which lsys_update takes as nothing
    // to paint.
    p.left = std::max(0.0, std::floor((v.x - update_margin_px) * q));
    p.top = std::max(0.0, std::floor((v.y - update_margin_px) * q));
    p.right = std::min(engine::target_width(map) - 1.0, std::ceil((v.x + v.width + update_margin_px) * q));
    p.bottom = std::min(engine::target_height(map) - 1.0, std::ceil((v.y + v.height + update_margin_px) * q));
    return p;
}

// Everything the map's part is built from, in the layout above.
std::vector<double> build_inputs(double a, const MapPart& part) {
    const Globals& g = G();
    // Head order: map target, darkness, the part's four edges, caster count, light slot count. The
    // caster count is 0 here and filled in at the end. Numbers in this order are read by index in
    // picture_kept and lsys_draw, so all three must change together.
    std::vector<double> in{static_cast<double>(g._lsys_surface), a, part.left, part.top, part.right, part.bottom, 0,
                           static_cast<double>(g._lsys_light.size())};
    in.reserve(built_head + built_slot * g._lsys_light.size());
    for (const LightSlot& l : g._lsys_light) {
        if (l.deleted) {
            // A deleted light still takes eight numbers, so slot i begins at 8 + 8 * i whatever
            // was deleted before it; slot 3 begins at 32.
            in.insert(in.end(), {1, 0, 0, 0, 0, 0, 0, 0});
            continue;
        }
        in.insert(in.end(), {0, l.xpos, l.ypos, l.radius, static_cast<double>(l.color), static_cast<double>(l.sprite),
                             l.rot, static_cast<double>(l.surface)});
    }
    double casters = 0;
    for (const CasterSlot& c : g._lsys_caster) {
        if (!caster_live(c)) continue;
        ++casters;
        // The point count keeps two casters' outlines from reading the same as one longer outline.
        in.insert(in.end(), {c.xpos, c.ypos, static_cast<double>(c.point_x.size())});
        for (std::size_t k = 0; k < c.point_x.size(); ++k) in.insert(in.end(), {c.point_x[k], c.point_y[k]});
    }
    in[built_casters] = casters;
    return in;
}

// Whether the light's target still shows its picture as of the last build: the same target, radius,
// image and turn, and no caster then or now (a shadow moves with the light).
bool picture_kept(std::size_t slot, const LightSlot& light, bool casters_now) {
    const std::vector<double>& built = G()._lsys_built;
    const std::size_t at = built_head + built_slot * slot;
    // The size test must come before the read of built[built_casters], as the record is empty
    // after lsys_free. It also catches a slot added since the last build. Casters in the last
    // build count too: their shadows are still in the picture after they are deleted.
    if (casters_now || built.size() < at + built_slot || built[built_casters] > 0) return false;
    // Position and colour, at offsets 1, 2 and 4, are left out of the comparison because they
    // matter when the map is summed, not in the light's own picture.
    return built[at] == 0 && built[at + 3] == light.radius && built[at + 5] == light.sprite &&
           built[at + 6] == light.rot && built[at + 7] == light.surface;
}

}  // namespace

void lsys_update(double darkness) {
    if (!lsys_ready()) return;
    Globals& g = G();
    const double a = engine::clamp(darkness, 0, 1);
    DrawState keep;
    bool casters_now = false;
    for (const CasterSlot& c : g._lsys_caster) casters_now = casters_now || caster_live(c);
    // The lights' targets are settled before anything else: build_inputs records their numbers,
    // and redraw_light resets the render target, which would break off painting of the map.
    for (std::size_t i = 0; i < g._lsys_light.size(); ++i) {
        LightSlot& light = g._lsys_light[i];
        if (light.deleted) continue;
        if (!engine::target_exists(light.surface)) {
            light.surface = engine::target_create(target_side(light.radius), target_side(light.radius));
            light.changed = true;
        }
        if (light.changed) {
            // A light that only moved keeps its picture: its place counts when the map is summed.
            if (!picture_kept(i, light, casters_now)) redraw_light(light);
            light.changed = false;
        }
    }
    const MapPart part = part_around_view();
    std::vector<double> inputs = build_inputs(a, part);
    if (inputs == g._lsys_built) return;  // the map shows this already
    const int map = g._lsys_surface;
    // Returning here leaves _lsys_built as it was, so the next update tries again.
    if (part.right < part.left || part.bottom < part.top || !engine::target_set(map)) return;
    engine::set_alpha(1);
    engine::set_blend_mode(engine::BlendMode::normal);
    // At darkness 0 the white rectangle below is opaque and covers the part, so the black ground
    // and the sum are skipped.
    if (a > 0) {
        engine::set_color(engine::c_black);
        engine::draw_rectangle(part.left, part.top, part.right, part.bottom, false);
        engine::set_blend_mode(engine::BlendMode::additive);
        for (const LightSlot& light : g._lsys_light) {
            if (light.deleted) continue;
            // Centred on the light: a target made for a larger radius keeps its disc in its middle.
            const double half = engine::target_width(light.surface) / 2.0;
            // The part's edges are inclusive pixels, so its far side lies at right + 1 and bottom
            // + 1.
            if (light.xpos + half < part.left || light.xpos - half > part.right + 1 || light.ypos + half < part.top ||
                light.ypos - half > part.bottom + 1)
                continue;
            engine::draw_target_ext(light.surface, light.xpos - half, light.ypos - half, 1, 1, 0, light.color, 1);
        }
        engine::set_blend_mode(engine::BlendMode::normal);
    }
    // (1 - a) x white + a x the lights: at darkness 0 the lights make no difference at all.
    engine::set_color(engine::c_white);
    // With a = 0.8 the white goes on at alpha 0.2: an unlit pixel rises from 0 to about 51 of 255,
    // while a fully lit one stays at 255.
    engine::set_alpha(1 - a);
    engine::draw_rectangle(part.left, part.top, part.right, part.bottom, false);
    engine::target_reset();
    // Recorded after the painting, so the record never describes a map that was not painted.
    g._lsys_built = std::move(inputs);
}

void lsys_draw() {
    if (!lsys_ready()) return;
    const Globals& g = G();
    const engine::View& v = engine::runtime().view();
    const double q = g._lsys_quality;
    // Whole light-map pixels around the view, drawn where they lie in the world.
    const int left = static_cast<int>(std::floor(v.x * q)), top = static_cast<int>(std::floor(v.y * q));
    const int right = static_cast<int>(std::ceil((v.x + v.width) * q));
    const int bottom = static_cast<int>(std::ceil((v.y + v.height) * q));
    // Recorded edges are inclusive while right and bottom here are exclusive, hence the + 1 in the
    // test. If the view has left the recorded part, the map is drawn as usual.
    const std::vector<double>& built = g._lsys_built;
    // A map last built at darkness 0 is white all round the view, and multiplying by white changes
    // nothing.
    const bool white_here = built.size() >= built_head && built[built_darkness] <= 0 && built[2] <= left &&
                            built[3] <= top && built[4] + 1 >= right && built[5] + 1 >= bottom;
    if (white_here) return;
    DrawState keep;
    engine::set_blend_mode(engine::BlendMode::multiply);
    // Placing the part at left / q rather than at v.x keeps the light still while the camera
    // moves: at scale 0.25 and v.x 1001, map pixel 250 is drawn at 1000.
    engine::draw_target_part_ext(g._lsys_surface, left, top, right - left, bottom - top, left / q, top / q, 1 / q,
                                 1 / q, engine::c_white, 1);
}

// ---- lights ----

LightHandle lsys_light_add(double x, double y, double radius, int colour) {
    Globals& g = G();
    const double q = g._lsys_quality;
    std::size_t slot = 0;
    while (slot < g._lsys_light.size() && !g._lsys_light[slot].deleted) ++slot;
    if (slot == g._lsys_light.size()) g._lsys_light.emplace_back();
    LightSlot& light = g._lsys_light[slot];
    // Clears what the slot's previous light left behind, such as its rotation and sprite.
    light = LightSlot{};
    light.xpos = x * q;
    light.ypos = y * q;
    light.radius = radius * q;
    light.color = colour;
    light.surface = engine::target_create(target_side(light.radius), target_side(light.radius));
    light.serial = g._lsys_next_serial++;
    // This is the table's length, deleted slots included, not the number of live lights.
    g._lsys_lights = static_cast<int>(g._lsys_light.size());
    return LightHandle{static_cast<int>(slot), light.serial};
}

bool lsys_light_valid(LightHandle light) {
    return slot_of(light) != nullptr;
}

void lsys_light_set_position(LightHandle handle, double x, double y) {
    if (LightSlot* light = slot_of(handle)) {
        light->xpos = x * G()._lsys_quality;
        light->ypos = y * G()._lsys_quality;
        // The mark alone doesn't force a redraw: without casters picture_kept spares the target,
        // and the new place shows up through build_inputs.
        light->changed = true;
    }
}

void lsys_light_set_radius(LightHandle handle, double radius) {
    LightSlot* light = slot_of(handle);
    if (!light) return;
    light->radius = radius * G()._lsys_quality;
    const int side = target_side(light->radius);
    // A target grows but never shrinks. At scale 0.25 radius 160 needs 80 px; going to 157 needs
    // 79, so the target stays and a flicker costs no new one.
    if (engine::target_width(light->surface) < side) {
        engine::target_free(light->surface);
        light->surface = engine::target_create(side, side);
    }
    light->changed = true;
}

void lsys_light_set_rotation(LightHandle handle, double degrees) {
    if (LightSlot* light = slot_of(handle)) {
        light->rot = degrees;
        light->changed = true;
    }
}

void lsys_light_set_color(LightHandle handle, int colour) {
    if (LightSlot* light = slot_of(handle)) {
        light->color = colour;
        light->changed = true;
    }
}

void lsys_light_set_sprite(LightHandle handle, int sprite) {
    if (LightSlot* light = slot_of(handle)) {
        light->sprite = sprite;
        light->changed = true;
    }
}

void lsys_light_delete(LightHandle handle) {
    LightSlot* light = slot_of(handle);
    if (!light) return;
    // The slot stays in the table so that other handles keep their index. No changed mark is
    // needed: the deleted entry alters the inputs, and the next update repaints the map without
    // this light.
    light->deleted = true;
    engine::target_free(light->surface);
    light->surface = -1;
    light->xpos = 0;
    light->ypos = 0;
}

bool lsys_light_keep(LightHandle& light, double x, double y, double radius, int colour) {
    // A light that still lives is left exactly as it is, and the position, radius and colour
    // passed are ignored; owners move it with the setters.
    if (lsys_light_valid(light)) return false;
    light = lsys_light_add(x, y, radius, colour);
    return true;
}

// ---- shadow casters ----

int lsys_caster_add(double x, double y) {
    Globals& g = G();
    std::size_t slot = 0;
    while (slot < g._lsys_caster.size() && !g._lsys_caster[slot].deleted) ++slot;
    if (slot == g._lsys_caster.size()) g._lsys_caster.emplace_back();
    CasterSlot& caster = g._lsys_caster[slot];
    caster = CasterSlot{};
    caster.xpos = x * g._lsys_quality;
    caster.ypos = y * g._lsys_quality;
    g._lsys_casters = static_cast<int>(g._lsys_caster.size());
    return static_cast<int>(slot);
}

int lsys_caster_add_point(int caster, double x, double y) {
    CasterSlot* c = caster_of(caster);
    if (!c) return -1;
    const double q = G()._lsys_quality;
    // Points are offsets from the caster's position, joined in the order they are added.
    c->point_x.push_back(x * q);
    c->point_y.push_back(y * q);
    double sx = 0, sy = 0;
    for (std::size_t k = 0; k < c->point_x.size(); ++k) {
        sx += c->point_x[k];
        sy += c->point_y[k];
    }
    // The mean of the offsets, relative to the caster's position: x offsets 0, 4 and 8 give 4. A
    // point was just added, so the count is at least 1.
    c->cx = sx / static_cast<double>(c->point_x.size());
    c->cy = sy / static_cast<double>(c->point_y.size());
    mark_lights_touching(*c);
    return static_cast<int>(c->point_x.size());
}

void lsys_caster_set_position(int caster, double x, double y) {
    CasterSlot* c = caster_of(caster);
    if (!c) return;
    c->xpos = x * G()._lsys_quality;
    c->ypos = y * G()._lsys_quality;
    mark_lights_touching(*c);
}

// Takes a light's raw slot index, not a handle, so no serial is compared.
int lsys_caster_check_inside(int caster, int slot) {
    const CasterSlot* c = caster_of(caster);
    const std::vector<LightSlot>& lights = G()._lsys_light;
    if (!c || slot < 0 || slot >= static_cast<int>(lights.size())) return 0;
    return caster_in_square(*c, lights[static_cast<std::size_t>(slot)]) ? 1 : 0;
}

void lsys_caster_delete(int caster) {
    CasterSlot* c = caster_of(caster);
    if (!c) return;
    c->deleted = true;
    mark_lights_touching(*c);
}

// ---- shadows ----

std::vector<ShadowCast> shadow_casts(const engine::Instance& self, double x, double y) {
    std::vector<ShadowCast> casts;
    const Globals& g = G();
    const double a = g.world_data[wd::darkness].real();
    if (a <= shadow_min_darkness || !engine::sprites().exists(self.sprite_index)) return casts;
    // Darkness 0.5 gives alpha 0.3; from 0.8 on it stays at 0.6. Just above the threshold of 0.3
    // it is already about 0.1, so it is never negative.
    const double alpha = std::min(a, shadow_max_darkness) - shadow_alpha_drop;
    const double q = g._lsys_quality;
    for (std::size_t i = 1; i < g._lsys_light.size(); ++i) {
        const LightSlot& light = g._lsys_light[i];
        if (light.deleted) continue;
        // Back from map pixels to world pixels, the units of x, y and shadow_reach_px.
        const double lx = light.xpos / q, ly = light.ypos / q;
        if (lx <= 0 || ly <= 0) continue;
        const double d = engine::point_distance(lx, ly, x, y);
        // A light on the foot point itself has no direction to throw a shadow in.
        if (d >= shadow_reach_px || d <= 0) continue;
        // The angle points the image's top away from the light; a direction of 90 leaves it
        // unturned. The height scale grows with the darkness: a distance of 120 from the instance
        // against d = 150 at darkness 0.5 gives 0.8 + 0.5 = 1.3.
        casts.push_back(ShadowCast{static_cast<int>(i), engine::point_direction(lx, ly, x, y) - 90,
                                   self.image_xscale, engine::distance_to_point(self, lx, ly) / d + a, alpha});
    }
    return casts;
}

void draw_shadow(const engine::Instance& self, double ignored, double x, double y) {
    for (const ShadowCast& cast : shadow_casts(self, x, y))
        engine::draw_sprite_ext(self.sprite_index, self.image_index, x, y, cast.xscale, cast.yscale, cast.angle,
                                engine::c_black, cast.alpha);
}

double lighting_darkness() {
    const Globals& g = G();
    // Every location other than the overworld gets the fixed darkness, whatever the clock says.
    if (g.player_array[pa::location].whole() != loc_overworld) return underground_darkness;
    return engine::clamp(g.world_data[wd::darkness].real(), 0, 1);
}

// ---- the controller ----

void obj_lighting_control::on_create() {
    depth = lighting_depth;
    radius = player_light_radius;
    // Added at (0, 0) as a placeholder; on_step moves it to the player.
    l = lsys_light_add(0, 0, radius, light_white);
}

void obj_lighting_control::recover() {
    // This drops every owner's lights, not just the player's. The others come back when their
    // owners find their handles no longer valid.
    lsys_free();
    lsys_init(globals().light_quality);
    l = lsys_light_add(0, 0, player_light_radius, light_white);
}

void obj_lighting_control::on_step() {
    Globals& g = G();
    if (g.debug_active == 1) {
        // A step toward the player (down) lowers the darkness.
        const int steps = engine::mouse_wheel();
        if (steps != 0) {
            const double dark = g.world_data[wd::darkness].real() + steps * wheel_darkness_step;
            g.world_data[wd::darkness] = engine::clamp(dark, 0, 1);
        }
    }
    // Without focus the map keeps its last picture, which on_draw still lays over the world.
    if (!engine::window_has_focus()) return;
    if (!lsys_ready()) {
        recover();
        return;
    }
    if (g.world_data[wd::darkness].real() >= flicker_min_darkness && engine::random_int(flicker_draw) == 1)
        set_timer(0, 1);
    if (const engine::Instance* player = engine::runtime().first(kinds::obj_player)) {
        // Keep first, then move: the first call restores a lost light, the second moves one that
        // was still there.
        lsys_light_keep(l, player->x, player->y, radius, light_white);
        lsys_light_set_position(l, player->x, player->y);
    }
    // During a cut scene the map is not rebuilt, so the lighting stands still.
    if (g.cut_scene != 1) lsys_update(lighting_darkness());
}

void obj_lighting_control::on_timer(int n) {
    if (n != 0 || !lsys_ready()) return;
    // Measured from the full radius, not the current one, so flickers don't add up: a draw of 2
    // gives 158 each time. That radius holds until the next flicker.
    radius = player_light_radius - engine::round(engine::random_real(flicker_depth_px));
    lsys_light_set_radius(l, radius);
}

void obj_lighting_control::on_draw() {
    if (!lsys_ready()) {
        // The fresh map has not been painted yet, so this frame goes without it; on_step fills it.
        recover();
        return;
    }
    lsys_draw();
}

void obj_lighting_control::on_destroy() {
    // Empties the whole system, so lights of other owners end with the controller.
    lsys_free();
}
