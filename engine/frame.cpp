// The media layer's side of the frame: input first, the world and interface passes, the picture
// shown, and the loop that paces frames at the nominal rate.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/media_internal.hpp"
#include "engine/platform.hpp"
#include "engine/render_target.hpp"
#include "engine/runtime.hpp"
#include "engine/world_pass.hpp"

namespace engine {

namespace {

// A frame that took longer than this (a stall while the window was dragged, a debugger) counts as
// this long, so that movement scaled by the frame time never leaps across the map.
constexpr double longest_frame_us = 250000;

void unwind_targets(const char* pass) {
    if (target_current() == no_target) return;
    media::log("%s left a render target set; drawing goes back to the frame", pass);
    while (target_reset()) {
    }
}

class MediaHooks : public FrameHooks {
public:
    void input_phase() override {
        media::Context& c = media::context();
        Uint64 now = SDL_GetPerformanceCounter();
        if (c.fixed_frame_time_us > 0) {
            c.frame_time_us = c.fixed_frame_time_us;
        } else if (last_counter_ != 0) {
            double us = static_cast<double>(now - last_counter_) * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
            c.frame_time_us = std::min(us, longest_frame_us);
        }
        last_counter_ = now;
        audio_step(c.frame_time_us / 1000);
        const View& v = runtime().view();
        c.view_x = v.x;
        c.view_y = v.y;
        c.view_width = v.width;
        c.view_height = v.height;
        input_step();
    }

    bool pointer_pressed() const override { return touch_pressed(0); }
    bool pointer_released() const override { return touch_released(0); }

    void draw_world(std::span<Instance* const> by_depth) override {
        const View& v = runtime().view();
        set_world_layer(v.x, v.y, v.width, v.height);
        draw_clear(c_black);
        depths_.clear();
        for (Instance* inst : by_depth) depths_.push_back(inst->depth);
        draw_world_pass(depths_, [&](int i) {
            Instance* inst = by_depth[static_cast<size_t>(i)];
            if (inst->alive() && !inst->suspended()) runtime().draw_instance(*inst);
        });
        unwind_targets("the world pass");
        set_blend_mode(BlendMode::normal);
    }

    void draw_interface(std::span<Instance* const> by_depth) override {
        set_interface_layer();
        for (Instance* inst : by_depth)
            if (inst->alive() && !inst->suspended()) runtime().draw_instance_gui(*inst);
        unwind_targets("the interface pass");
        set_blend_mode(BlendMode::normal);
    }

    void end_of_frame() override {
        media::text_end_of_frame();
        ++media::context().frame;
    }

    void draw_self(const Instance& i) override {
        if (i.sprite_index < 0) return;
        draw_sprite_ext(i.sprite_index, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale, i.image_angle,
                        i.image_blend, i.image_alpha);
    }

private:
    Uint64 last_counter_ = 0;
    std::vector<double> depths_;
};

MediaHooks& hooks() {
    static MediaHooks h;
    return h;
}

}  // namespace

void platform_attach() { runtime().set_hooks(&hooks()); }

void platform_frame() {
    if (runtime().hooks() != &hooks()) platform_attach();
    runtime().run_frame();
    media::take_requested_screenshots();
    platform_present();
}

void platform_present() {
    if (SDL_Renderer* r = media::renderer()) SDL_RenderPresent(r);
}

int platform_run() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame_ticks = frequency / room_speed;
    Uint64 next = SDL_GetPerformanceCounter();
    while (true) {
        platform_frame();
        if (media::quit_requested_by_platform()) {
            // The window's close button: the game saves what it must before the process ends.
            runtime().end_application();
            return 0;
        }
        if (runtime().quit_requested()) {
            runtime().end_application();
            return 0;
        }
        next += frame_ticks;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            Uint64 wait_ms = (next - now) * 1000 / frequency;
            if (wait_ms > 1) SDL_Delay(static_cast<Uint32>(wait_ms - 1));
            while (SDL_GetPerformanceCounter() < next) {
            }
        } else if (now - next > frame_ticks * 5) {
            // Far behind (a stall): start counting afresh instead of racing to catch up.
            next = now;
        }
    }
}

}  // namespace engine
