#pragma once

#include <string>

// Set-up that several benchmark files share.
namespace bench {

// A headless 1280 x 720 platform on the software renderer with the game's assets, started once for
// the whole run whichever benchmark needs it first.
void start_headless_platform();

// A fresh folder under the system's temporary directory, removed with everything in it at the end of
// the scope; path is empty when none could be made.
struct TempFolder {
    std::string path;
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// The real game, started as the player starts it, on the headless platform with every random seed
// pinned, so that two builds show the same frames. Each call leaves the game where its name says,
// starting it afresh when another benchmark has reset the engine meanwhile; "" on success, else
// what went wrong.
//
// In the main menu: the first frame after the splash has gone.
std::string game_in_main_menu();
// In play: a 250 world made by character creation's generator, saved, loaded and entered.
std::string game_in_play();
// Frames run since the game was started.
long game_frames();

// One frame of play with the character walking a square (right, down, left, up, 90 frames each),
// so that the map streams, at the darkness given (pinned every frame: the clock would move it).
void walk_frame(double darkness, bool draw = true);

// One frame of the runtime with the two drawing passes left out (input, steps, timers, motion,
// collisions, the end of the frame): what the game's logic costs.
void logic_frame();

// With QUORLAN_BENCH_SHOTS set to a folder, the frame just drawn is saved there as NAME.png (once
// per name and run): the same scenes from two builds, to compare pixel by pixel.
void shot(const std::string& name);

// The peak resident memory of this process so far (VmHWM), in megabytes; 0 when unknown.
double peak_resident_mb();

}  // namespace bench
