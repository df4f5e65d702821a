#pragma once

#include "crafting/placed_objects.hpp"
#include "data/kind_numbers.hpp"
#include "engine/runtime.hpp"

// The ways between maps and the cliff steps: placed objects that the world owns. Streaming makes
// them from their cells like every placed object and the map save writes them back. The overworld
// has cave holes (a ladder fitted into one leads to a cave) and dungeon mouths; a cave is left by
// its ladder, a dungeon level by its cave path. The changes of map they start are world/levels.hpp.

// The ladder out of a cave: its Climb up leads back to the overworld.
class obj_dungeon_ladder : public obj_object_parent {
    ENGINE_KIND(obj_dungeon_ladder, obj_object_parent, kinds::obj_dungeon_ladder)

public:
    // The interaction action Climb up.
    void climb_up();
};

// The cave hole of the overworld. Without a ladder (cell_state 0) it offers Examine only; fitting
// one sets cell_state 1 for good and shows the hole with its ladder. Its cave, target_location, is
// -1 until the first descent and then stays with the hole.
class obj_dungeon_entrance : public obj_object_parent {
    ENGINE_KIND(obj_dungeon_entrance, obj_object_parent, kinds::obj_dungeon_entrance)

public:
    static constexpr int show_frame_timer = 0;
    static constexpr int ladder_timer = 1;
    static constexpr int ladder_frames = 2;  // added to current_frame by a ladder
    static constexpr int ladder_image = 2;   // the hole with its ladder standing in it

    void on_create() override;
    void apply_record() override;
    void on_timer(int n) override;
    void on_step() override;

    // The ladder item used on the hole. False, and the ladder stays the player's, when the hole
    // already has one.
    bool fit_ladder();
    // The interaction action Climb down, offered once the ladder is in: picks the hole's cave at
    // the first descent (the highest of 30 down to 21 not yet generated) and goes down; with every
    // cave taken the character says so.
    void climb_down();

    // The image a stored frame shows: a frame of 2 or more (a save may hold 4 from a hole that took
    // two ladders) is the hole with its ladder.
    static int image_of_frame(double frame);
};

// The dungeon mouth, cut into a mountain: every cave wall piece it touches goes, whenever that
// piece was made, so the mouth can be reached. After a cool-down of two seconds, touching the
// character takes it down to the mouth's dungeon level.
class obj_cave_entrance : public obj_object_parent {
    ENGINE_KIND(obj_cave_entrance, obj_object_parent, kinds::obj_cave_entrance)

public:
    static constexpr int cooldown_frames = 2 * engine::room_speed;
    int cooldown = cooldown_frames;

    void on_create() override;
    void on_step() override;
};

// The cave path out of a dungeon level. It stands 48 px left of its cell's corner and clears away
// the details and objects it touches. Touching the character leads back to the overworld, but only
// once the character has moved and two seconds more have passed, so arriving on it is safe.
class obj_cave_exit : public obj_object_parent {
    ENGINE_KIND(obj_cave_exit, obj_object_parent, kinds::obj_cave_exit)

public:
    static constexpr int cooldown_frames = 2 * engine::room_speed;
    static constexpr double shift_left_px = 48;
    static constexpr double depth_below_px = 10;  // drawn as a thing standing this much lower

    int activated = 0;
    int cooldown = cooldown_frames;

    void on_create() override;
    void apply_record() override;
    void on_step() override;
};

// Steps up a cliff face: every cliff piece they touch lets the character through.
class obj_cliff_steps : public obj_object_parent {
    ENGINE_KIND(obj_cliff_steps, obj_object_parent, kinds::obj_cliff_steps)

public:
    static constexpr int settle_frames = 2;
    static constexpr double shift_right_px = 35, shift_left_px = 25;

    void on_create() override;
    void apply_record() override;
    void on_timer(int n) override;
};
