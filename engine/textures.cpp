#include "engine/textures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/files.hpp"
#include "engine/media_internal.hpp"
#include "engine/render_target.hpp"
#include "engine/sprites.hpp"

namespace engine {

void Pixels::set(int x, int y, int r, int g, int b, int a) {
    if (!inside(x, y)) return;
    std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
    p[1] = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
    p[2] = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
    p[3] = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
}

void Pixels::fill(int r, int g, int b, int a) { fill_rect(0, 0, width, height, r, g, b, a); }

void Pixels::fill_rect(int x, int y, int w, int h, int r, int g, int b, int a) {
    for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) set(xx, yy, r, g, b, a);
}

namespace media {

SDL_Surface* surface_from_rgba(const std::uint8_t* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    return s;
}

SDL_Texture* texture_from_surface(SDL_Surface* surface) {
    SDL_Renderer* r = renderer();
    if (!r || !surface) return nullptr;
    // In the frame's own format the software renderer copies without converting every pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) mark_opaque(t, opaque);
    return t;
}

SDL_Texture* texture_from_rgba(const std::uint8_t* rgba, int width, int height) {
    SDL_Surface* s = surface_from_rgba(rgba, width, height);
    SDL_Texture* t = texture_from_surface(s);
    if (s) SDL_FreeSurface(s);
    return t;
}

namespace {

Pixels pixels_from_surface(SDL_Surface* source) {
    Pixels p;
    if (!source) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return p;
    p = Pixels(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&p.rgba[static_cast<size_t>(y) * s->w * 4],
                    static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return p;
}

struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* source = nullptr;  // kept for run-time sprites: they have no file to reload from
    bool failed = false;            // a missing file is not retried every frame
};

std::unordered_map<int, Picture>& pictures() {
    static std::unordered_map<int, Picture> store;
    return store;
}

std::string sprite_path(const SpriteInfo& info) { return path_join(asset_dir(), info.file); }

}  // namespace

SDL_Texture* sprite_texture(int sprite) {
    auto& store = pictures();
    Picture& p = store[sprite];
    if (p.texture || p.failed) return p.texture;
    SDL_Renderer* r = renderer();
    const SpriteInfo* info = sprites().get(sprite);
    if (!r || !info) {
        store.erase(sprite);
        return nullptr;
    }
    if (p.source) {
        p.texture = texture_from_surface(p.source);
    } else if (!info->file.empty()) {
        std::string path = sprite_path(*info);
        SDL_Surface* s = IMG_Load(path.c_str());
        if (s) {
            p.texture = texture_from_surface(s);
            SDL_FreeSurface(s);
        } else {
            log("cannot load sprite %s from %s: %s", info->name.c_str(), path.c_str(), IMG_GetError());
        }
    }
    if (p.texture)
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
    else
        p.failed = true;
    return p.texture;
}

void drop_sprite_textures() {
    for (auto& [id, p] : pictures()) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
        p.failed = false;
    }
}

void shutdown_textures() {
    drop_sprite_textures();
    for (auto& [id, p] : pictures())
        if (p.source) SDL_FreeSurface(p.source);
    pictures().clear();
}

}  // namespace media

using namespace media;

namespace {

int adopt_surface(const std::string& name, SDL_Surface* surface, int frames, int xorigin, int yorigin) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        return -1;
    }
    frames = std::clamp(frames, 1, surface->w);
    SpriteInfo info;
    info.name = name;
    info.frames = frames;
    info.width = surface->w / frames;
    info.height = surface->h;
    info.xorigin = xorigin;
    info.yorigin = yorigin;
    info.bbox_left = 0;
    info.bbox_top = 0;
    info.bbox_right = info.width - 1;
    info.bbox_bottom = info.height - 1;
    int id = sprites().add_runtime(std::move(info));
    Picture& p = pictures()[id];
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.source) SDL_FreeSurface(p.source);
    p = Picture{};
    p.source = surface;
    return id;
}

}  // namespace

int sprite_create_from_pixels(const std::string& name, const Pixels& pixels, int frames, int xorigin, int yorigin) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
        return -1;
    return adopt_surface(name, surface_from_rgba(pixels.rgba.data(), pixels.width, pixels.height), frames, xorigin,
                         yorigin);
}

int sprite_add(const std::string& path, int frames, bool remove_background, int xorigin, int yorigin) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("cannot load image %s: %s", path.c_str(), IMG_GetError());
        return -1;
    }
    Pixels p = pixels_from_surface(loaded);
    SDL_FreeSurface(loaded);
    if (p.width <= 0) return -1;
    if (remove_background) {
        int br = p.red(0, p.height - 1), bg = p.green(0, p.height - 1), bb = p.blue(0, p.height - 1);
        for (size_t i = 0; i < p.rgba.size(); i += 4)
            if (p.rgba[i] == br && p.rgba[i + 1] == bg && p.rgba[i + 2] == bb) p.rgba[i + 3] = 0;
    }
    std::string name = path.substr(path.find_last_of('/') + 1);
    return sprite_create_from_pixels(name, p, frames, xorigin, yorigin);
}

int sprite_create_from_target(int target, int x, int y, int width, int height, int xorigin, int yorigin) {
    Pixels p = target_read_pixels(target, x, y, width, height);
    if (p.width <= 0) return -1;
    return sprite_create_from_pixels("target_copy", p, 1, xorigin, yorigin);
}

void sprite_delete(int sprite) {
    if (sprite < 100000 || !sprites().get(sprite)) return;
    auto it = pictures().find(sprite);
    if (it != pictures().end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        if (it->second.source) SDL_FreeSurface(it->second.source);
        pictures().erase(it);
    }
    sprites().remove(sprite);
}

void textures_flush() { drop_sprite_textures(); }

Pixels sprite_read_pixels(int sprite) {
    const SpriteInfo* info = sprites().get(sprite);
    if (!info) return {};
    auto it = pictures().find(sprite);
    if (it != pictures().end() && it->second.source) return pixels_from_surface(it->second.source);
    if (info->file.empty()) return {};
    return image_read_pixels(sprite_path(*info));
}

Pixels image_read_pixels(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    Pixels p = pixels_from_surface(s);
    if (s) SDL_FreeSurface(s);
    return p;
}

}  // namespace engine
