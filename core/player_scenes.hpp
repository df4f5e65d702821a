#pragma once

#include <string>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The character's scenes: short sequences that take it out of the player's hands. Each marks a cut
// scene (cut_scene 1: no movement keys), hides the interface, lays the character down or stands it
// up, and on its timers gives control back with a line of speech.
//
//   obj_opening_scene  a character's first entry: it gets up and wonders where it is; then the
//                      tutorial's question. Made by the character's spawn when intro_seen is 0.
//   obj_player_sleep   a night in a bed: the world darkens as the character falls asleep, lightens
//                      as it wakes; it wakes healed, warmer, less tired and well rested. Made by the
//                      Sleep action of a built bed (by number, kinds::obj_player_sleep).
//   obj_player_death   the death: the slot is saved as dead, the inventory scatters, the creatures
//                      calm down, "You have died" rises, and 2.5 s later the score screen shows. Made
//                      by the game loop at 0 health; it stays until a revive or the world is left.
//   obj_player_revive  the revive where the character lies: whole again, its drops fly back, and
//                      after 3 s it is back in play. Made by the score screen's Revive and the
//                      developer overlay.
//
// Two more are facilities that nothing in the game makes: obj_player_speech, a table of lines the
// character says, and obj_player_spin_attack, four attacks a quarter turn apart.

class obj_player;

// Timings in seconds.
constexpr double opening_wake_s = 3;
constexpr double opening_tutorial_s = 1;
constexpr double sleep_fall_asleep_s = 6;
constexpr double sleep_wake_s = 3;  // from getting up to the end of the scene
constexpr double death_score_screen_s = 2.5;
constexpr double revive_wake_s = 3;
constexpr double revive_end_s = 0.5;
constexpr double rested_after_sleep_s = 60;

class obj_opening_scene : public engine::Instance {
    ENGINE_KIND(obj_opening_scene, engine::Instance, kinds::obj_opening_scene)
public:
    static constexpr int wake_timer = 0;
    static constexpr int tutorial_timer = 1;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

class obj_player_sleep : public engine::Instance {
    ENGINE_KIND(obj_player_sleep, engine::Instance, kinds::obj_player_sleep)
public:
    static constexpr int wake_timer = 0;
    static constexpr int end_timer = 1;
    static constexpr double darkening_per_frame = 0.005;
    static constexpr double lightening_per_frame = 0.009;
    static constexpr double lying_below_bed_px = 42;
    static constexpr double heal_base = 10;
    static constexpr int heal_spread = 10;
    static constexpr double vital_gain_spread = 30;

    engine::InstanceId bed = engine::noone;
    double lie_x = 0, lie_y = 0;
    int falling_asleep = 0;  // frames of falling asleep left

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

class obj_player_death : public engine::Instance {
    ENGINE_KIND(obj_player_death, engine::Instance, kinds::obj_player_death)
public:
    static constexpr int score_timer = 0;
    static constexpr double image_below_centre_px = 75;
    static constexpr int rise_frames = 125;
    static constexpr double rise_per_frame_px = 2;

    int type = 0;      // not a target
    int image = -1;    // "you_have_died.png", -1 when it could not be loaded
    double image_width = 0, image_height = 0;
    double image_x = 0, image_y = 0;  // its corner on the interface
    int risen = 0;     // frames it has risen

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;
};

class obj_player_revive : public engine::Instance {
    ENGINE_KIND(obj_player_revive, engine::Instance, kinds::obj_player_revive)
public:
    static constexpr int wake_timer = 0;
    static constexpr int end_timer = 1;
    // The penalty fields are put right once the status strip has cleared its rows (armed 1 frame
    // later than the strip's reset, so that the strip's taking back comes first).
    static constexpr int penalties_timer = 2;
    static constexpr int penalties_frames = 2;
    static constexpr double recall_reach_px = 124;

    int type = 0;  // not a target

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// A line the character may say, and the kind whose presence in the world it belongs to.
struct SpeechLine {
    std::string text;
    int kind;
};

// Says, one every 2 s, each line of its table whose kind is in the world, then ends.
class obj_player_speech : public engine::Instance {
    ENGINE_KIND(obj_player_speech, engine::Instance, kinds::obj_player_speech)
public:
    static constexpr int line_timer = 0;
    static constexpr double pause_s = 2;

    std::vector<SpeechLine> lines{{"Warm at last", kinds::obj_campfire}};
    std::size_t next = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// Five facings a quarter turn apart from the character's own (rounded to right, up, left or down),
// the last one the first again: at each of the first four an attack starts. It waits for each
// action to end, clears the action cool-down and turns 2 frames later.
class obj_player_spin_attack : public engine::Instance {
    ENGINE_KIND(obj_player_spin_attack, engine::Instance, kinds::obj_player_spin_attack)
public:
    static constexpr int turn_timer = 0;
    static constexpr int turn_frames = 2;
    static constexpr int steps = 5;

    std::vector<double> facings;  // degrees
    int step = 0;                 // the next facing to turn to

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// The character on its back, as the sleep and death scenes lay it (the animation from its start),
// and getting up from there (the lie played back), as the opening and the revive stand it up.
void player_pose_lying_down(obj_player& player);
void player_pose_getting_up(obj_player& player);

// Every creature forgets the character: AI state and activity 0, no wish to seek enemies, no
// target.
void calm_every_creature();

// What the revive does to the fields that passing effects leave changed: the movement penalty and
// the attack damage (with the other equipment-bonus fields) back to their bases, then the bonuses
// of everything worn added once.
void reset_penalty_fields();

// The game loop's death check: the death scene starts unless one runs.
void start_death_scene();
// A revive in place, unless one runs.
void start_revive_scene();

// Makes the scene kinds known by number (the bed's Sleep action and the interface rebuild make
// them that way) and adds the scenes' section to the state dump.
void register_player_scene_kinds();
