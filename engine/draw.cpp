/*
 * Turns drawing requests in layer coordinates into SDL renderer calls. The state set here (colour,
 * alpha, blend mode) lives in context() together with the current layer transform, so a draw uses
 * whatever was set last before it. Sprite calls look up the texture and frame rectangle through
 * sprite_frame, then go through the texture functions. Shapes become either whole-pixel rectangles
 * in fill_rect or triangles collected in a Geometry, whose draw() may reuse a stored picture of a
 * large opaque shape. Drawn areas are reported with note_drawn before the SDL call. Without a
 * renderer the drawing calls do nothing.
 */
#include "engine/draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/log.hpp"
#include "engine/media_internal.hpp"
#include "engine/render_target.hpp"
#include "engine/sprites.hpp"

namespace engine {
namespace media {

// The text is formatted into a fixed buffer, so a message longer than 1023 characters is cut
// there; vsnprintf still ends it with a zero.
void log(const char* format, ...) {
    char line[1024];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    log_warning(line);
}

// The normal mode leaves the switch and shares the final return, so a value outside the three
// cases also blends normally.
SDL_BlendMode sdl_blend(BlendMode mode) {
    switch (mode) {
        case BlendMode::additive: return SDL_BLENDMODE_ADD;
        case BlendMode::multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

Uint8 alpha_byte(double alpha) {
    if (!(alpha > 0)) return 0;  // NaN reads as transparent
    if (alpha >= 1) return 255;
    return static_cast<Uint8>(std::lround(alpha * 255));
}

SDL_Color sdl_color(Color c, double alpha) {
    return SDL_Color{red(c), green(c), blue(c), alpha_byte(alpha)};
}

namespace {

// Axis-aligned edges are rounded on both sides, so neighbouring tiles and sprites meet without
// seams or overlaps whatever the layer's scale.
SDL_FRect snapped(float left, float top, float right, float bottom) {
    // floor(v + 0.5) rounds halves the same way on both sides of zero: 10.5 becomes 11 and -0.5
    // becomes 0. A shared edge therefore lands on one pixel whichever neighbour computes it.
    // Sorting the edges first keeps width and height from going negative under a mirrored scale.
    float l = std::floor(std::min(left, right) + 0.5f), r = std::floor(std::max(left, right) + 0.5f);
    float t = std::floor(std::min(top, bottom) + 0.5f), b = std::floor(std::max(top, bottom) + 0.5f);
    return SDL_FRect{l, t, r - l, b - t};
}

// Straight copies of opaque pictures skip blending, which the software renderer does several times
// faster; turned or mirrored ones always blend, so the corners of their box stay untouched.
void prepare_texture(SDL_Texture* texture, Color blend, double alpha, bool straight) {
    SDL_SetTextureColorMod(texture, red(blend), green(blend), blue(blend));
    Uint8 a = alpha_byte(alpha);
    SDL_SetTextureAlphaMod(texture, a);
    BlendMode mode = context().blend;
    SDL_SetTextureBlendMode(texture, straight && mode == BlendMode::normal && a == 255 && is_opaque(texture)
                                         ? SDL_BLENDMODE_NONE
                                         : sdl_blend(mode));
}

}  // namespace

// Draws src so that its point (px, py), in source pixels, lands on (x, y) after the layer
// transform. The angle is in degrees, counterclockwise on screen, and turns the picture about that
// point. Upright pictures are snapped to whole pixels; turned or mirrored ones keep fractional
// corners.
void draw_texture(SDL_Texture* texture, const SDL_Rect& src, double x, double y, double px, double py,
                  double xscale, double yscale, double angle, Color blend, double alpha) {
    SDL_Renderer* r = renderer();
    if (!r || !texture || src.w <= 0 || src.h <= 0 || xscale == 0 || yscale == 0) return;
    const Transform& t = context().current;
    // The layer's scale is folded in before the sign is looked at, so a mirrored sprite on a
    // mirrored layer comes out unmirrored and takes the fast path.
    double dsx = xscale * t.sx, dsy = yscale * t.sy;
    double ax = t.x(x), ay = t.y(y);
    double adx = std::abs(dsx), ady = std::abs(dsy);
    // Mirroring flips the picture inside its rectangle, so the origin moves to the other side.
    double ox = dsx < 0 ? (src.w - px) : px;
    double oy = dsy < 0 ? (src.h - py) : py;
    // With a 32-pixel-wide source, px 8, a horizontal scale of -1 and ax 100, ox is 24 and the
    // picture spans 76 to 108, leaving the mirrored origin at 100.
    double left = ax - ox * adx, top = ay - oy * ady;
    int flip = (dsx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (dsy < 0 ? SDL_FLIP_VERTICAL : 0);
    // Whole turns such as 360 or -720 reduce to 0 and so take the straight copy.
    double turn = std::fmod(angle, 360.0);
    prepare_texture(texture, blend, alpha, turn == 0 && flip == 0);
    if (turn == 0 && flip == 0) {
        SDL_FRect dst = snapped(float(left), float(top), float(left + src.w * adx), float(top + src.h * ady));
        note_drawn(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        SDL_RenderCopyF(r, texture, &src, &dst);
        return;
    }
    // Turned or mirrored pictures go through two textured triangles: the software renderer would
    // otherwise build a rotated copy of the whole picture for every draw.
    int tw = 0, th = 0;
    // The size of the whole texture is needed because the triangles use texture coordinates from 0
    // to 1 across it, while src may be only one frame of it.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    // Negated because y grows downwards: a turn of 90 takes a corner right of the origin to a
    // place above it.
    const double rad = -turn * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // Corners relative to the origin, in target pixels, before turning (y down).
    const double x0 = -ox * adx, y0 = -oy * ady, x1 = x0 + src.w * adx, y1 = y0 + src.h * ady;
    // For a texture 128 wide and a frame at x 32 that is 32 wide, u runs from 0.25 to 0.5.
    float u0 = float(src.x) / tw, v0 = float(src.y) / th;
    float u1 = float(src.x + src.w) / tw, v1 = float(src.y + src.h) / th;
    // Mirroring swaps only the texture coordinates. The corners stay where they are, since ox and
    // oy already allow for the flip.
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const SDL_Color tint = sdl_color(blend, alpha);
    // The software rasteriser samples pixel corners where the others sample centres.
    SDL_RendererInfo info{};
    const double nudge = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) ? 0.5 : 0.0;
    auto corner = [&](double cx, double cy, float u, float v) {
        return SDL_Vertex{SDL_FPoint{float(ax + cx * c - cy * s + nudge), float(ay + cx * s + cy * c + nudge)}, tint,
                          SDL_FPoint{u, v}};
    };
    // The corners go round the edge in order, which the index list below relies on to split the
    // quad along the diagonal from corner 0 to corner 2.
    const SDL_Vertex quad[4] = {corner(x0, y0, u0, v0), corner(x1, y0, u1, v0), corner(x1, y1, u1, v1),
                                corner(x0, y1, u0, v1)};
    int out_w = 0, out_h = 0;
    // Visibility is judged against the surface being drawn to, which is the render target when one
    // is set and the renderer's output otherwise.
    if (SDL_Texture* target = SDL_GetRenderTarget(r))
        SDL_QueryTexture(target, nullptr, nullptr, &out_w, &out_h);
    else
        SDL_GetRendererOutputSize(r, &out_w, &out_h);
    float min_x = quad[0].position.x, max_x = min_x, min_y = quad[0].position.y, max_y = min_y;
    for (const SDL_Vertex& v : quad) {
        min_x = std::min(min_x, v.position.x), max_x = std::max(max_x, v.position.x);
        min_y = std::min(min_y, v.position.y), max_y = std::max(max_y, v.position.y);
    }
    // The test uses the box around the turned corners, so a picture near a corner of the surface
    // may pass without showing. A rejected picture is not reported to note_drawn either.
    if (max_x < 0 || max_y < 0 || min_x > out_w || min_y > out_h) return;
    // The vertex colour carries the tint, so the texture's own modulation must stay neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    note_drawn(min_x, min_y, max_x, max_y);
    SDL_RenderGeometry(r, texture, quad, 4, indices, 6);
}

// Fits src into the box from (x, y) to (x + w, y + h). A negative size extends to the left or
// upwards and mirrors the picture: x 100 with w -20 fills 80 to 100, flipped, on an unscaled
// layer.
void draw_texture_stretched(SDL_Texture* texture, const SDL_Rect& src, double x, double y, double w, double h,
                            Color blend, double alpha) {
    SDL_Renderer* r = renderer();
    if (!r || !texture || src.w <= 0 || src.h <= 0) return;
    const Transform& t = context().current;
    SDL_FRect dst = snapped(t.x(x), t.y(y), t.x(x + w), t.y(y + h));
    int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    prepare_texture(texture, blend, alpha, flip == 0);
    note_drawn(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (flip)
        SDL_RenderCopyExF(r, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyF(r, texture, &src, &dst);
}

// left and top count from the corner of picture, which is one frame's rectangle within the
// texture. The piece is cut to that frame so neighbouring frames never show, and what remains
// keeps its place on screen: with left -4 and xscale 2, the first 4 columns are dropped and
// drawing starts 8 units further right.
void draw_texture_part(SDL_Texture* texture, const SDL_Rect& picture, int left, int top, int width, int height,
                       double x, double y, double xscale, double yscale, Color blend, double alpha) {
    int l = std::max(0, left), t = std::max(0, top);
    int r = std::min(picture.w, left + width), b = std::min(picture.h, top + height);
    if (r <= l || b <= t) return;
    SDL_Rect src{picture.x + l, picture.y + t, r - l, b - t};
    draw_texture(texture, src, x + (l - left) * xscale, y + (t - top) * yscale, 0, 0, xscale, yscale, 0, blend,
                 alpha);
}

}  // namespace media

using namespace media;

// Weight 0 gives a and weight 1 gives b. A weight outside that range extrapolates, and the clamp
// holds each channel within 0 to 255.
Color merge_color(Color a, Color b, double weight) {
    auto mix = [&](int ca, int cb) {
        return std::clamp(static_cast<int>(std::lround(ca * (1 - weight) + cb * weight)), 0, 255);
    };
    return make_color_rgb(mix(color_red(a), color_red(b)), mix(color_green(a), color_green(b)),
                          mix(color_blue(a), color_blue(b)));
}

// Only the low 24 bits are kept; opacity is held separately in the context's alpha.
void set_color(Color c) { context().color = c & 0xFFFFFF; }
Color get_color() { return context().color; }
// NaN is replaced first because std::clamp would pass it through: its comparisons with NaN are all
// false.
void set_alpha(double a) { context().alpha = std::clamp(std::isnan(a) ? 0.0 : a, 0.0, 1.0); }
double get_alpha() { return context().alpha; }
void set_blend_mode(BlendMode mode) { context().blend = mode; }
BlendMode get_blend_mode() { return context().blend; }

// ---- sprites ----

namespace {

// A null texture means there is nothing to draw. Callers test that field and not info, which can
// be set while texture is still null.
struct SpriteFrame {
    SDL_Texture* texture = nullptr;
    const SpriteInfo* info = nullptr;
    SDL_Rect rect{};
};

// Frames lie side by side in a single row of the texture, so a frame's rectangle is its index
// times the sprite's width.
SpriteFrame sprite_frame(int sprite, double frame) {
    SpriteFrame f;
    if (!renderer()) return f;
    f.info = sprites().get(sprite);
    if (!f.info || f.info->width <= 0 || f.info->height <= 0) return f;
    f.texture = sprite_texture(sprite);
    if (!f.texture) return f;
    int frames = std::max(1, f.info->frames);
    // Rounding down before wrapping makes frame numbers cycle in both directions. With 4 frames,
    // 5.7 becomes 5 and then 1, while -0.5 becomes -1 and then 3. An infinite or NaN frame shows
    // frame 0, and taking the remainder before the cast keeps the value within int.
    double fl = std::floor(std::isfinite(frame) ? frame : 0);
    int index = static_cast<int>(std::fmod(fl, frames));
    if (index < 0) index += frames;
    f.rect = SDL_Rect{index * f.info->width, 0, f.info->width, f.info->height};
    return f;
}

}  // namespace

// The short forms draw untinted at the context's alpha. The _ext forms use the alpha they are
// given and do not multiply it by the context's.
void draw_sprite(int sprite, double frame, double x, double y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, c_white, context().alpha);
}

void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     Color blend, double alpha) {
    SpriteFrame f = sprite_frame(sprite, frame);
    if (!f.texture) return;
    draw_texture(f.texture, f.rect, x, y, f.info->xorigin, f.info->yorigin, xscale, yscale, angle, blend, alpha);
}

void draw_sprite_part(int sprite, double frame, int left, int top, int width, int height, double x, double y) {
    draw_sprite_part_ext(sprite, frame, left, top, width, height, x, y, 1, 1, c_white, context().alpha);
}

// The sprite's origin plays no part: with positive scales, (x, y) is where the top-left corner of
// the requested piece goes.
void draw_sprite_part_ext(int sprite, double frame, int left, int top, int width, int height, double x, double y,
                          double xscale, double yscale, Color blend, double alpha) {
    SpriteFrame f = sprite_frame(sprite, frame);
    if (!f.texture) return;
    draw_texture_part(f.texture, f.rect, left, top, width, height, x, y, xscale, yscale, blend, alpha);
}

void draw_sprite_stretched(int sprite, double frame, double x, double y, double width, double height) {
    draw_sprite_stretched_ext(sprite, frame, x, y, width, height, c_white, context().alpha);
}

// Stretching ignores the sprite's origin as well; x, y, width and height describe the box to fill.
void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double width, double height,
                               Color blend, double alpha) {
    SpriteFrame f = sprite_frame(sprite, frame);
    if (!f.texture) return;
    draw_texture_stretched(f.texture, f.rect, x, y, width, height, blend, alpha);
}

void draw_sprite_tiled_area(int sprite, double frame, double x, double y, double left, double top, double right,
                            double bottom) {
    draw_sprite_tiled_area_ext(sprite, frame, x, y, left, top, right, bottom, c_white, context().alpha);
}

// Fills the area with copies at their natural size in layer units, aligned to (x, y) and not to
// the area. The pattern therefore stays in place when only the area moves. An empty or reversed
// area draws nothing.
void draw_sprite_tiled_area_ext(int sprite, double frame, double x, double y, double left, double top,
                                double right, double bottom, Color blend, double alpha) {
    SpriteFrame f = sprite_frame(sprite, frame);
    if (!f.texture || right <= left || bottom <= top) return;
    const int w = f.info->width, h = f.info->height;
    // Grid lines pass through the top-left corner of the copy whose origin is at (x, y).
    double gx = x - f.info->xorigin, gy = y - f.info->yorigin;
    // Steps back to the last grid line at or before the area's edge. With gx 10, a width of 32 and
    // left 0, floor(-10 / 32) is -1 and the first copy starts at -22.
    double first_x = gx + std::floor((left - gx) / w) * w;
    double first_y = gy + std::floor((top - gy) / h) * h;
    constexpr long max_copies = 100000;  // a tiny sprite over a huge area would stall the frame
    // Columns times rows, estimated before any copy is drawn. Over the limit the whole call draws
    // nothing: a 1 x 1 sprite over 1000 x 1000 units would need a million copies.
    if ((right - first_x) / w * ((bottom - first_y) / h) > max_copies) return;
    for (double cy = first_y; cy < bottom; cy += h) {
        for (double cx = first_x; cx < right; cx += w) {
            // Copies on the border are cut to the area.
            double l = std::max(cx, left), t = std::max(cy, top);
            double r = std::min(cx + w, right), b = std::min(cy + h, bottom);
            if (r <= l || b <= t) continue;
            SDL_Rect src{f.rect.x + int(std::floor(l - cx)), f.rect.y + int(std::floor(t - cy)),
                         int(std::ceil(r - l)), int(std::ceil(b - t))};
            // Keeps the cut within this frame, so rounding the size up cannot bring in a column of
            // the next one.
            src.w = std::min(src.w, f.rect.x + w - src.x);
            src.h = std::min(src.h, f.rect.y + h - src.y);
            draw_texture_stretched(f.texture, src, l, t, src.w, src.h, blend, alpha);
        }
    }
}

// ---- primitives ----

namespace {

// Large opaque shapes drawn on the frame in the same place frame after frame (the menu's sky) are
// rasterised once into a picture of their own and copied from it after: the software rasteriser
// fills a screen of triangles far slower than it copies one. An opaque pixel is the same whether it
// is rasterised onto the frame or into the picture.
struct ShapeCopy {
    // Positions are part of the key, so a shape that moves or changes colour by the smallest step
    // no longer matches and needs a new picture.
    std::vector<float> key;  // the vertices (frame position, colour) and the indices
    // The entry owns this target, which must be freed whenever the entry is dropped.
    int target = no_target;
    SDL_Rect box{};
    // The context's frame number at the last use, which decides when the entry expires.
    long used = 0;
};
// Measured on the shape's bounding box: on a 1280 x 720 frame, a box of at least 230400 pixels
// qualifies.
constexpr double shape_copy_min_share = 0.25;  // of the frame's pixels
constexpr std::size_t shape_copies_kept = 2;
constexpr long shape_copy_keep_frames = 60;

std::vector<ShapeCopy>& shape_copies() {
    static std::vector<ShapeCopy> copies;
    return copies;
}

// Returns false when the picture's target cannot be set, and the caller then rasterises the shape
// directly. The vertices must be opaque and already in frame pixels, and box must enclose the
// shape's visible part.
bool draw_from_copy(SDL_Renderer* r, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                    const SDL_Rect& box) {
    Context& c = context();
    std::vector<float> key;
    key.reserve(vertices.size() * 3 + indices.size());
    // Alpha is left out of the key because only fully opaque shapes come here. The 24-bit colour
    // fits a float exactly, so different colours cannot compare equal.
    for (const SDL_Vertex& v : vertices)
        key.insert(key.end(), {v.position.x, v.position.y,
                               static_cast<float>((v.color.r << 16) | (v.color.g << 8) | v.color.b)});
    for (int i : indices) key.push_back(static_cast<float>(i));
    auto& copies = shape_copies();
    // Expired entries are cleared out only when a large shape is drawn. One last used on frame 100
    // is still kept on frame 160 and goes from frame 161 on.
    std::erase_if(copies, [&](const ShapeCopy& s) {
        const bool gone = !target_exists(s.target) || c.frame - s.used > shape_copy_keep_frames;
        if (gone) target_free(s.target);
        return gone;
    });
    auto it = std::find_if(copies.begin(), copies.end(),
                           [&](const ShapeCopy& s) { return s.key == key && SDL_RectEquals(&s.box, &box); });
    if (it == copies.end()) {
        if (copies.size() >= shape_copies_kept) {
            // The entry made first makes room, however recently it was used.
            target_free(copies.front().target);
            copies.erase(copies.begin());
        }
        const int t = target_create(box.w, box.h);
        if (!target_set(t)) return false;
        // The vertices are shifted so that the box's corner becomes the picture's (0, 0). The
        // originals stay as they are, since the caller still needs them if this fails.
        std::vector<SDL_Vertex> moved = vertices;
        for (SDL_Vertex& v : moved) {
            v.position.x -= static_cast<float>(box.x);
            v.position.y -= static_cast<float>(box.y);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, nullptr, moved.data(), static_cast<int>(moved.size()), indices.data(),
                           static_cast<int>(indices.size()));
        // Drawing must leave the picture before the copy below, which has to land on the frame.
        target_reset();
        copies.push_back(ShapeCopy{std::move(key), t, box, 0});
        // push_back may move the vector's storage, so the iterator is taken afresh.
        it = copies.end() - 1;
    }
    it->used = c.frame;
    SDL_Texture* texture = target_texture(it->target);
    // The box is larger than the shape, so the picture is blended: pixels that are transparent in
    // it leave the frame as it was.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The colours are already in the picture, so any tint left on the texture would apply a second
    // time.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect src{0, 0, box.w, box.h};
    SDL_RenderCopy(r, texture, &src, &box);
    return true;
}

// Collects one shape as vertices and triangles that index them. Positions are transformed as they
// are added, so the layer transform in force at add() counts and not the one at draw().
struct Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    int add(double lx, double ly, SDL_Color c) {
        const Transform& t = context().current;
        vertices.push_back(SDL_Vertex{SDL_FPoint{t.x(lx), t.y(ly)}, c, SDL_FPoint{0, 0}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // The corners must be given in order round the edge, because the quad is split along a to c.
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    void draw() {
        SDL_Renderer* r = renderer();
        if (!r || indices.empty()) return;
        float l = vertices[0].position.x, rt = l, t = vertices[0].position.y, b = t;
        for (const SDL_Vertex& v : vertices) {
            l = std::min(l, v.position.x), rt = std::max(rt, v.position.x);
            t = std::min(t, v.position.y), b = std::max(b, v.position.y);
        }
        note_drawn(l, t, rt, b);
        // Reuse needs a result that does not depend on what lies underneath: opaque colours with
        // normal blending. An empty target stack means the shape goes to the frame itself. As the
        // size test looks at the bounding box, a large thin outline qualifies too.
        const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
        if (opaque && context().blend == BlendMode::normal && context().target_stack.empty() &&
            double(rt - l) * (b - t) >= shape_copy_min_share * context().width * context().height) {
            // Whole pixels round the shape, within the frame.
            const int bl = std::max(0, static_cast<int>(std::floor(l)) - 1), bt = std::max(0, static_cast<int>(std::floor(t)) - 1);
            // One pixel of margin is added on each side: an extent from 10.3 to 50.2 gives a box
            // from 9 to 52, if the frame reaches that far.
            const int br = std::min(context().width, static_cast<int>(std::ceil(rt)) + 1);
            const int bb = std::min(context().height, static_cast<int>(std::ceil(b)) + 1);
            if (br > bl && bb > bt && draw_from_copy(r, vertices, indices, SDL_Rect{bl, bt, br - bl, bb - bt})) return;
        }
        // With no texture, SDL_RenderGeometry blends by the renderer's draw mode, so it is set
        // here each time.
        SDL_SetRenderDrawBlendMode(r, sdl_blend(context().blend));
        SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
};

SDL_Color current_color() { return sdl_color(context().color, context().alpha); }

// The right and bottom edges are exclusive, so callers whose corners are inclusive add 1 first.
void fill_rect(double x1, double y1, double x2, double y2) {
    SDL_Renderer* r = renderer();
    if (!r) return;
    const Transform& t = context().current;
    SDL_Color c = current_color();
    SDL_SetRenderDrawBlendMode(r, sdl_blend(context().blend));
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_FRect rect = snapped(t.x(x1), t.y(y1), t.x(x2), t.y(y2));
    // Rounding can close a thin rectangle completely. At scale 0.25 the span 10 to 11 becomes 2.5
    // to 2.75, both edges round to 3, and the width is raised from 0 to 1 so it stays visible.
    if (rect.w < 1) rect.w = 1;
    if (rect.h < 1) rect.h = 1;
    note_drawn(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    SDL_RenderFillRectF(r, &rect);
}

// Layer units per device pixel along the smaller scale: outlines never thin below one device pixel.
double min_layer_width() {
    // With scales 0.5 and 2 the result is 2 layer units, one device pixel along the smaller scale.
    // A zero scale returns 1 to avoid dividing by zero.
    const Transform& t = context().current;
    double s = std::min(std::abs(t.sx), std::abs(t.sy));
    return s > 0 ? 1 / s : 1;
}

int circle_segments(double radius) {
    const Transform& t = context().current;
    // The count follows the size on screen, so an enlarged layer keeps its circles smooth. At
    // scale 1 a radius of 50 gives 40 segments, 5 is raised to 12 and 200 is held at 128.
    double device_r = radius * std::max(std::abs(t.sx), std::abs(t.sy));
    return std::clamp(static_cast<int>(std::ceil(device_r * 0.8)), 12, 128);
}

// Both outlines are x, y pairs and must have equally many points in matching order, since point i
// of one is joined to point i of the other. Vertices alternate outer and inner from base, and the
// modulo joins the last pair back to the first.
void ring(Geometry& g, std::span<const double> outer, std::span<const double> inner, SDL_Color c) {
    size_t n = outer.size() / 2;
    int base = static_cast<int>(g.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        g.add(outer[2 * i], outer[2 * i + 1], c);
        g.add(inner[2 * i], inner[2 * i + 1], c);
    }
    for (size_t i = 0; i < n; ++i) {
        int j = static_cast<int>((i + 1) % n);
        int a = base + 2 * static_cast<int>(i);
        g.quad(a, a + 1, base + 2 * j + 1, base + 2 * j);
    }
}

// Joins the centre to every rim edge, including the one from the last point back to the first.
// This fills the shape correctly only if straight lines from the centre to the rim stay inside it,
// as they do for circles and rounded rectangles.
void fan(Geometry& g, double cx, double cy, std::span<const double> rim, SDL_Color centre, SDL_Color edge) {
    size_t n = rim.size() / 2;
    int c = g.add(cx, cy, centre);
    int base = static_cast<int>(g.vertices.size());
    for (size_t i = 0; i < n; ++i) g.add(rim[2 * i], rim[2 * i + 1], edge);
    for (size_t i = 0; i < n; ++i) g.triangle(c, base + static_cast<int>(i), base + static_cast<int>((i + 1) % n));
}

// The starting point is not repeated at the end, because ring and fan close the outline
// themselves.
std::vector<double> circle_points(double x, double y, double radius, int segments) {
    std::vector<double> p;
    p.reserve(2 * segments);
    for (int i = 0; i < segments; ++i) {
        double a = 2 * std::numbers::pi * i / segments;
        p.push_back(x + std::cos(a) * radius);
        p.push_back(y + std::sin(a) * radius);
    }
    return p;
}

// The outline of a rounded rectangle grown by d on every side.
std::vector<double> round_rect_points(double l, double t, double r, double b, double radius, double d) {
    std::vector<double> p;
    // Each corner gives 7 points, 28 in all, whatever the radius. A radius of 0 merely puts the 7
    // on one spot, so an outer and an inner outline still pair up in ring.
    constexpr int per_corner = 6;
    const double cx[4] = {r - radius, l + radius, l + radius, r - radius};
    const double cy[4] = {t + radius, t + radius, b - radius, b - radius};
    double rr = std::max(0.0, radius + d);
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= per_corner; ++i) {
            // Corner 0 is top right; the points run counterclockwise on screen.
            double a = (corner * 90.0 + 90.0 * i / per_corner) * std::numbers::pi / 180;
            p.push_back(cx[corner] + std::cos(a) * rr);
            p.push_back(cy[corner] - std::sin(a) * rr);
        }
    }
    return p;
}

}  // namespace

void draw_point(double x, double y) { fill_rect(x, y, x + 1, y + 1); }

void draw_line(double x1, double y1, double x2, double y2, double width) {
    // Lines run through pixel centres, so a line along whole coordinates covers those pixels.
    double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    double dx = bx - ax, dy = by - ay;
    double len = std::hypot(dx, dy);
    double half = std::max(width, min_layer_width()) / 2;
    // A line without length has no direction to take a normal from, and dividing by len would
    // fail, so it becomes a square as wide as the line.
    if (len == 0) {
        fill_rect(ax - half, ay - half, ax + half, ay + half);
        return;
    }
    // The normal, scaled to half the width, is added on one side and subtracted on the other. A
    // line from (0, 0) to (9, 0) of width 1 covers y 0 to 1 at scale 1.
    double nx = -dy / len * half, ny = dx / len * half;
    SDL_Color c = current_color();
    Geometry g;
    int a = g.add(ax + nx, ay + ny, c), b = g.add(bx + nx, by + ny, c);
    int d = g.add(bx - nx, by - ny, c), e = g.add(ax - nx, ay - ny, c);
    g.quad(a, b, d, e);
    g.draw();
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    // Both corners belong to the rectangle and may come in any order: from 2 to 5 it spans 2 to 6,
    // four units.
    double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2) + 1, b = std::max(y1, y2) + 1;
    if (!outline) {
        fill_rect(l, t, r, b);
        return;
    }
    double w = std::max(1.0, min_layer_width());
    // When the opposite borders would meet or overlap, the outline is the same as the filled
    // rectangle.
    if (r - l <= 2 * w || b - t <= 2 * w) {
        fill_rect(l, t, r, b);
        return;
    }
    fill_rect(l, t, r, t + w);
    fill_rect(l, b - w, r, b);
    // The side strips run only between the top and bottom ones. Overlapping corners would be
    // blended twice and show darker or brighter at partial alpha.
    fill_rect(l, t + w, l + w, b - w);
    fill_rect(r - w, t + w, r, b - w);
}

void draw_round_rectangle(double x1, double y1, double x2, double y2, bool outline, double radius) {
    double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2) + 1, b = std::max(y1, y2) + 1;
    double shorter = std::min(r - l, b - t);
    // A negative radius asks for the default, a quarter of the shorter side up to 8: a shorter
    // side of 20 gives 5. The cap below stops the corner arcs at half the shorter side, where they
    // meet.
    if (radius < 0) radius = std::min(8.0, shorter / 4);
    radius = std::min(radius, shorter / 2);
    SDL_Color c = current_color();
    Geometry g;
    if (outline) {
        double w = std::max(1.0, min_layer_width());
        auto outer = round_rect_points(l, t, r, b, radius, 0);
        // Moving the edges in by w and shortening the radius by w leaves the corner centres where
        // they were, so the border is equally thick round the bends, as long as the radius is at
        // least w.
        auto inner = round_rect_points(l + w, t + w, r - w, b - w, std::max(0.0, radius - w), 0);
        ring(g, outer, inner, c);
    } else {
        auto rim = round_rect_points(l, t, r, b, radius, 0);
        fan(g, (l + r) / 2, (t + b) / 2, rim, c, c);
    }
    g.draw();
}

void draw_circle(double x, double y, double radius, bool outline) {
    // Written this way round so that a NaN radius is refused along with zero and negative ones.
    if (!(radius > 0)) return;
    int n = circle_segments(radius);
    SDL_Color c = current_color();
    Geometry g;
    if (outline) {
        // The outline straddles the radius, half inside and half outside. If the radius is smaller
        // than half the line, the inner ring shrinks to the centre and a filled disc results.
        double half = std::max(1.0, min_layer_width()) / 2;
        auto outer = circle_points(x, y, radius + half, n);
        auto inner = circle_points(x, y, std::max(0.0, radius - half), n);
        ring(g, outer, inner, c);
    } else {
        fan(g, x, y, circle_points(x, y, radius, n), c, c);
    }
    g.draw();
}

void draw_circle_gradient(double x, double y, double radius, Color centre, Color edge) {
    if (!(radius > 0)) return;
    Geometry g;
    // The centre and rim vertices carry different colours, and the rasteriser blends between them
    // across each triangle. Both use the context's alpha.
    fan(g, x, y, circle_points(x, y, radius, circle_segments(radius)), sdl_color(centre, context().alpha),
        sdl_color(edge, context().alpha));
    g.draw();
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    if (outline) {
        draw_line(x1, y1, x2, y2);
        draw_line(x2, y2, x3, y3);
        draw_line(x3, y3, x1, y1);
        return;
    }
    SDL_Color c = current_color();
    Geometry g;
    // C++ does not fix the order in which these add() calls run. That is harmless, because each
    // returns its own vertex's index and the triangle has the same three corners either way.
    g.triangle(g.add(x1, y1, c), g.add(x2, y2, c), g.add(x3, y3, c));
    g.draw();
}

void draw_triangle_strip(std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    Geometry g;
    for (const Vertex& v : vertices) g.add(v.x, v.y, sdl_color(v.color, v.alpha * context().alpha));
    // Each vertex from the third on forms a triangle with the two before it, so 5 vertices give 3
    // triangles.
    for (int i = 0; i + 2 < static_cast<int>(vertices.size()); ++i) g.triangle(i, i + 1, i + 2);
    g.draw();
}

void draw_triangle_strip(std::span<const double> xy_pairs) {
    std::vector<Vertex> v;
    v.reserve(xy_pairs.size() / 2);
    // An odd value at the end has no partner and is ignored: 7 values give 3 vertices. Alpha is 1
    // because the other overload multiplies in the context's alpha.
    for (size_t i = 0; i + 1 < xy_pairs.size(); i += 2) v.push_back(Vertex{xy_pairs[i], xy_pairs[i + 1], context().color, 1});
    draw_triangle_strip(v);
}

// Fills the whole current target, whatever the layer transform, with the alpha given here and not
// the context's.
void draw_clear(Color c, double alpha) {
    SDL_Renderer* r = renderer();
    if (!r) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, red(c), green(c), blue(c), alpha_byte(alpha));
    // The flag is true only for a clear to fully transparent black; black at any visible alpha
    // does not count.
    note_cleared(alpha_byte(alpha) == 0 && (c & 0xFFFFFF) == 0);
    SDL_RenderClear(r);
}

}  // namespace engine
