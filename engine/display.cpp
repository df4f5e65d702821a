#include "engine/display.hpp"

#include <algorithm>

#include "engine/media_internal.hpp"

namespace engine {

using namespace media;

int display_width() {
    SDL_DisplayMode mode;
    if (context().window && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(context().window), &mode) == 0)
        return mode.w;
    return window_width();
}

int display_height() {
    SDL_DisplayMode mode;
    if (context().window && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(context().window), &mode) == 0)
        return mode.h;
    return window_height();
}

int window_width() {
    refresh_size();
    return std::max(1, context().width);
}

int window_height() {
    refresh_size();
    return std::max(1, context().height);
}

namespace {

// A window grows and shrinks about its top-left corner, so one made as large as its display where a
// smaller one stood hangs off the display's right and bottom; and a window manager that leaves the
// placement of a full-screen window to the window shows it that way in full screen too. On each
// axis a window as large as the display or larger goes to the display's edge; a smaller one is only
// pulled back onto the display.
void keep_on_display(SDL_Window* window) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    auto place = [](int at, int size, int start, int extent) {
        return size >= extent ? start : std::clamp(at, start, start + extent - size);
    };
    const int nx = place(x, w, bounds.x, bounds.w), ny = place(y, h, bounds.y, bounds.h);
    if (nx != x || ny != y) SDL_SetWindowPosition(window, nx, ny);
}

}  // namespace

void window_set_size(int width, int height) {
    Context& c = context();
    if (width <= 0 || height <= 0) return;
    c.requested_width = width;
    c.requested_height = height;
    if (!c.window) return;
    if (c.fullscreen) window_set_fullscreen(false);
    SDL_SetWindowSize(c.window, width, height);
    keep_on_display(c.window);
    refresh_size();
}

void window_set_fullscreen(bool fullscreen) {
    Context& c = context();
    c.fullscreen = fullscreen;
    if (!c.window) return;
    if (fullscreen) {
        // Full screen covers the display from its corner whoever places the window.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(c.window), &bounds) == 0) {
            SDL_SetWindowSize(c.window, bounds.w, bounds.h);
            SDL_SetWindowPosition(c.window, bounds.x, bounds.y);
        }
    }
    SDL_SetWindowFullscreen(c.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen) keep_on_display(c.window);
    refresh_size();
}

bool window_fullscreen() { return context().fullscreen; }
int window_requested_width() { return context().requested_width; }
int window_requested_height() { return context().requested_height; }

void window_center() {
    // A full-screen window has one place: the display's corner.
    if (context().window && !context().fullscreen)
        SDL_SetWindowPosition(context().window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

int window_x() {
    int x = 0;
    if (context().window) SDL_GetWindowPosition(context().window, &x, nullptr);
    return x;
}

int window_y() {
    int y = 0;
    if (context().window) SDL_GetWindowPosition(context().window, nullptr, &y);
    return y;
}

int display_aa_mask() {
    // SDL's 2D renderer offers no multisampling of its own; report nothing rather than a level that
    // would silently not apply.
    return 0;
}

bool display_reset(int aa_level, bool vsync) {
    if (aa_level != 0 && ((aa_level != 2 && aa_level != 4 && aa_level != 8) || !(display_aa_mask() & aa_level)))
        return false;
    Context& c = context();
    c.aa_level = aa_level;
    if (c.renderer && !c.headless)
        c.vsync = SDL_RenderSetVSync(c.renderer, vsync ? 1 : 0) == 0 ? vsync : c.vsync;
    else
        c.vsync = false;
    return true;
}

int display_aa_level() { return context().aa_level; }
bool display_vsync() { return context().vsync; }

void set_power_saving(bool enabled) {
    context().power_saving = enabled;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool power_saving() { return context().power_saving; }

double frame_time_us() { return context().frame_time_us; }

void set_gui_size(int width, int height) {
    if (width <= 0 || height <= 0) return;
    context().gui_width = width;
    context().gui_height = height;
}

int gui_width() { return context().gui_width; }
int gui_height() { return context().gui_height; }

}  // namespace engine
