#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// Going down into caves (locations 21 to 30) and dungeon levels (3 to 20) and back up to the
// overworld. A change of map is always: a full save of the map being left (its spawn point is
// where the character stands), `location` switched, then the target loaded from the slot's files,
// or, the first time, generated (fresh seed), built, fully saved and loaded. A level thus reaches
// play only through the ordinary load, and the character comes back to the overworld where it went
// down and into a level where it last left it.
//
// One change at a time: map_change_pending (core/globals.hpp) is set when a descent or a return
// starts and cleared when the next world entry ends. While it is set, or while a save or load
// runner exists, another descent, a return and a full save through scr_save_game are refused, so
// the map in memory is never written into the files of another map. A change whose load cannot
// start (the target's files do not read) puts `location` back, stays on the map it left and lifts
// the latch.

// The words of a hole whose cave would have to be an eleventh one.
constexpr const char* cave_taken_text = "I cant climb down there!";

// True while a change of map (or a load) is under way, or a save runner is about to save.
bool map_change_refused();

// 1 when the map of that location has been generated: its info file (or that file's backup)
// exists in the slot in play.
int scr_dungeon_exists(int location);

// The cave a hole without one gets: the highest of 30 down to 21 not yet generated; -1 when all
// ten are taken.
int free_cave_code();

// Descends into cave `code` (21 to 30). 1 when the descent started; 0 when it was refused (a change
// under way, a code outside the caves, the current map could not be saved).
int scr_cave_enter(int code);

// Descends into dungeon level `code` (3 to 20), given as a number or its text. Refused as above.
void scr_dungeon_enter(const engine::Value& code);

// The warp facility's change of map (nothing in the game asks for one): saves the map being left,
// switches `location` to `code`, saves the player file, fades in and loads the target; map 8 then
// waits for a warp to its node 0 titled "The Lost Fortress". Only to a map the slot holds: 1 when
// the load started; 0, changing nothing, for a map the slot does not hold (the old overworld code
// 0 among them), while another change is under way, or when the map left could not be saved.
int scr_map_warp(int code);

// Starts the way back to the overworld from a cave or dungeon level (obj_return_overworld).
void scr_return_overworld();

// The way back up: makes the four-stage loading screen and saves the level where the character
// stands; 15 frames later switches `location` to the overworld and saves the player file; 10 frames
// after that starts the load of the overworld and ends.
class obj_return_overworld : public engine::Instance {
    ENGINE_KIND(obj_return_overworld, engine::Instance, kinds::obj_return_overworld)

public:
    // One timer for both steps, so each waits its full count; `switched` tells them apart.
    static constexpr int step_timer = 0;
    static constexpr int switch_delay_frames = 15;
    static constexpr int load_delay_frames = 10;

    int from_location = 0;  // the level being left, for a return that cannot load
    bool switched = false;  // location is the overworld's

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// The state dump's "levels" section: location, the latch, the world generator's stage and the
// loading screen's caption.
void add_levels_dump_section();
