#pragma once

// Starting the media layer and running frames. The game binary opens a window; the harness, tests
// and benchmarks run headless: the software renderer composes each frame into an off-screen
// picture, audio is silent and frame time is fixed.
//
//   engine::PlatformOptions options;
//   options.asset_dir = QUORLAN_ASSET_DIR;
//   if (std::string error = engine::platform_init(options); !error.empty()) { ...; return 1; }
//   game_start();
//   int status = engine::platform_run();   // until the window closes or the game quits
//   engine::platform_shutdown();

#include <string>

namespace engine {

struct PlatformOptions {
    bool headless = false;
    // The window's size, or the size of the off-screen frame when headless.
    int width = 1280, height = 720;
    std::string title = "Quorlan";
    // Where the manifest and the sprite and sound files are read from (engine::asset_dir()); empty
    // keeps the one set before.
    std::string asset_dir;
    // The writable folder of settings and saves (engine::data_dir()); empty means the user's own
    // folder in a window and the one set before when headless.
    std::string data_dir;
    // Headless runs are always silent; a window without an audio device is silent too.
    bool audio = true;
};

// Opens the window (or the off-screen frame), the renderer, fonts and audio, reads the manifest and
// connects the frame hooks to runtime(). Returns "" on success, else what failed.
std::string platform_init(const PlatformOptions& options);
// Frees everything platform_init made. Safe to call when it was never started.
void platform_shutdown();
bool platform_ready();
bool platform_headless();

// Connects the media layer's frame hooks to the current runtime (again after reset_runtime()).
void platform_attach();
// Runs one frame of the runtime and shows its picture.
void platform_frame();
// Shows what has been drawn (the frame does this itself; benchmarks call it after drawing by hand,
// since the renderer may hold drawing back until then).
void platform_present();
// Runs frames at the nominal rate until the game quits or the window is closed (which ends the
// application first). Returns the process's exit status.
int platform_run();

// The frame time the input phase reports (microseconds); 0 means measured. Headless runs start
// with the nominal 1/30 s.
void platform_set_fixed_frame_time(double microseconds);

}  // namespace engine
