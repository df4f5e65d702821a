#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The splash state machine and its effects. One value, splash_alpha, rises (0 to 0.9 over 0.9 of
// the rise time), holds (0.9 to 0.99 over 0.9 of the hold time) and falls (to 0 over the fall
// time); it is both the logo's opacity and the clock the effects read.
struct Splash {
    double splash_alpha = 0;
    int term = 0;             // 1 once falling
    int splash_complete = 0;  // 1 when over: finished, tapped or skipped
    double start_marker = 1;  // 1: the next call starts a splash
    double xscale = 1, yscale = 1;
    double rotation = 0;
    int step = 0;
    double x = 0, y = 0;  // where the effects that move the image have it
};

// How a splash's image was drawn in one frame.
struct SplashPose {
    double x = 0, y = 0, xscale = 1, yscale = 1, rotation = 0, alpha = 0;
};

constexpr double splash_rise_top = 0.9, splash_hold_top = 0.99;

// One call per frame: advances the phase (the drawing is the caller's).
void draw_splash_ext(Splash& s, double rise_s, double hold_s, double fall_s);
// The bubbly effect's scale changes for the next frame, after a draw.
void spl_bubbly(Splash& s);
// Ends the splash at once.
void draw_splash_skip(Splash& s);
// Starts the splash again on the next call.
void draw_splash_reset(Splash& s);

// The state machine with no effect: advances the phase, then draws the image at the view's centre
// at the splash's scales, unrotated. (The view is always on here, so there is no display or window
// centre to fall back to.)
SplashPose draw_splash(Splash& s, int sprite, double rise_s, double hold_s, double fall_s);
// Grows in while turning three times, then wobbles to rest; at the view's centre, rotated by the
// splash's rotation. 0.5 s rise, 3 s hold, 1 s fall.
SplashPose spl_flimsy(Splash& s, int sprite);
// Runs across the view from the left, drops from its top, pops up at its centre and leaves to the
// right as it fades; at the splash's own position. 4 s rise, 3 s hold, 2 s fall. Nothing calls
// these three yet; the splash screen draws through draw_splash with spl_bubbly.
SplashPose spl_speedy(Splash& s, int sprite);

// The splash over the main menu: the logo's grow-and-pop with a hint below it. A press anywhere
// ends it, the Space key at once with the logo gone; it lives 10 frames after, and when it ends
// every main menu lays itself out and shows one frame later.
class obj_splash_screen : public engine::Instance {
    ENGINE_KIND(obj_splash_screen, engine::Instance, kinds::obj_splash_screen)
public:
    static constexpr double bubbly_rise_s = 1, bubbly_hold_s = 2, bubbly_fall_s = 0.1;
    static constexpr double hint_above_bottom_px = 72;

    Splash splash;
    int splash_cooldown = 10;

    void on_create() override;
    void on_step() override;
    void on_pointer_press() override;
    void on_draw() override;
    void on_destroy() override;
};
