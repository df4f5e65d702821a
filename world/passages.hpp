#pragma once

#include "crafting/placed_objects.hpp"
#include "data/kind_numbers.hpp"

// The ways between maps and the cliff steps: placed objects that the world owns. Streaming makes
// them from their cells like every placed object. Descending and climbing extend these kinds later;
// here the dungeon mouth opens the mountain it is cut into and the cliff steps open the cliff.

// The ladder out of a cave.
class obj_dungeon_ladder : public obj_object_parent {
    ENGINE_KIND(obj_dungeon_ladder, obj_object_parent, kinds::obj_dungeon_ladder)
};

// The cave hole of the overworld.
class obj_dungeon_entrance : public obj_object_parent {
    ENGINE_KIND(obj_dungeon_entrance, obj_object_parent, kinds::obj_dungeon_entrance)
};

// The dungeon mouth, cut into a mountain: every cave wall piece it touches goes, whenever that
// piece was made, so the mouth can be reached.
class obj_cave_entrance : public obj_object_parent {
    ENGINE_KIND(obj_cave_entrance, obj_object_parent, kinds::obj_cave_entrance)

public:
    void on_step() override;
};

// The cave path out of a dungeon level.
class obj_cave_exit : public obj_object_parent {
    ENGINE_KIND(obj_cave_exit, obj_object_parent, kinds::obj_cave_exit)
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
