/*
 * Starts and stops the media layer and turns SDL's window and device events into flags and dropped
 * caches. The renderer, window, off-screen surface and frame size live in one shared Context,
 * which platform_init resets and fills and platform_shutdown empties. Init picks the video driver,
 * then makes a window or a surface with a renderer, and only then starts audio, folders, log and
 * manifest. Shutdown first releases what depends on the renderer, then the renderer itself. The
 * started flag turns true only once a renderer exists.
 */
#include "engine/platform.hpp"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/audio.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/media_internal.hpp"
#include "engine/sprites.hpp"

namespace engine {
namespace media {

namespace {
bool started = false;
}  // namespace

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
Context& context() {
    static Context c;
    return c;
}

SDL_Renderer* renderer() { return context().renderer; }

// On a high-DPI display the output can have more pixels than the window was asked for: 1280x720 at
// scale 2 gives 2560x1440. A failed or empty reading keeps the previous size, and headless frames
// keep the requested one.
void refresh_size() {
    Context& c = context();
    if (c.headless || !c.renderer) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(c.renderer, &w, &h) == 0 && w > 0 && h > 0) {
        c.width = w;
        c.height = h;
    }
}

namespace {
bool platform_quit = false;
}  // namespace

void handle_platform_event(const SDL_Event& e) {
    // Input sees each event first, and one it takes goes no further.
    if (input_handle_sdl(e)) return;
    switch (e.type) {
        case SDL_QUIT: platform_quit = true; break;
        // Here only the contents of render targets are lost; a device reset below invalidates
        // every texture.
        case SDL_RENDER_TARGETS_RESET:
            on_targets_lost();
            drop_particle_textures();  // the pictures turned in advance are targets too
            break;
        case SDL_RENDER_DEVICE_RESET: on_device_lost(); break;
        default: break;
    }
}

// Stays true once set, until the next platform_init clears it.
bool quit_requested_by_platform() { return platform_quit; }

void on_device_lost() {
    on_targets_lost();
    drop_sprite_textures();
    drop_text_cache();
    drop_particle_textures();
}

}  // namespace media

using namespace media;

std::string platform_init(const PlatformOptions& options) {
    if (started) platform_shutdown();
    Context& c = context();
    // Also drops settings of an earlier run, such as a fixed frame time.
    c = Context{};
    c.headless = options.headless;
    platform_quit = false;
    if (!options.asset_dir.empty()) set_asset_dir(options.asset_dir);
    if (options.headless) {
        // A headless run must never open a window or a sound device, whatever the environment says.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The final 1 overwrites a value already in the environment. Both variables are set before
        // SDL_Init because SDL reads them when choosing drivers.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return SDL_GetError();
    if (!options.headless && !std::getenv("SDL_VIDEODRIVER")) {
        // Without a display SDL falls back to drivers that draw nowhere; a game nobody can see is no
        // use, so say so instead.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            SDL_Quit();
            return "no display was found (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        }
    }
    // A zero or negative size becomes 1.
    int width = std::max(1, options.width), height = std::max(1, options.height);
    if (options.headless) {
        c.offscreen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (c.offscreen) c.renderer = SDL_CreateSoftwareRenderer(c.offscreen);
        c.fixed_frame_time_us = 1e6 / 30;
    } else {
        c.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!c.window) {
            // Copied before SDL_Quit, since the text belongs to SDL.
            std::string error = SDL_GetError();
            SDL_Quit();
            return error;
        }
        c.renderer = SDL_CreateRenderer(c.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // Without an accelerated renderer the window still works through the software one.
        if (!c.renderer) c.renderer = SDL_CreateRenderer(c.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!c.renderer) {
        std::string error = std::string("cannot make a renderer: ") + SDL_GetError();
        platform_shutdown();
        return error;
    }
    started = true;
    c.width = width;
    c.height = height;
    refresh_size();
    IMG_Init(IMG_INIT_PNG);
    c.layer = Transform{};
    c.current = c.layer;
    audio_start(!options.headless && options.audio);
    if (!options.data_dir.empty()) {
        set_data_dir(options.data_dir);
    } else if (!options.headless) {
        // A null path leaves the data folder unset by this call; otherwise the string is SDL's
        // allocation and goes back through SDL_free.
        if (char* pref = SDL_GetPrefPath("Quorlan", "Quorlan")) {
            set_data_dir(pref);
            SDL_free(pref);
        }
    }
    if (!data_dir().empty()) debug_log_open(data_dir());
    if (!asset_dir().empty()) {
        // A bad manifest is logged and start-up still succeeds. The log is opened first so that
        // the message can reach it.
        std::string error = sprites().load_manifest(asset_dir());
        if (!error.empty()) log("asset manifest: %s", error.c_str());
    }
    return "";
}

void platform_shutdown() {
    Context& c = context();
    audio_stop();
    shutdown_text();
    drop_particle_textures();
    on_targets_lost();
    shutdown_textures();
    // The renderer goes before the surface or window it draws to, and after the textures, which
    // SDL destroys along with their renderer.
    if (c.renderer) SDL_DestroyRenderer(c.renderer);
    if (c.offscreen) SDL_FreeSurface(c.offscreen);
    if (c.window) SDL_DestroyWindow(c.window);
    c.renderer = nullptr;
    c.offscreen = nullptr;
    c.window = nullptr;
    if (started) {
        IMG_Quit();
        SDL_Quit();
    }
    started = false;
}

bool platform_ready() { return started; }
bool platform_headless() { return context().headless; }

void platform_set_fixed_frame_time(double microseconds) {
    // Negative and NaN times both become 0.
    context().fixed_frame_time_us = microseconds > 0 ? microseconds : 0;
}

}  // namespace engine
