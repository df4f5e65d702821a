#include "engine/render_target.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/media_internal.hpp"

namespace engine {
namespace media {

namespace {

struct Target {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // What was drawn into it since it was last cleared to transparent (empty: nothing); outside this
    // box every pixel is transparent.
    SDL_Rect drawn{0, 0, 0, 0};
};

struct Targets {
    std::unordered_map<int, Target> live;
    int next_id = 1;
};

Targets& targets() {
    // Never destroyed: owners may free their targets while the statics end at exit.
    static Targets& t = *new Targets;
    return t;
}

constexpr int max_target_side = 8192;

SDL_Texture* make_texture(int width, int height) {
    SDL_Renderer* r = renderer();
    if (!r || width <= 0 || height <= 0 || width > max_target_side || height > max_target_side) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        log("cannot make a %dx%d render target: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Clear to transparent, whatever the renderer left in fresh memory.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, t);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
    return t;
}

}  // namespace

SDL_Texture* target_texture(int target) {
    auto it = targets().live.find(target);
    return it == targets().live.end() ? nullptr : it->second.texture;
}

namespace {

Target* current_target() {
    const auto& stack = context().target_stack;
    if (stack.empty()) return nullptr;
    auto it = targets().live.find(stack.back().target);
    return it == targets().live.end() ? nullptr : &it->second;
}

}  // namespace

void note_drawn(float x1, float y1, float x2, float y2) {
    Target* t = current_target();
    if (!t) return;
    // A pixel further on every side: rasterisers may touch the pixel a border runs through.
    const int l = std::max(0, static_cast<int>(std::floor(std::min(x1, x2))) - 1);
    const int tp = std::max(0, static_cast<int>(std::floor(std::min(y1, y2))) - 1);
    const int r = std::min(t->width, static_cast<int>(std::ceil(std::max(x1, x2))) + 1);
    const int b = std::min(t->height, static_cast<int>(std::ceil(std::max(y1, y2))) + 1);
    if (r <= l || b <= tp) return;
    if (t->drawn.w <= 0 || t->drawn.h <= 0) {
        t->drawn = SDL_Rect{l, tp, r - l, b - tp};
        return;
    }
    const int dl = std::min(l, t->drawn.x), dt = std::min(tp, t->drawn.y);
    const int dr = std::max(r, t->drawn.x + t->drawn.w), db = std::max(b, t->drawn.y + t->drawn.h);
    t->drawn = SDL_Rect{dl, dt, dr - dl, db - dt};
}

void note_cleared(bool transparent) {
    if (Target* t = current_target()) t->drawn = transparent ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{0, 0, t->width, t->height};
}

void apply_destination() {
    Context& c = context();
    SDL_Renderer* r = renderer();
    // A level whose target was freed or lost falls back to the one below it.
    while (!c.target_stack.empty() && !target_texture(c.target_stack.back().target)) c.target_stack.pop_back();
    if (c.target_stack.empty()) {
        c.current = c.layer;
        if (r) SDL_SetRenderTarget(r, nullptr);
    } else {
        c.current = c.target_stack.back().transform;
        if (r) SDL_SetRenderTarget(r, target_texture(c.target_stack.back().target));
    }
}

void on_targets_lost() {
    for (auto& [id, t] : targets().live)
        if (t.texture) SDL_DestroyTexture(t.texture);
    targets().live.clear();
    context().target_stack.clear();
    apply_destination();
}

}  // namespace media

using namespace media;

int target_create(int width, int height) {
    SDL_Texture* t = make_texture(width, height);
    if (!t) return no_target;
    int id = targets().next_id++;
    targets().live[id] = Target{t, width, height};
    // make_texture switched the renderer's target back and forth; keep the stack's view of it.
    apply_destination();
    return id;
}

bool target_exists(int target) { return target_texture(target) != nullptr; }

void target_free(int target) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return;
    SDL_DestroyTexture(it->second.texture);
    targets().live.erase(it);
    apply_destination();
}

bool target_resize(int target, int width, int height) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return false;
    SDL_Texture* t = make_texture(width, height);
    if (!t) return false;
    SDL_DestroyTexture(it->second.texture);
    it->second = Target{t, width, height};
    apply_destination();
    return true;
}

int target_width(int target) {
    auto it = targets().live.find(target);
    return it == targets().live.end() ? 0 : it->second.width;
}

int target_height(int target) {
    auto it = targets().live.find(target);
    return it == targets().live.end() ? 0 : it->second.height;
}

bool target_set(int target) {
    return target_set_view(target, 0, 0);
}

bool target_set_view(int target, double x, double y) {
    if (!target_exists(target)) return false;
    context().target_stack.push_back({target, Transform{1, 1, -x, -y}});
    apply_destination();
    return true;
}

bool target_reset() {
    if (context().target_stack.empty()) return false;
    context().target_stack.pop_back();
    apply_destination();
    return true;
}

int target_current() {
    const auto& stack = context().target_stack;
    return stack.empty() ? no_target : stack.back().target;
}

void draw_target(int target, double x, double y) {
    draw_target_ext(target, x, y, 1, 1, 0, c_white, context().alpha);
}

namespace {

bool blank(const Target& t) { return t.drawn.w <= 0 || t.drawn.h <= 0; }

// The smallest run of target pixels that covers a whole number of destination pixels at that scale
// (1 at whole scales, 5 at 1.6), so that a copy cut at multiples of it lands on exactly the pixels
// of the whole copy (of a target whose sides are multiples of it); 0 when none is short enough to be
// worth it.
int exact_period(double scale) {
    constexpr int longest = 64;
    for (int k = 1; k <= longest; ++k) {
        const double device = k * std::abs(scale);
        if (std::abs(device - std::round(device)) < 1e-9) return k;
    }
    return 0;
}

// Whether a copy to that rectangle of destination pixels lies wholly inside the destination: the
// renderer takes another road for a copy it must clip, which may round colours otherwise.
bool inside_destination(float left, float top, float right, float bottom) {
    int w = 0, h = 0;
    if (const Target* t = current_target()) {
        w = t->width;
        h = t->height;
    } else {
        w = context().width;
        h = context().height;
    }
    return std::floor(left + 0.5f) >= 0 && std::floor(top + 0.5f) >= 0 && std::floor(right + 0.5f) <= w &&
           std::floor(bottom + 0.5f) <= h;
}

// [from, to) widened outward to multiples of the period, within [0, size).
void align(int& from, int& to, int period, int size) {
    from = from / period * period;
    to = std::min(size, (to + period - 1) / period * period);
}

}  // namespace

void draw_target_ext(int target, double x, double y, double xscale, double yscale, double angle, Color blend,
                     double alpha) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return;
    const Target& t = it->second;
    // Nothing was drawn into it: every pixel is transparent, and a transparent copy changes nothing
    // in any blend mode.
    if (blank(t)) return;
    SDL_Rect src{0, 0, t.width, t.height};
    const Transform& layer = context().current;
    const int px = exact_period(xscale * layer.sx), py = exact_period(yscale * layer.sy);
    if (std::fmod(angle, 360.0) == 0 && xscale > 0 && yscale > 0 && px > 0 && py > 0 && t.width % px == 0 &&
        t.height % py == 0 &&
        inside_destination(layer.x(x), layer.y(y), layer.x(x + t.width * xscale), layer.y(y + t.height * yscale))) {
        // Only the drawn part, cut where the whole copy's pixels begin.
        int l = t.drawn.x, r = t.drawn.x + t.drawn.w, tp = t.drawn.y, b = t.drawn.y + t.drawn.h;
        align(l, r, px, t.width);
        align(tp, b, py, t.height);
        src = SDL_Rect{l, tp, r - l, b - tp};
        draw_texture(t.texture, src, x + l * xscale, y + tp * yscale, 0, 0, xscale, yscale, 0, blend, alpha);
        return;
    }
    draw_texture(t.texture, src, x, y, 0, 0, xscale, yscale, angle, blend, alpha);
}

void draw_target_stretched(int target, double x, double y, double width, double height) {
    auto it = targets().live.find(target);
    if (it == targets().live.end() || blank(it->second)) return;
    SDL_Rect src{0, 0, it->second.width, it->second.height};
    draw_texture_stretched(it->second.texture, src, x, y, width, height, c_white, context().alpha);
}

void draw_target_part(int target, int left, int top, int width, int height, double x, double y) {
    draw_target_part_ext(target, left, top, width, height, x, y, 1, 1, c_white, context().alpha);
}

namespace {

// The frame's pixels where the software renderer composes them, or null.
SDL_Surface* software_frame() {
    Context& c = context();
    SDL_Renderer* r = renderer();
    SDL_RendererInfo info{};
    if (!r || !c.target_stack.empty() || SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
        SDL_RenderIsClipEnabled(r))
        return nullptr;
    SDL_Surface* frame = c.offscreen ? c.offscreen : (c.window ? SDL_GetWindowSurface(c.window) : nullptr);
    if (!frame || (frame->format->format != SDL_PIXELFORMAT_ARGB8888 && frame->format->format != SDL_PIXELFORMAT_RGB888))
        return nullptr;
    return frame;
}

// A stretched multiplying copy of a target onto the software renderer's frame, done here: the
// renderer's own road blends each pixel through a general routine, several times slower than this
// loop, which computes the same pixels (the renderer's nearest samples, the renderer's arithmetic).
// False when it does not apply.
bool multiply_onto_frame(const Target& t, const SDL_Rect& src, const SDL_FRect& dst_f) {
    SDL_Surface* frame = software_frame();
    SDL_Renderer* r = renderer();
    if (!frame || src.w <= 0 || src.h <= 0) return false;
    const SDL_Rect dst{static_cast<int>(dst_f.x), static_cast<int>(dst_f.y), static_cast<int>(dst_f.w),
                       static_cast<int>(dst_f.h)};
    if (dst.w <= 0 || dst.h <= 0) return true;
    std::vector<Uint32> texels(static_cast<std::size_t>(src.w) * src.h);
    SDL_RenderFlush(r);
    SDL_SetRenderTarget(r, t.texture);
    const bool read = SDL_RenderReadPixels(r, &src, SDL_PIXELFORMAT_ARGB8888, texels.data(), src.w * 4) == 0;
    apply_destination();
    if (!read) return false;
    SDL_RenderFlush(r);
    if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) != 0) return false;
    const Uint32 inc_x = (static_cast<Uint32>(src.w) << 16) / static_cast<Uint32>(dst.w);
    const Uint32 inc_y = (static_cast<Uint32>(src.h) << 16) / static_cast<Uint32>(dst.h);
    const int x0 = std::max(0, dst.x), x1 = std::min(frame->w, dst.x + dst.w);
    const int y0 = std::max(0, dst.y), y1 = std::min(frame->h, dst.y + dst.h);
    for (int y = y0; y < y1; ++y) {
        const Uint32 sy = (inc_y / 2 + static_cast<Uint32>(y - dst.y) * inc_y) >> 16;
        const Uint32* from = texels.data() + static_cast<std::size_t>(std::min<Uint32>(sy, src.h - 1)) * src.w;
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + static_cast<std::size_t>(y) * frame->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 sx = (inc_x / 2 + static_cast<Uint32>(x - dst.x) * inc_x) >> 16;
            const Uint32 m = from[std::min<Uint32>(sx, src.w - 1)];
            const Uint32 d = row[x];
            const Uint32 ma = m >> 24, keep = 255 - ma;
            auto mul = [&](int shift) {
                const Uint32 sc = (m >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return std::min<Uint32>(255, (sc * dc + dc * keep) / 255) << shift;
            };
            row[x] = mul(24) | mul(16) | mul(8) | mul(0);
        }
    }
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    return true;
}

}  // namespace

void draw_target_part_ext(int target, int left, int top, int width, int height, double x, double y, double xscale,
                          double yscale, Color blend, double alpha) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return;
    const SDL_Rect& drawn = it->second.drawn;
    // A part that holds nothing drawn is wholly transparent.
    if (blank(it->second) || left >= drawn.x + drawn.w || top >= drawn.y + drawn.h || left + width <= drawn.x ||
        top + height <= drawn.y)
        return;
    const SDL_Rect whole{0, 0, it->second.width, it->second.height};
    if (context().blend == BlendMode::multiply && (blend & 0xFFFFFF) == 0xFFFFFF && alpha >= 1 && xscale > 0 &&
        yscale > 0) {
        // Where draw_texture_part puts it.
        const int l = std::max(0, left), t = std::max(0, top);
        const int r = std::min(whole.w, left + width), b = std::min(whole.h, top + height);
        if (r <= l || b <= t) return;
        const Transform& tr = context().current;
        const double px = x + (l - left) * xscale, py = y + (t - top) * yscale;
        const float dl = std::floor(tr.x(px) + 0.5f), dt = std::floor(tr.y(py) + 0.5f);
        const float dr = std::floor(static_cast<float>(tr.x(px) + (r - l) * xscale * tr.sx) + 0.5f);
        const float db = std::floor(static_cast<float>(tr.y(py) + (b - t) * yscale * tr.sy) + 0.5f);
        if (multiply_onto_frame(it->second, SDL_Rect{l, t, r - l, b - t}, SDL_FRect{dl, dt, dr - dl, db - dt})) return;
    }
    draw_texture_part(it->second.texture, whole, left, top, width, height, x, y, xscale, yscale, blend, alpha);
}

Pixels target_read_pixels(int target, int x, int y, int width, int height) {
    auto it = targets().live.find(target);
    SDL_Renderer* r = renderer();
    if (it == targets().live.end() || !r) return {};
    if (width <= 0 || height <= 0) {
        x = 0;
        y = 0;
        width = it->second.width;
        height = it->second.height;
    }
    int l = std::max(0, x), t = std::max(0, y);
    int rr = std::min(it->second.width, x + width), b = std::min(it->second.height, y + height);
    if (rr <= l || b <= t) return {};
    Pixels p(rr - l, b - t);
    SDL_Rect rect{l, t, rr - l, b - t};
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, it->second.texture);
    int ok = SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.width * 4);
    SDL_SetRenderTarget(r, previous);
    if (ok != 0) return {};
    return p;
}

void lose_render_targets() { on_targets_lost(); }

}  // namespace engine
