#pragma once

#include "data/kind_numbers.hpp"
#include "engine/motion_planning.hpp"
#include "world/map_thing.hpp"

// The creatures of the map. Only the map makes them, from their resource-grid cell (the night
// spawner and item use go through it too): scr_add_resource creates the record's kind, then hands
// it its cell record (object_data), its own copy of the kind's record (npc_data) and its cell. They
// live until the map takes them back out of view (unless dead, fading or busy with a target), until
// a ghost meets daylight, a fade-out ends, a kind that does not respawn dies, or the world is left.
//
// obj_enemy_structure holds what every creature shares: it appears 10 frames after it is made,
// draws itself (health bar, night fade, sinking into water and growth) and answers the collisions
// of a moving actor. ai_type_animal runs the AI (creatures/animal_ai.cpp); the behaviours, path
// planning and sight, and damage live in creatures/behaviours, creatures/path_planning and
// creatures/damage.
class obj_enemy_structure : public MapThing {
    ENGINE_KIND(obj_enemy_structure, engine::Instance, kinds::obj_enemy_structure)

public:
    // Countdown timers.
    static constexpr int wander_timer = 1;    // the next wander pick
    static constexpr int hit_timer = 2;       // the attack lands
    static constexpr int sight_timer = 3;     // the sight search
    static constexpr int special_timer = 4;   // special idle, or one flight leg
    static constexpr int flight_timer = 5;    // the end of a timid creature's flight
    static constexpr int fire_timer = 6;      // fright of a lit campfire
    static constexpr int appear_timer = 11;   // the creature shows itself

    static constexpr int first_pick_frames = 2;
    static constexpr int appear_frames = 10;
    static constexpr double facing_period_s = 0.5;
    static constexpr double campfire_cooldown_s = 5;
    static constexpr double fade_per_frame = 0.005;
    static constexpr int tinted_color = 16776960;  // cyan
    static constexpr double tinted_alpha = 0.8;
    static constexpr double pet_bar_gap_px = 5;
    static constexpr double debug_text_rise_px = 50;

    engine::Value npc_data;  // this creature's own copy of its record (family_creature)

    int state = 0;               // ai_state
    double xx = 0, yy = 0;       // the steering point it walks toward
    double sx = 0, sy = 0;       // the goal last chosen by a behaviour
    engine::Path mypath;         // its own planned path
    int len = 0;                 // points of the path being followed; 0 = none
    int pos = 0;                 // the path point that is the steering point
    int path_wait = 0;           // frames without AI decisions
    double cooldown_timer = 0;   // frames until it may start another attack
    int round_dir = 0;           // facing
    int direction_cooldown = 0;  // frames until the facing is next updated
    int frames = 0;              // frames per facing block of the current sheet
    double frame_num = 0;        // end frame of the running attack or special animation
    int reverse_frame = 0;       // 1 while an attack or special animation runs back
    int current_state = -1;      // the activity the sheet was last chosen for
    int previous_sprite = -1;    // the sheet last set
    double anim_speed = 0;       // sheet frames per game frame of the current sheet
    int finish_step = 0;         // counts up for hovering kinds: keeps the walk animation running
    int path_active = 0;         // 1 while it patrols a path asset
    double water_depth = 0, grass_depth = 0;  // px of the sheet's bottom hidden
    double max_depth = 12;                    // the deepest it sinks
    int campfire_cooldown = 0;                // frames of timer 6
    engine::InstanceId chat_bubble = engine::noone;
    int bounce = 0;     // 1 while knocked back
    double alpha = 0;   // of the night fade
    double bar_width = 40, bar_height = 4, bar_yoffset = 10;
    double xx1 = 0, yy1 = 0, xx2 = 0, yy2 = 0, xx3 = 0, yy3 = 0;  // the last sight cone
    // Entry [1, 1] of the record copy: where a dialogue with this creature stands (the dialogue
    // box's variable "chat_end"); 0 until a dialogue sets it.
    double chat_state = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_draw() override;
    void on_collision(engine::Instance& other) override;
    void take_map_record(engine::Value record) override { npc_data = std::move(record); }
    void apply_record() override;

    // Whether the map has handed over both records (a creature made otherwise does nothing).
    bool has_records() const { return npc_data.is_row() && object_data.is_row(); }
    // Fields of npc_data and object_data.
    double npc(int field) const { return npc_data[static_cast<std::size_t>(field)].real(); }
    engine::Value& data(int field) { return object_data[static_cast<std::size_t>(field)]; }
    int kind_number() const { return static_cast<int>(npc(0)); }
    int behaviour() const;
    int activity() const { return static_cast<int>(cell(od::activity)); }
    void set_activity(int activity) { data(od::activity) = activity; }
    engine::InstanceId target_id() const { return static_cast<engine::InstanceId>(cell(od::current_target)); }
    // The target, while it exists.
    engine::Instance* target() const;
    void set_target(engine::InstanceId id) { data(od::current_target) = id; }
    // Empties its own resource-grid cell when the cell still holds its record, then removes it.
    void remove_from_map();

protected:
    void appear();
    void advance_fade();
};

// Every creature but the pet and the combat dummy.
class ai_type_animal : public obj_enemy_structure {
    ENGINE_KIND(ai_type_animal, obj_enemy_structure, kinds::ai_type_animal)

public:
    void on_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
};

// The training target that item use places (kind 17): it has its own creation and no AI. A strike
// arms timer 0, which plays its sheet once through (a strike during the wobble does not restart it).
// At 0 health it stays where it stands, drawn with an empty bar, and after its record's respawn time
// it stands again at full health.
class ai_combat_dummy : public obj_enemy_structure {
    ENGINE_KIND(ai_combat_dummy, obj_enemy_structure, kinds::ai_combat_dummy)

public:
    static constexpr int wobble_timer = 0;
    int activated = 0;    // 1 while the wobble plays
    int index_count = 0;  // the sheet's last frame

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void on_draw() override;
    void apply_record() override;
};

// The pet (kind 22): defined, never placed by the world. It runs the animal's frame without its
// daylight, fire, water-hunting and leash rules; in ai_flee it follows its owner, the player.
class ai_type_pet : public obj_enemy_structure {
    ENGINE_KIND(ai_type_pet, obj_enemy_structure, kinds::ai_type_pet)

public:
    engine::InstanceId owner = engine::noone;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_end_step() override;
};

// ---- scripts shared by the creature kinds ----

// current_target none, state ai_wander.
void scr_npc_reset_target(obj_enemy_structure& self);
// Chooses the sheet for the activity (the dead sheet at health 0 or less); with restart, or when the
// sheet changes, starts the facing's block over.
void scr_npc_handle_sprite(obj_enemy_structure& self, int restart);
// The direction in degrees from (x, y) to the target, -1 when the target does not exist.
double scr_face_target(engine::InstanceId target, double x, double y);
// While a dialogue with the creature is open it stands and shows "  ....  "; true then, and the rest
// of its step is skipped. Once the box has closed it returns to wandering.
bool scr_npc_check_chat_state(obj_enemy_structure& self);
// The first frame of a facing's block in a sheet of `frames` frames per block.
int facing_block_start(int facing, int frames);

// The live creature a cell record names (a spawn_list entry, a grid cell), or null.
obj_enemy_structure* creature_of_record(const engine::Value& record);

// The game's darkness, 0 day to 1 night.
double world_darkness();

// Makes every creature and combat-effect kind known by number (create_kind), declares the creatures'
// collision responses and adds the "creatures" section of the state dump.
void register_creature_kinds();
