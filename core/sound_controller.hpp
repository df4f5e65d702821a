#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/audio.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// The game's three sound channels (music, effects, misc), one emitter each with the settings'
// volume as its gain. Once a second it picks the music for the situation (menu, credits, day,
// night, underground, combat, death) and changes tracks with fades, and plays the footsteps of the
// walking character; every three seconds the heartbeat while the character's health is low. Made
// by the front end when missing; it lives across scenes until a world is left, so each return to
// the menu starts it afresh.
class obj_sound_controller : public engine::Instance {
    ENGINE_KIND(obj_sound_controller, engine::Instance, kinds::obj_sound_controller)
public:
    static constexpr int channel_music = 0, channel_effects = 1, channel_misc = 2;

    static constexpr int music_timer = 0;      // once a second: the music, the footsteps
    static constexpr int emitters_timer = 1;   // every 5 s: emitters lost are made again
    static constexpr int teardown_timer = 2;   // armed with 1 by the world's teardown: fade out
    static constexpr int heartbeat_timer = 3;  // every 3 s
    static constexpr int emitters_period_s = 5;
    static constexpr int heartbeat_period_s = 3;
    static constexpr double fade_s = 3;
    static constexpr double heartbeat_health_percent = 10;
    static constexpr double footstep_gain = 0.5;
    static constexpr double splash_depth = 3;  // water sink depth from which a step splashes

    // music_state codes.
    static constexpr int music_none = -1;
    static constexpr int music_credits = 0;
    static constexpr int music_menu = 1;
    static constexpr int music_combat = 2;
    static constexpr int music_day = 3;
    static constexpr int music_night = 4;
    static constexpr int music_underground = 5;
    static constexpr int music_death = 6;

    std::array<int, 3> emitters{-1, -1, -1};
    int music_state = music_none;
    int prev_state = music_none;  // the state that started the playing track
    engine::Value sound_data;     // the selected track record; eight -1 values at first
    int current_track = -1;       // the track_index playing, -1 none
    engine::SoundHandle current_index = engine::no_sound;  // the playing music
    int track_timer = 0;          // frames the playing track has played
    int footsteps = 0;            // steps played since the controller was made (the dump shows it)

    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override {}

    // The once-a-second choice, the end of a track and the start of the next (public for tests).
    void choose_music();
    void footstep();
    void heartbeat();

private:
    void select(int record, int state);
    void end_track();
    void start_track();
    bool track_plays() const { return current_track >= 0; }
};

// Stops a sound once its fade is over: it holds the sound and stops it when its timer runs out.
// It outlives scene changes, so a fade begun by the world's teardown still ends in silence.
class obj_sound_remove : public engine::Instance {
    ENGINE_KIND(obj_sound_remove, engine::Instance, kinds::obj_sound_remove)
public:
    static constexpr int remove_timer = 0;
    engine::SoundHandle index = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

// Sets the gain of a channel's emitter (0 music, 1 effects, 2 misc; volume 0 to 1). Nothing happens
// while no sound controller exists or for another channel.
void scr_update_volume(int channel, double volume);

// Plays a sound on a channel's emitter (0 music, 1 effects, 2 misc) at priority 1, looped when
// `loop` is 1, at `gain`, or rising from 0 to 1 over three seconds when `fade_in` is 1. Returns the
// playback, or engine::no_sound while no sound controller exists (nothing plays), for another
// channel or when the sound cannot play.
engine::SoundHandle src_sound_add(int sound, int fade_in, int loop, double gain, int channel);
// Stops a playback at once.
void scr_sound_remove(engine::SoundHandle sound);
// Lowers a playback's gain to 0 over `seconds` and stops it when the fade is over; a sound of -1 or
// below does nothing.
void scr_sound_fade(engine::SoundHandle sound, double seconds);
