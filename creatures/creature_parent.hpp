#pragma once

#include "data/kind_numbers.hpp"
#include "world/map_thing.hpp"

// The creatures of the map. Streaming makes each from its resource-grid cell (the night spawner and
// item use through it too) and hands it back out of view unless it is dead and waiting to come back,
// fading out, or busy with a target. The AI, combat and the creatures' own timers extend these kinds
// later; here they carry their records and draw their cell's sprite and frame.
class obj_enemy_structure : public MapThing {
    ENGINE_KIND(obj_enemy_structure, engine::Instance, kinds::obj_enemy_structure)

public:
    engine::Value npc_data;  // this creature's own copy of its record (family_creature)
    int state = 0;           // AI state, 0 = wander
    // Entry [1, 1] of the record copy: where a dialogue with this creature stands (the dialogue
    // box's variable "chat_end"); 0 until a dialogue sets it.
    double chat_state = 0;

    void on_create() override;
    void take_map_record(engine::Value record) override { npc_data = std::move(record); }
    void apply_record() override;
};

class ai_type_animal : public obj_enemy_structure {
    ENGINE_KIND(ai_type_animal, obj_enemy_structure, kinds::ai_type_animal)
};

class ai_combat_dummy : public obj_enemy_structure {
    ENGINE_KIND(ai_combat_dummy, obj_enemy_structure, kinds::ai_combat_dummy)
};

class ai_type_pet : public obj_enemy_structure {
    ENGINE_KIND(ai_type_pet, obj_enemy_structure, kinds::ai_type_pet)
};

// Makes every creature kind known by number (create_kind).
void register_creature_kinds();
