#pragma once

#include <array>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The game's three sound channels (music, effects, misc), one emitter each with the settings'
// volume as its gain. Made by the front end when missing; it lives across scenes until a world is
// left, so each return to the menu starts it afresh. Picking the music for the situation joins it
// with the game's music.
class obj_sound_controller : public engine::Instance {
    ENGINE_KIND(obj_sound_controller, engine::Instance, kinds::obj_sound_controller)
public:
    static constexpr int channel_music = 0, channel_effects = 1, channel_misc = 2;
    std::array<int, 3> emitters{-1, -1, -1};

    void on_create() override;
    void on_destroy() override;
};

// Sets the gain of a channel's emitter (0 music, 1 effects, 2 misc; volume 0 to 1). Nothing happens
// while no sound controller exists or for another channel.
void scr_update_volume(int channel, double volume);

// Plays a sound on a channel's emitter (0 music, 1 effects, 2 misc), looped when `loop` is 1, at
// `gain`, or rising from 0 to 1 over three seconds when `fade_in` is 1. Returns the playback, or
// engine::no_sound while no sound controller exists (nothing plays) or for another channel.
int src_sound_add(int sound, int fade_in, int loop, double gain, int channel);
// Stops a playback that src_sound_add returned.
void scr_sound_remove(int playback);
