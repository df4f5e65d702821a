/*
 * Moves canvases to and from PNG files through SDL_image. Writing wraps the canvas's own pixels in
 * a surface, while reading converts whatever format was loaded to RGBA32 and copies it out.
 */
#include "tools/artgen/png.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace artgen {

static_assert(sizeof(Color) == 4, "Canvas rows are handed to SDL as packed RGBA bytes");

std::string write_png(const std::string& path, const Canvas& image) {
    // With the error-code overload a folder that cannot be created is reported in the returned
    // text instead of thrown.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) return "cannot create " + parent.string() + ": " + ec.message();
    if (image.width() <= 0 || image.height() <= 0) return "empty image for " + path;
    // Canvas pixels are r, g, b, a bytes in memory order, which is SDL's RGBA32 on every byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("cannot wrap pixels: ") + SDL_GetError();
    const int rc = IMG_SavePNG(surface, path.c_str());
    // Frees only the surface: SDL does not own pixels passed to the "From" constructor, so the
    // canvas keeps its memory.
    SDL_FreeSurface(surface);
    if (rc != 0) return "cannot write " + path + ": " + IMG_GetError();
    return "";
}

Canvas read_png(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return Canvas();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return Canvas();
    Canvas out(s->w, s->h);
    // SDL may pad its rows, so the pitch can exceed width times 4; copying row by row leaves the
    // padding out.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.pixels().data() + static_cast<std::size_t>(y) * s->w, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace artgen
