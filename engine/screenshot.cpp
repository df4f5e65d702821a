#include "engine/screenshot.hpp"

#include <SDL_image.h>

#include <vector>

#include "engine/media_internal.hpp"

namespace engine {

namespace {

std::vector<std::string>& pending() {
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

Pixels screen_read_pixels() {
    SDL_Renderer* r = media::renderer();
    if (!r) return {};
    media::refresh_size();
    const media::Context& c = media::context();
    Pixels p(c.width, c.height);
    // Read the frame itself, whatever target a draw handler has set.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, nullptr);
    int ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.width * 4);
    SDL_SetRenderTarget(r, previous);
    if (ok != 0) return {};
    return p;
}

std::string save_screenshot(const std::string& path) {
    Pixels p = screen_read_pixels();
    if (p.width <= 0) return "no frame to save";
    // The frame is opaque; what a draw left in its alpha channel must not make the PNG see-through.
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    SDL_Surface* s = media::surface_from_rgba(p.rgba.data(), p.width, p.height);
    if (!s) return SDL_GetError();
    int ok = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (ok != 0) return std::string("cannot write ") + path + ": " + IMG_GetError();
    return "";
}

void request_screenshot(const std::string& path) { pending().push_back(path); }

namespace media {

void take_requested_screenshots() {
    for (const std::string& path : pending()) {
        std::string error = save_screenshot(path);
        if (!error.empty()) log("screenshot: %s", error.c_str());
    }
    pending().clear();
}

}  // namespace media

}  // namespace engine
