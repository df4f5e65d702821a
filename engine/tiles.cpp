#include "engine/tiles.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/media_internal.hpp"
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

// Tiles are kept by depth, each depth in the order of adding, so the world pass walks the depths
// it needs without sorting anything each frame.
struct Layer {
    std::vector<Tile> tiles;
    size_t dead = 0;
};

struct Tiles {
    std::map<double, Layer, std::greater<double>> layers;
    std::unordered_map<int, double> depth_of;  // live handle -> its layer
    int next_handle = 1;
};

Tiles& store() {
    static Tiles t;
    return t;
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
    if (layer.tiles.empty()) store().layers.erase(depth);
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
    store().layers[depth].tiles.push_back(t);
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
    ++layer.dead;
    compact(depth, layer);
}

void tile_layer_delete(double depth) {
    auto it = store().layers.find(depth);
    if (it == store().layers.end()) return;
    for (const Tile& t : it->second.tiles)
        if (t.alive) store().depth_of.erase(t.handle);
    store().layers.erase(it);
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
    if (Tile* t = find(tile)) t->visible = visible;
}

void tile_set_alpha(int tile, double alpha) {
    if (Tile* t = find(tile)) t->alpha = std::clamp(alpha, 0.0, 1.0);
}

std::vector<double> tile_depths() {
    std::vector<double> depths;
    for (const auto& [depth, layer] : store().layers)
        if (layer.tiles.size() > layer.dead) depths.push_back(depth);
    return depths;
}

void tile_layer_draw(double depth, double left, double top, double width, double height) {
    auto it = store().layers.find(depth);
    if (it == store().layers.end() || !media::renderer()) return;
    const double right = left + width, bottom = top + height;
    // Tiles are the ground: whatever blend mode a draw handler left behind does not reach them.
    BlendMode saved = get_blend_mode();
    set_blend_mode(BlendMode::normal);
    int sprite = -2;
    SDL_Texture* texture = nullptr;
    for (const Tile& t : it->second.tiles) {
        if (!t.alive || !t.visible || t.x >= right || t.y >= bottom || t.x + t.src.w <= left ||
            t.y + t.src.h <= top)
            continue;
        // Neighbouring tiles mostly share a sheet; look the texture up once per run of them.
        if (t.sprite != sprite) {
            sprite = t.sprite;
            texture = media::sprite_texture(sprite);
        }
        if (!texture) continue;
        media::draw_texture(texture, t.src, t.x, t.y, 0, 0, 1, 1, 0, c_white, t.alpha);
    }
    set_blend_mode(saved);
}

}  // namespace engine
