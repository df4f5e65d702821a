/*
 * Turns image files, pixel buffers and render target copies into sprites, and makes their textures
 * when they are first asked for. A sprite created at run time keeps its surface as the source,
 * while one with a file is loaded from the asset directory; both can therefore be rebuilt after
 * their textures are dropped. While a texture is made, its alpha values are scanned, and the
 * result is stored as a tag on the texture and as a map of blocks that contain partial alpha.
 * Creation functions return a sprite id, or -1 on failure.
 */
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

// Points outside the picture are ignored, and channel values are clamped: 300 is stored as 255.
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
    // The ranges are cut to the picture first, so a rectangle reaching far outside costs no extra
    // steps.
    for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) set(xx, yy, r, g, b, a);
}

namespace media {

// Copies row by row because a surface's pitch may be larger than width * 4. The buffer must hold
// width * height * 4 bytes, and the caller frees the surface.
SDL_Surface* surface_from_rgba(const std::uint8_t* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    return s;
}

namespace {
// The texture's user data points at one of these.
char opaque_tag, partial_tag;
}  // namespace

// Only the address of the tag matters, not its content. Null stands for clear_or_opaque, so a
// texture that was never marked counts as neither opaque nor partial.
void mark_alphas(SDL_Texture* t, Alphas alphas) {
    SDL_SetTextureUserData(t, alphas == Alphas::opaque    ? &opaque_tag
                              : alphas == Alphas::partial ? &partial_tag
                                                          : nullptr);
}
bool is_opaque(SDL_Texture* t) { return SDL_GetTextureUserData(t) == &opaque_tag; }
bool has_partial_alpha(SDL_Texture* t) { return SDL_GetTextureUserData(t) == &partial_tag; }

// Leaves the given surface to the caller and works on a converted copy. Pass blocks to learn where
// the partial alpha lies; without it, only the texture's tag is set.
SDL_Texture* texture_from_surface(SDL_Surface* surface, PartialAlphaBlocks* blocks) {
    SDL_Renderer* r = renderer();
    if (!r || !surface) return nullptr;
    // In the frame's own format the software renderer copies without converting every pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    bool opaque = true, partial = false;
    if (blocks) {
        // Rounds up so that a partly filled block at the edge counts: with a side of 16, a width
        // of 33 would give 3 columns.
        blocks->columns = (s->w + PartialAlphaBlocks::side - 1) / PartialAlphaBlocks::side;
        blocks->marked.assign(static_cast<std::size_t>(blocks->columns) *
                                  ((s->h + PartialAlphaBlocks::side - 1) / PartialAlphaBlocks::side),
                              0);
    }
    // Without a block map, one partial pixel settles the answer and the scan stops. With a map
    // every pixel has to be visited.
    for (int y = 0; y < s->h && (blocks || !partial); ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // In ARGB8888 the alpha is the top byte of the 32-bit value.
            const Uint32 a = row[x] >> 24;
            opaque = opaque && a == 0xFF;
            if (a != 0 && a != 0xFF) {
                partial = true;
                if (!blocks) break;
                blocks->marked[static_cast<std::size_t>(y / PartialAlphaBlocks::side * blocks->columns +
                                                        x / PartialAlphaBlocks::side)] = 1;
            }
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) mark_alphas(t, partial ? Alphas::partial : opaque ? Alphas::opaque : Alphas::clear_or_opaque);
    return t;
}

SDL_Texture* texture_from_rgba(const std::uint8_t* rgba, int width, int height) {
    SDL_Surface* s = surface_from_rgba(rgba, width, height);
    SDL_Texture* t = texture_from_surface(s);
    if (s) SDL_FreeSurface(s);
    return t;
}

namespace {

// The source stays with the caller. A null source or a failed conversion gives an empty Pixels,
// which callers recognise by its width of 0.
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
    // Also set when the texture itself could not be created; drop_sprite_textures clears it, which
    // allows another try.
    bool failed = false;            // a missing file is not retried every frame
    PartialAlphaBlocks partial;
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
    // A kept surface takes precedence over a file name.
    if (p.source) {
        p.texture = texture_from_surface(p.source, &p.partial);
    } else if (!info->file.empty()) {
        std::string path = sprite_path(*info);
        SDL_Surface* s = IMG_Load(path.c_str());
        if (s) {
            p.texture = texture_from_surface(s, &p.partial);
            SDL_FreeSurface(s);
        } else {
            log("cannot load sprite %s from %s: %s", info->name.c_str(), path.c_str(), IMG_GetError());
        }
    }
    // A sprite with neither surface nor file also ends up as failed here, and later calls return
    // null without repeating the work.
    if (p.texture)
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
    else
        p.failed = true;
    return p.texture;
}

// Tells whether drawing this part of the sprite's texture may touch partly transparent pixels. It
// works by blocks, so a marked block that the rectangle merely overlaps gives true even if the
// pixel lies outside the rectangle.
bool sprite_partial_alpha(int sprite, const SDL_Rect& rect) {
    SDL_Texture* texture = sprite_texture(sprite);
    if (!texture || !has_partial_alpha(texture)) return false;
    const PartialAlphaBlocks& b = pictures()[sprite].partial;
    // Without a block map the position is unknown, so the tag alone decides.
    if (b.columns <= 0) return true;
    const int rows = static_cast<int>(b.marked.size()) / b.columns, side = PartialAlphaBlocks::side;
    const int c0 = std::max(0, rect.x / side), r0 = std::max(0, rect.y / side);
    // The - 1 makes this the block of the last pixel covered. With a side of 16, x 16 and width 16
    // end at pixel 31, so only column 1 is checked.
    const int c1 = std::min(b.columns - 1, (rect.x + rect.w - 1) / side);
    const int r1 = std::min(rows - 1, (rect.y + rect.h - 1) / side);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (b.marked[static_cast<std::size_t>(r * b.columns + c)]) return true;
    return false;
}

// Entries and their kept surfaces stay, so sprite_texture can build the textures again on the next
// use.
void drop_sprite_textures() {
    for (auto& [id, p] : pictures()) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
        p.failed = false;
    }
}

void shutdown_textures() {
    // Textures go first, while the renderer that owns them still exists; the kept surfaces are
    // freed after them.
    drop_sprite_textures();
    for (auto& [id, p] : pictures())
        if (p.source) SDL_FreeSurface(p.source);
    pictures().clear();
}

}  // namespace media

using namespace media;

namespace {

// Takes ownership of the surface in every case: it is freed on failure and otherwise kept as the
// sprite's source. Callers must not free it.
int adopt_surface(const std::string& name, SDL_Surface* surface, int frames, int xorigin, int yorigin) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        return -1;
    }
    // At most one frame per pixel column, so a frame is at least 1 wide. A strip 100 wide with 3
    // frames gives frames of 33, and the last column belongs to none.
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
    // The bounding box is inclusive, hence the - 1.
    info.bbox_right = info.width - 1;
    info.bbox_bottom = info.height - 1;
    int id = sprites().add_runtime(std::move(info));
    Picture& p = pictures()[id];
    // If the id already has a picture, its texture and surface are released before the entry is
    // overwritten.
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.source) SDL_FreeSurface(p.source);
    p = Picture{};
    p.source = surface;
    return id;
}

}  // namespace

// The buffer size is checked against the dimensions first, because the copy reads width * height *
// 4 bytes without a check of its own. The pixels are copied, so the caller's buffer may go
// afterwards.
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
        // The bottom left pixel gives the background colour. Pixels that match it exactly in red,
        // green and blue become transparent, wherever they are; near matches stay.
        int br = p.red(0, p.height - 1), bg = p.green(0, p.height - 1), bb = p.blue(0, p.height - 1);
        for (size_t i = 0; i < p.rgba.size(); i += 4)
            if (p.rgba[i] == br && p.rgba[i + 1] == bg && p.rgba[i + 2] == bb) p.rgba[i + 3] = 0;
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. "gfx/hero.png" gives "hero.png".
    std::string name = path.substr(path.find_last_of('/') + 1);
    return sprite_create_from_pixels(name, p, frames, xorigin, yorigin);
}

int sprite_add_part(const std::string& path, int x, int y, int width, int height, bool remove_background,
                    int xorigin, int yorigin) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("cannot load image %s: %s", path.c_str(), IMG_GetError());
        return -1;
    }
    SDL_Surface* s = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is checked, so a failed conversion leaves nothing behind.
        SDL_FreeSurface(loaded);
        if (!s) return -1;
    }
    // Cuts the part to the image: x -4 with width 20 leaves columns 0 to 15, a sprite 16 wide. A
    // part wholly outside gives -1.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, s->w), bottom = std::min(y + height, s->h);
    if (right <= left || bottom <= top) {
        SDL_FreeSurface(s);
        return -1;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
    // Taken from the bottom left of the whole image and not of the part, so all parts cut from one
    // sheet lose the same colour.
    const std::uint8_t* background = bytes + static_cast<size_t>(s->h - 1) * s->pitch;
    Pixels p(right - left, bottom - top);
    for (int row = 0; row < p.height; ++row) {
        std::uint8_t* out = &p.rgba[static_cast<size_t>(row) * p.width * 4];
        std::memcpy(out, bytes + static_cast<size_t>(top + row) * s->pitch + static_cast<size_t>(left) * 4,
                    static_cast<size_t>(p.width) * 4);
        if (!remove_background) continue;
        for (int i = 0; i < p.width * 4; i += 4)
            if (out[i] == background[0] && out[i + 1] == background[1] && out[i + 2] == background[2]) out[i + 3] = 0;
    }
    SDL_FreeSurface(s);
    std::string name = path.substr(path.find_last_of('/') + 1);
    return sprite_create_from_pixels(name, p, 1, xorigin, yorigin);
}

int sprite_create_from_target(int target, int x, int y, int width, int height, int xorigin, int yorigin) {
    Pixels p = target_read_pixels(target, x, y, width, height);
    if (p.width <= 0) return -1;
    return sprite_create_from_pixels("target_copy", p, 1, xorigin, yorigin);
}

// Ids below 100000 and unknown ids are left alone. The texture and surface have to be released
// before the entry is erased, since Picture has no destructor to do it.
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
    // The kept surface is preferred; otherwise the file is read again from disk on each call.
    if (it != pictures().end() && it->second.source) return pixels_from_surface(it->second.source);
    if (info->file.empty()) return {};
    return image_read_pixels(sprite_path(*info));
}

Pixels image_read_pixels(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    // A failed load passes null on, which comes back as an empty Pixels.
    Pixels p = pixels_from_surface(s);
    if (s) SDL_FreeSurface(s);
    return p;
}

}  // namespace engine
