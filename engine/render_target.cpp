#include "engine/render_target.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/media_internal.hpp"

namespace engine {
namespace media {

namespace {

struct Target {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

struct Targets {
    std::unordered_map<int, Target> live;
    int next_id = 1;
};

Targets& targets() {
    static Targets t;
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

void draw_target_ext(int target, double x, double y, double xscale, double yscale, double angle, Color blend,
                     double alpha) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return;
    SDL_Rect src{0, 0, it->second.width, it->second.height};
    draw_texture(it->second.texture, src, x, y, 0, 0, xscale, yscale, angle, blend, alpha);
}

void draw_target_stretched(int target, double x, double y, double width, double height) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return;
    SDL_Rect src{0, 0, it->second.width, it->second.height};
    draw_texture_stretched(it->second.texture, src, x, y, width, height, c_white, context().alpha);
}

void draw_target_part(int target, int left, int top, int width, int height, double x, double y) {
    draw_target_part_ext(target, left, top, width, height, x, y, 1, 1, c_white, context().alpha);
}

void draw_target_part_ext(int target, int left, int top, int width, int height, double x, double y, double xscale,
                          double yscale, Color blend, double alpha) {
    auto it = targets().live.find(target);
    if (it == targets().live.end()) return;
    const SDL_Rect whole{0, 0, it->second.width, it->second.height};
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
