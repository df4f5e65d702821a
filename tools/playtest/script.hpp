#pragma once

// The harness's script: one command per line; blank lines and lines starting with "#" are skipped.
//
//   wait N                 run N frames
//   tap X Y                touch 0 down at interface (X, Y) for one frame, up in the next
//   touch_down I X Y       touch I (0..4) goes down at interface (X, Y) in the next frame
//   touch_move I X Y
//   touch_up I
//   press KEY / release KEY    the player presses or lets go of a key (name or code)
//   hold KEY N             press, run N frames, release in the next frame
//   text "..."             typed text (\" and \\ escape)
//   seed N                 the game's random seed from here on; it also pins the fresh seeds of
//                          world, cave and dungeon generation (engine::Random::pin_fresh_seeds):
//                          the next generation draws from seed N, the one after from N + 1, ...
//                          (without a seed line the harness runs as after `seed 1`)
//   data_dir PATH          the data directory from here on
//   focus lost|gained
//   shot FILE.png          the last composed frame
//   dump FILE.json         the state dump
//   quit                   the application ends
//   test_world NAME        enters a test world (tests/support/test_world.hpp: meadow, camp, armoury, den, objects, island250)
//                          the way a load does; give the menu a few frames first (wait 30) so
//                          that start-up has made the kinds that persist across scenes
//   generate_world SIZE NAME   generates a new world of size 0, 1 or 2 (150, 200, 250 cells) for
//                          a character NAME in slot 0, as character creation does when it is
//                          finished (scr_generate_world); about 130 frames later the world has
//                          been saved to the slot and loaded. Give the menu its frames first too.
//   look X Y WIDTH         puts the character at world (X, Y) and a view WIDTH px wide (any
//                          width) centred on it, with the map built round it
//                          (tools/playtest/harness_view.hpp)
//   button CODE            carries out a button code as a tapped button bearing it would (for
//                          controls that are not on screen yet)
//   button CODE X Y        puts a real button bearing the code (a captioned one, 160 x 40) with its
//                          corner at interface (X, Y), where the next commands can press it
//   clock HOUR MINUTE      sets the world clock (0..23, 0..59); the dawn and dusk come at their hours
//   weather rain|snow      starts that weather now, as a check of the weather controller whose
//                          chance came up would (its first variant); the game must be in a world
//                          with weather switched on
//   dialogue file NAME     opens the dialogue box on a dialogue file of the game's data, or on a
//   dialogue text "..."    literal text (escapes as for text), with the character as speaker, the
//                          way examining a thing will
//   tutorial               asks the tutorial question, as a character's first entry does
//   dead_character SLOT NIGHTS KILLS FIRES NAME
//                          writes slot SLOT's player file as a death leaves it: the character NAME,
//                          dead, with those nights survived, creatures killed and fires lit (its
//                          score their sum); character select shows it when it next scans
//
// Input takes effect in the next frame that runs. Commands before the first one that needs the
// game (anything but seed and data_dir) apply before the game starts.

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct Command {
    enum Type { wait, tap, touch_down, touch_move, touch_up, press, release, hold, text, seed, data_dir, focus, shot, dump, quit, test_world, generate_world, look, button, dialogue, dead_character, clock, weather, tutorial };
    Type type = wait;
    int line = 0;
    long count = 0;  // frames (wait, hold), the seed or a button code
    int touch = 0;
    double x = 0, y = 0;
    double width = 0;   // look: the view's width
    int key = -1;
    bool flag = false;  // focus: gained; dialogue: the source is a file; weather: snow; button: placed at (x, y)
    std::string arg;    // typed text, a path, a test world's name, a character's name or a dialogue source
    std::vector<long> numbers;  // dead_character: nights survived, creatures killed, fires lit; clock: the minute
};

struct Script {
    std::vector<Command> commands;
    // The first bad line: its number (from 1) and what is wrong with it; 0 when the script is good.
    int error_line = 0;
    std::string error;
};

constexpr long max_frames_per_command = 10'000'000;

Script parse_script(std::string_view text);

}  // namespace playtest
