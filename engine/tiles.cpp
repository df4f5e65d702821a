#include "engine/tiles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/media_internal.hpp"
#include "engine/render_target.hpp"
#include "engine/sprites.hpp"

namespace engine {

namespace {

struct Tile {
    int handle = no_tile;
    int sprite = -1;
    SDL_Rect src{};
    double x = 0, y = 0;
    double alpha = 1;
    bool visible = true;
    bool alive = true;
};

// The world is cut into square cells of this many pixels; each layer lists, per cell, the tiles
// that overlap it, with the number of the last change there.
constexpr int cell_px = 64;

struct Cell {
    std::vector<std::uint32_t> tiles;  // indices into the layer's tiles, in the order of adding
    unsigned long revision = 0;
};

// Tiles are kept by depth, each depth in the order of adding, so the world pass walks the depths
// it needs without sorting anything each frame.
struct Layer {
    std::vector<Tile> tiles;
    size_t dead = 0;
    std::unordered_map<long long, Cell> cells;
};

// A piece of the ground composed once: the tiles of a run of layers over one square of the world,
// drawn as the frame would show them, over the frame's black. It is drawn again only when a tile
// in it changes.
struct Composite {
    int target = no_target;
    unsigned long revision = 0;
    long used = 0;  // the frame it was last drawn in
};

using CompositeKey = std::tuple<std::vector<double>, int, int, int>;  // the run's depths, column, row, scale

struct Tiles {
    std::map<double, Layer, std::greater<double>> layers;
    std::unordered_map<int, double> depth_of;  // live handle -> its layer
    int next_handle = 1;
    unsigned long revision = 0;
    std::map<CompositeKey, Composite> composites;
};

Tiles& store() {
    static Tiles t;
    return t;
}

long long cell_key(int cx, int cy) { return (static_cast<long long>(cx) << 32) ^ static_cast<std::uint32_t>(cy); }

// The cells a tile overlaps, as (first column, first row, last column, last row).
std::array<int, 4> cells_of(const Tile& t) {
    return {static_cast<int>(std::floor(t.x / cell_px)), static_cast<int>(std::floor(t.y / cell_px)),
            static_cast<int>(std::ceil((t.x + t.src.w) / cell_px)) - 1,
            static_cast<int>(std::ceil((t.y + t.src.h) / cell_px)) - 1};
}

void list_in_cells(Layer& layer, std::uint32_t index) {
    const auto [c0, r0, c1, r1] = cells_of(layer.tiles[index]);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            Cell& cell = layer.cells[cell_key(c, r)];
            cell.tiles.push_back(index);
            cell.revision = ++store().revision;
        }
}

void touch_cells(Layer& layer, const Tile& t) {
    const auto [c0, r0, c1, r1] = cells_of(t);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (auto it = layer.cells.find(cell_key(c, r)); it != layer.cells.end()) it->second.revision = ++store().revision;
}

void drop_composites() {
    for (auto& [key, c] : store().composites) target_free(c.target);
    store().composites.clear();
}

Tile* find(int handle) {
    auto d = store().depth_of.find(handle);
    if (d == store().depth_of.end()) return nullptr;
    Layer& layer = store().layers[d->second];
    // Handles grow with every add, so each layer's tiles are sorted by handle.
    auto it = std::lower_bound(layer.tiles.begin(), layer.tiles.end(), handle,
                               [](const Tile& t, int h) { return t.handle < h; });
    return it != layer.tiles.end() && it->handle == handle && it->alive ? &*it : nullptr;
}

void compact(double depth, Layer& layer) {
    // Dead tiles are squeezed out once they outnumber the living, keeping deletes cheap.
    if (layer.dead < 64 || layer.dead * 2 < layer.tiles.size()) return;
    std::erase_if(layer.tiles, [](const Tile& t) { return !t.alive; });
    layer.dead = 0;
    if (layer.tiles.empty()) {
        store().layers.erase(depth);
        return;
    }
    layer.cells.clear();
    for (std::uint32_t i = 0; i < layer.tiles.size(); ++i) list_in_cells(layer, i);
}

}  // namespace

int tile_add(int sprite, int left, int top, int width, int height, double x, double y, double depth) {
    if (!sprites().get(sprite) || width <= 0 || height <= 0) return no_tile;
    Tile t;
    t.handle = store().next_handle++;
    t.sprite = sprite;
    t.src = SDL_Rect{left, top, width, height};
    t.x = x;
    t.y = y;
    Layer& layer = store().layers[depth];
    layer.tiles.push_back(t);
    list_in_cells(layer, static_cast<std::uint32_t>(layer.tiles.size() - 1));
    store().depth_of[t.handle] = depth;
    return t.handle;
}

bool tile_exists(int tile) { return find(tile) != nullptr; }

void tile_delete(int tile) {
    Tile* t = find(tile);
    if (!t) return;
    double depth = store().depth_of[tile];
    t->alive = false;
    store().depth_of.erase(tile);
    Layer& layer = store().layers[depth];
    touch_cells(layer, *t);
    ++layer.dead;
    compact(depth, layer);
}

void tile_layer_delete(double depth) {
    auto it = store().layers.find(depth);
    if (it == store().layers.end()) return;
    for (const Tile& t : it->second.tiles)
        if (t.alive) store().depth_of.erase(t.handle);
    store().layers.erase(it);
    // A run without this layer is another run; a composite of the old one must not come back when
    // the layer is filled again.
    drop_composites();
}

int tile_layer_find(double depth, double x, double y) {
    auto it = store().layers.find(depth);
    if (it == store().layers.end()) return no_tile;
    const auto& tiles = it->second.tiles;
    for (auto t = tiles.rbegin(); t != tiles.rend(); ++t)
        if (t->alive && x >= t->x && y >= t->y && x < t->x + t->src.w && y < t->y + t->src.h) return t->handle;
    return no_tile;
}

void tile_delete_all() {
    store().layers.clear();
    store().depth_of.clear();
    drop_composites();
}

int tile_count() { return static_cast<int>(store().depth_of.size()); }

double tile_depth(int tile) {
    auto d = store().depth_of.find(tile);
    return d == store().depth_of.end() ? 0 : d->second;
}

double tile_x(int tile) {
    Tile* t = find(tile);
    return t ? t->x : 0;
}

double tile_y(int tile) {
    Tile* t = find(tile);
    return t ? t->y : 0;
}

void tile_set_visible(int tile, bool visible) {
    if (Tile* t = find(tile); t && t->visible != visible) {
        t->visible = visible;
        touch_cells(store().layers[store().depth_of[tile]], *t);
    }
}

void tile_set_alpha(int tile, double alpha) {
    Tile* t = find(tile);
    if (!t) return;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (t->alpha == alpha) return;
    t->alpha = alpha;
    touch_cells(store().layers[store().depth_of[tile]], *t);
}

std::vector<double> tile_depths() {
    std::vector<double> depths;
    for (const auto& [depth, layer] : store().layers)
        if (layer.tiles.size() > layer.dead) depths.push_back(depth);
    return depths;
}

namespace {

bool overlaps(const Tile& t, double left, double top, double right, double bottom) {
    return !(t.x >= right || t.y >= bottom || t.x + t.src.w <= left || t.y + t.src.h <= top);
}

// Draws tiles of a layer on the current destination as the frame shows them.
struct TileDrawer {
    int sprite = -2;
    SDL_Texture* texture = nullptr;
    void draw(const Tile& t) {
        // Neighbouring tiles mostly share a sheet; look the texture up once per run of them.
        if (t.sprite != sprite) {
            sprite = t.sprite;
            texture = media::sprite_texture(sprite);
        }
        if (texture) media::draw_texture(texture, t.src, t.x, t.y, 0, 0, 1, 1, 0, c_white, t.alpha);
    }
};

// A whole number near v, or 0.
int whole_scale(double v) {
    const double r = std::round(v);
    return r >= 1 && std::abs(v - r) < 1e-9 ? static_cast<int>(r) : 0;
}
bool whole(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// World pixels a composite covers a side: about 256 frame pixels, a multiple of the cells.
int composite_px(int scale) { return scale <= 2 ? 128 : 64; }

// Frames a composite that is not drawn is kept, and how many frame pixels of them are kept at most
// beyond those drawn in this frame.
constexpr long composite_keep_frames = 60;
constexpr double composite_budget_px = 1e6;

void age_composites(long frame) {
    auto& all = store().composites;
    double kept_px = 0;
    for (const auto& [key, c] : all)
        if (c.used != frame) kept_px += double(target_width(c.target)) * target_height(c.target);
    for (auto it = all.begin(); it != all.end();) {
        const Composite& c = it->second;
        const bool old = frame - c.used > composite_keep_frames;
        if (c.used != frame && (old || kept_px > composite_budget_px)) {
            kept_px -= double(target_width(c.target)) * target_height(c.target);
            target_free(c.target);
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

// The tiles of the run's layers over one square, each layer in the order of adding; the newest
// change among them in `revision`.
std::vector<std::pair<const Layer*, std::vector<std::uint32_t>>> tiles_of_square(const std::vector<const Layer*>& run,
                                                                                  int left, int top, int side,
                                                                                  unsigned long& revision) {
    std::vector<std::pair<const Layer*, std::vector<std::uint32_t>>> out;
    revision = 0;
    const int c0 = left / cell_px, r0 = top / cell_px, n = side / cell_px;
    for (const Layer* layer : run) {
        std::vector<std::uint32_t> list;
        for (int r = r0; r < r0 + n; ++r)
            for (int c = c0; c < c0 + n; ++c) {
                auto it = layer->cells.find(cell_key(c, r));
                if (it == layer->cells.end()) continue;
                revision = std::max(revision, it->second.revision);
                list.insert(list.end(), it->second.tiles.begin(), it->second.tiles.end());
            }
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        if (!list.empty()) out.emplace_back(layer, std::move(list));
    }
    return out;
}

// A tile's rectangle on the frame, as draw_texture places it.
SDL_Rect frame_rect(const Tile& t) {
    const media::Transform& tr = media::context().current;
    const double l = std::floor(tr.x(t.x) + 0.5), tp = std::floor(tr.y(t.y) + 0.5);
    const double r = std::floor(tr.x(t.x + t.src.w) + 0.5), b = std::floor(tr.y(t.y + t.src.h) + 0.5);
    return SDL_Rect{static_cast<int>(l), static_cast<int>(tp), static_cast<int>(r - l), static_cast<int>(b - tp)};
}

// A tile that crosses the frame's edge reaches the frame by the renderer's clipping road, which
// rounds partly transparent pixels otherwise than a copy inside the frame does (and so inside a
// composite). Wherever such a tile lies, the ground is laid again from the black, tile by tile as
// without composites, within that rectangle only.
void redraw_frame_border(const std::vector<const Layer*>& run, int k) {
    SDL_Renderer* r = media::renderer();
    const media::Context& ctx = media::context();
    const double right = ctx.view_x + ctx.view_width, bottom = ctx.view_y + ctx.view_height;
    const int c0 = static_cast<int>(std::floor(ctx.view_x / cell_px)), r0 = static_cast<int>(std::floor(ctx.view_y / cell_px));
    const int c1 = static_cast<int>(std::ceil(right / cell_px)) - 1, r1 = static_cast<int>(std::ceil(bottom / cell_px)) - 1;
    std::vector<SDL_Rect> border;
    for (const Layer* layer : run)
        for (int row = r0; row <= r1; ++row)
            for (int col = c0; col <= c1; ++col) {
                // Only cells on the view's edge hold tiles that cross it.
                if (row != r0 && row != r1 && col != c0 && col != c1) continue;
                auto it = layer->cells.find(cell_key(col, row));
                if (it == layer->cells.end()) continue;
                for (std::uint32_t i : it->second.tiles) {
                    const Tile& t = layer->tiles[i];
                    if (!t.alive || !t.visible) continue;
                    const SDL_Rect d = frame_rect(t);
                    if (d.x >= 0 && d.y >= 0 && d.x + d.w <= ctx.width && d.y + d.h <= ctx.height) continue;
                    if (t.alpha >= 1 && !media::sprite_partial_alpha(t.sprite, t.src)) continue;
                    const SDL_Rect frame{0, 0, ctx.width, ctx.height};
                    SDL_Rect inside;
                    if (SDL_IntersectRect(&d, &frame, &inside)) border.push_back(inside);
                }
            }
    if (border.empty()) return;
    std::sort(border.begin(), border.end(),
              [](const SDL_Rect& a, const SDL_Rect& b) { return std::tie(a.x, a.y, a.w, a.h) < std::tie(b.x, b.y, b.w, b.h); });
    border.erase(std::unique(border.begin(), border.end(),
                             [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }),
                 border.end());
    for (const SDL_Rect& rect : border) {
        // Clipping keeps every copy's own road (that depends on the frame's edges alone) and, with
        // the rectangle on the tiles' own grid, every copy's pixels.
        SDL_RenderSetClipRect(r, &rect);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderFillRect(r, &rect);
        const double wl = (rect.x - ctx.current.ox) / k, wt = (rect.y - ctx.current.oy) / k;
        const double wr = wl + double(rect.w) / k, wb = wt + double(rect.h) / k;
        for (const Layer* layer : run) {
            std::vector<std::uint32_t> list;
            for (int row = static_cast<int>(std::floor(wt / cell_px)); row * cell_px < wb; ++row)
                for (int col = static_cast<int>(std::floor(wl / cell_px)); col * cell_px < wr; ++col)
                    if (auto it = layer->cells.find(cell_key(col, row)); it != layer->cells.end())
                        list.insert(list.end(), it->second.tiles.begin(), it->second.tiles.end());
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            TileDrawer drawer;
            for (std::uint32_t i : list) {
                const Tile& t = layer->tiles[i];
                if (t.alive && t.visible && overlaps(t, wl, wt, wr, wb)) drawer.draw(t);
            }
        }
        SDL_RenderSetClipRect(r, nullptr);
    }
}

}  // namespace

namespace media {

bool tile_run_draw_composed(const std::vector<double>& depths) {
    SDL_Renderer* r = renderer();
    Context& ctx = context();
    // Composites hold the frame's own pixels: only on the frame itself, over its black, at a whole
    // scale with the view on whole frame pixels.
    const int k = whole_scale(ctx.current.sx);
    if (!r || !ctx.target_stack.empty() || k == 0 || whole_scale(ctx.current.sy) != k || !whole(ctx.current.ox) ||
        !whole(ctx.current.oy))
        return false;
    std::vector<const Layer*> run;
    for (double d : depths) {
        auto it = store().layers.find(d);
        if (it != store().layers.end()) run.push_back(&it->second);
    }
    const int side = composite_px(k);
    const long frame = ctx.frame;
    const double right = ctx.view_x + ctx.view_width, bottom = ctx.view_y + ctx.view_height;
    const int col0 = static_cast<int>(std::floor(ctx.view_x / side)), row0 = static_cast<int>(std::floor(ctx.view_y / side));
    const int col1 = static_cast<int>(std::ceil(right / side)) - 1, row1 = static_cast<int>(std::ceil(bottom / side)) - 1;
    const BlendMode saved = get_blend_mode();
    set_blend_mode(BlendMode::normal);
    for (int row = row0; row <= row1; ++row) {
        for (int col = col0; col <= col1; ++col) {
            unsigned long revision = 0;
            const auto tiles = tiles_of_square(run, col * side, row * side, side, revision);
            if (tiles.empty()) continue;  // nothing but the frame's black here
            Composite& c = store().composites[CompositeKey{depths, col, row, k}];
            c.used = frame;
            if (!target_exists(c.target) || c.revision != revision) {
                if (!target_exists(c.target)) c.target = target_create(side * k, side * k);
                if (!target_set(c.target)) {
                    // No room for it: the run is drawn tile by tile after all, from the black.
                    store().composites.erase(CompositeKey{depths, col, row, k});
                    draw_clear(c_black);
                    set_blend_mode(saved);
                    return false;
                }
                // Inside, the tiles land where they land on the frame, less the square's corner.
                ctx.current = Transform{double(k), double(k), -double(col * side * k), -double(row * side * k)};
                draw_clear(c_black);
                TileDrawer drawer;
                for (const auto& [layer, list] : tiles)
                    for (std::uint32_t i : list) {
                        const Tile& t = layer->tiles[i];
                        if (t.alive && t.visible) drawer.draw(t);
                    }
                target_reset();
                c.revision = revision;
            }
            SDL_Texture* texture = target_texture(c.target);
            // Opaque through and through: a plain copy, the cheapest the renderer has.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            const SDL_Rect src{0, 0, side * k, side * k};
            const SDL_Rect dst{static_cast<int>(std::lround(col * side * ctx.current.sx + ctx.current.ox)),
                               static_cast<int>(std::lround(row * side * ctx.current.sy + ctx.current.oy)), side * k,
                               side * k};
            SDL_RenderCopy(r, texture, &src, &dst);
        }
    }
    redraw_frame_border(run, k);
    set_blend_mode(saved);
    age_composites(frame);
    return true;
}

}  // namespace media

void tile_layer_draw(double depth, double left, double top, double width, double height) {
    auto it = store().layers.find(depth);
    if (it == store().layers.end() || !media::renderer()) return;
    const double right = left + width, bottom = top + height;
    // Tiles are the ground: whatever blend mode a draw handler left behind does not reach them.
    BlendMode saved = get_blend_mode();
    set_blend_mode(BlendMode::normal);
    TileDrawer drawer;
    for (const Tile& t : it->second.tiles)
        if (t.alive && t.visible && overlaps(t, left, top, right, bottom)) drawer.draw(t);
    set_blend_mode(saved);
}

}  // namespace engine
