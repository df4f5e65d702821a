#pragma once

#include <span>

// Stable sound numbers. Effects 1-199, voice and interface sounds 200-299, music 300-399.
// Records store these numbers, so a sound keeps its number for good; new sounds take new numbers.
namespace snd {
// The explicit "no sound": never a valid sound.
constexpr int none = -1;

// Effects, played through the effects channel or directly.
constexpr int pickup = 1;
constexpr int drop = 2;
// Main and off hand: one of five, equal chance.
constexpr int equip_hand_1 = 3;
constexpr int equip_hand_2 = 4;
constexpr int equip_hand_3 = 5;
constexpr int equip_hand_4 = 6;
constexpr int equip_hand_5 = 7;
// Every other equipment slot: one of two.
constexpr int equip_cloth_1 = 8;
constexpr int equip_cloth_2 = 9;
constexpr int place = 10;
constexpr int remove = 11;
constexpr int fire_light = 12;
// Loops seamlessly.
constexpr int campfire = 13;
// Trees and cacti.
constexpr int chop = 14;
// Rocks and deposits.
constexpr int mine = 15;
constexpr int swing = 16;
constexpr int hurt = 17;
constexpr int eat_1 = 18;
constexpr int eat_2 = 19;
constexpr int step_1 = 20;
constexpr int step_2 = 21;
constexpr int splash_1 = 22;
constexpr int splash_2 = 23;
constexpr int heartbeat = 24;
constexpr int thunder = 25;
constexpr int arrow_hit_1 = 26;
constexpr int arrow_hit_2 = 27;
constexpr int arrow_hit_3 = 28;
constexpr int fish_cast = 29;
constexpr int fish_bite = 30;
constexpr int fish_bite_over = 31;
constexpr int craft = 32;

// Interface and the text box's voices.
constexpr int click = 200;
constexpr int tick = 201;
constexpr int voicelow = 202;
constexpr int voicemed = 203;
constexpr int voicehigh = 204;
constexpr int textbox_sfx_shock = 205;
constexpr int textbox_select = 206;
constexpr int textbox_close = 207;
// The settings window's Apply in the menu.
constexpr int apply = 208;

// Music.
constexpr int mus_menu = 300;
constexpr int mus_day = 301;
constexpr int mus_night = 302;
// Also the first of the combat pieces.
constexpr int mus_credits = 303;
constexpr int mus_combat = 304;
constexpr int mus_underground = 305;
constexpr int mus_death = 306;

// A sound's number and its asset name ("snd_click", "mus_day"), the name of its file and of its
// manifest entry.
struct SoundName {
    int id;
    const char* name;
};

// Every sound above, in number order.
std::span<const SoundName> all_sound_names();

constexpr bool is_music(int id) { return id >= 300 && id <= 399; }
}  // namespace snd
