#pragma once

// The media layer's shared state over SDL. Only engine/*.cpp include this; game code sees the
// SDL-free headers beside it.

#include <SDL.h>

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw.hpp"

namespace engine::media {

// Maps layer coordinates (world, interface or render-target pixels) to device pixels.
struct Transform {
    double sx = 1, sy = 1, ox = 0, oy = 0;
    float x(double lx) const { return static_cast<float>(lx * sx + ox); }
    float y(double ly) const { return static_cast<float>(ly * sy + oy); }
};

struct Context {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* offscreen = nullptr;  // headless: the frame is composed here
    bool headless = false;
    int width = 0, height = 0;  // device pixels of the frame
    long frame = 0;  // frames composed, for cache ageing

    // The view the world was last drawn through (world pixels), for touches in the world.
    double view_x = 0, view_y = 0, view_width = 800, view_height = 480;

    // Where drawing goes now: the layer transform and the render-target stack, each level with the
    // transform drawing into it takes (1:1, or moved so that a world rectangle lands at its corner).
    struct TargetLevel {
        int target;
        Transform transform;
    };
    Transform layer;
    std::vector<TargetLevel> target_stack;
    Transform current;  // the layer's, or 1:1 inside a target

    // Display state.
    bool fullscreen = false;
    int requested_width = 0, requested_height = 0;  // the last window size asked for
    bool vsync = false;
    int aa_level = 0;
    bool power_saving = true;
    double frame_time_us = 1e6 / 30;
    double fixed_frame_time_us = 0;  // 0: measured
    double clock_us = 0;             // sum of frame times: the clock of sound fades
    int gui_width = 800, gui_height = 480;

    Color color = 0xFFFFFF;
    double alpha = 1;
    BlendMode blend = BlendMode::normal;
};

Context& context();
SDL_Renderer* renderer();  // null before the platform starts

// The media layer's warnings (an image, a device or a render target that failed): log_warning.
void log(const char* format, ...);

SDL_BlendMode sdl_blend(BlendMode mode);
inline Uint8 red(Color c) { return static_cast<Uint8>(c & 0xFF); }
inline Uint8 green(Color c) { return static_cast<Uint8>((c >> 8) & 0xFF); }
inline Uint8 blue(Color c) { return static_cast<Uint8>((c >> 16) & 0xFF); }
Uint8 alpha_byte(double alpha);
SDL_Color sdl_color(Color c, double alpha);

// Draws the src rectangle of a texture with its top-left corner at layer point (x, y), scaled by
// (xscale, yscale) about the layer point (x + px, y + py) and rotated there by angle degrees
// (counterclockwise on screen). Negative scales mirror.
void draw_texture(SDL_Texture* texture, const SDL_Rect& src, double x, double y, double px, double py,
                  double xscale, double yscale, double angle, Color blend, double alpha);
// The same texture rectangle stretched over a layer rectangle, axis-aligned.
void draw_texture_stretched(SDL_Texture* texture, const SDL_Rect& src, double x, double y, double w,
                            double h, Color blend, double alpha);
// The part (left, top, width, height) of a picture (a rectangle of the texture), clipped to the
// picture, its top-left corner at (x, y) and scaled about it; what the clip cuts off the left and
// top shifts the drawn position.
void draw_texture_part(SDL_Texture* texture, const SDL_Rect& picture, int left, int top, int width, int height,
                       double x, double y, double xscale, double yscale, Color blend, double alpha);

// Everything drawn says where (destination pixels, any order of corners): a render target keeps the
// box of what was drawn into it since it was last cleared, so that drawing an empty target costs
// nothing and drawing one costs only its drawn part.
void note_drawn(float x1, float y1, float x2, float y2);
// A clear of the whole destination: to transparent black (which no blend mode draws) empties a
// target's box, anything else fills it.
void note_cleared(bool transparent);

// Reads the frame's size from the renderer (the window may have been resized).
void refresh_size();

// Sets the drawing destination for the top of the target stack (or the frame).
void apply_destination();
// Called by the platform when the renderer loses its targets or all its textures.
void on_targets_lost();
void on_device_lost();
void drop_text_cache();
void drop_sprite_textures();
void drop_particle_textures();
void text_end_of_frame();
void take_requested_screenshots();
// Input: platform events become queued input; the frame's input step applies the queue.
bool input_handle_sdl(const SDL_Event& event);
void input_begin_frame();
// The open text prompt: it takes the typed text (true when one is open), then this frame's keys.
bool prompt_take_typed(const std::string& typed);
void prompt_take_keys();
void prompt_reset();
// Every platform event goes here: input, render resets, the window's close button.
void handle_platform_event(const SDL_Event& event);
bool quit_requested_by_platform();
void audio_start(bool with_device);
void audio_stop();
void shutdown_text();
void shutdown_textures();

// The world pass's first run of tile layers (depths larger first), drawn over the frame's black
// from composites: squares of the ground composed once at the frame's scale and drawn again only
// when a tile in them changes. False, with nothing drawn, where that cannot give the frame's own
// pixels (inside a render target, at a scale that is not whole, with the view between frame
// pixels): then the layers are drawn tile by tile.
bool tile_run_draw_composed(const std::vector<double>& depths);

// Particle systems for the world pass: the automatic ones advance a step, then the list of those
// drawn automatically, as (depth, system) in drawing order.
void particles_step_automatic();
std::vector<std::pair<double, int>> particle_systems_in_world();

// Textures of sprites by id (null when the sprite does not exist or cannot be loaded).
SDL_Texture* sprite_texture(int sprite);
SDL_Texture* target_texture(int target);

// Textures of wholly opaque pictures are drawn without blending when nothing asks for it, which
// the software renderer does several times faster. Pictures with partly transparent pixels (neither
// 0 nor 255) are told apart too: only their pixels can come out of two blending roads differently.
enum class Alphas { opaque, clear_or_opaque, partial };
void mark_alphas(SDL_Texture* t, Alphas alphas);
bool is_opaque(SDL_Texture* t);
bool has_partial_alpha(SDL_Texture* t);
// Which squares of a picture hold partly transparent pixels.
struct PartialAlphaBlocks {
    static constexpr int side = 8;
    int columns = 0;
    std::vector<std::uint8_t> marked;  // row by row, 1 where the square holds one
};
SDL_Texture* texture_from_surface(SDL_Surface* surface, PartialAlphaBlocks* blocks = nullptr);
// Whether that rectangle of a sprite's picture holds partly transparent pixels.
bool sprite_partial_alpha(int sprite, const SDL_Rect& rect);

// A texture made from RGBA bytes; null on failure.
SDL_Texture* texture_from_rgba(const std::uint8_t* rgba, int width, int height);
SDL_Surface* surface_from_rgba(const std::uint8_t* rgba, int width, int height);

}  // namespace engine::media
