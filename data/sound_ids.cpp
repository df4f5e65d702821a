/*
 * Pairs the sound numbers of the header with their asset names in one compile-time table and hands
 * that table out as a read-only view. A check at compile time walks the rows, so one that repeats
 * a number or stands out of order stops the build, and callers can rely on ascending numbers.
 */
#include "data/sound_ids.hpp"

#include <array>

namespace snd {

namespace {
// The length is deduced from the rows, so a new sound needs no count changed, only a row at its
// number's place. The value none has no row, and music names start with mus_ instead of snd_.
constexpr std::array sound_names{
    SoundName{pickup, "snd_pickup"},
    SoundName{drop, "snd_drop"},
    SoundName{equip_hand_1, "snd_equip_hand_1"},
    SoundName{equip_hand_2, "snd_equip_hand_2"},
    SoundName{equip_hand_3, "snd_equip_hand_3"},
    SoundName{equip_hand_4, "snd_equip_hand_4"},
    SoundName{equip_hand_5, "snd_equip_hand_5"},
    SoundName{equip_cloth_1, "snd_equip_cloth_1"},
    SoundName{equip_cloth_2, "snd_equip_cloth_2"},
    SoundName{place, "snd_place"},
    SoundName{remove, "snd_remove"},
    SoundName{fire_light, "snd_fire_light"},
    SoundName{campfire, "snd_campfire"},
    SoundName{chop, "snd_chop"},
    SoundName{mine, "snd_mine"},
    SoundName{swing, "snd_swing"},
    SoundName{hurt, "snd_hurt"},
    SoundName{eat_1, "snd_eat_1"},
    SoundName{eat_2, "snd_eat_2"},
    SoundName{step_1, "snd_step_1"},
    SoundName{step_2, "snd_step_2"},
    SoundName{splash_1, "snd_splash_1"},
    SoundName{splash_2, "snd_splash_2"},
    SoundName{heartbeat, "snd_heartbeat"},
    SoundName{thunder, "snd_thunder"},
    SoundName{arrow_hit_1, "snd_arrow_hit_1"},
    SoundName{arrow_hit_2, "snd_arrow_hit_2"},
    SoundName{arrow_hit_3, "snd_arrow_hit_3"},
    SoundName{fish_cast, "snd_fish_cast"},
    SoundName{fish_bite, "snd_fish_bite"},
    SoundName{fish_bite_over, "snd_fish_bite_over"},
    SoundName{craft, "snd_craft"},
    SoundName{click, "snd_click"},
    SoundName{tick, "snd_tick"},
    SoundName{voicelow, "snd_voicelow"},
    SoundName{voicemed, "snd_voicemed"},
    SoundName{voicehigh, "snd_voicehigh"},
    SoundName{textbox_sfx_shock, "snd_textbox_sfx_shock"},
    SoundName{textbox_select, "snd_textbox_select"},
    SoundName{textbox_close, "snd_textbox_close"},
    SoundName{apply, "snd_apply"},
    SoundName{mus_menu, "mus_menu"},
    SoundName{mus_day, "mus_day"},
    SoundName{mus_night, "mus_night"},
    SoundName{mus_credits, "mus_credits"},
    SoundName{mus_combat, "mus_combat"},
    SoundName{mus_underground, "mus_underground"},
    SoundName{mus_death, "mus_death"},
};

// Compares each row with the one before it: 32 followed by 200 passes, since gaps are allowed,
// while 13 followed by 13 fails.
constexpr bool in_number_order() {
    for (std::size_t i = 1; i < sound_names.size(); ++i)
        if (sound_names[i - 1].id >= sound_names[i].id) return false;
    return true;
}
// Only the order is proved here: a constant without a row still compiles and is absent from the
// list.
static_assert(in_number_order(), "sound numbers are listed once each, ascending");
}  // namespace

std::span<const SoundName> all_sound_names() { return sound_names; }

}  // namespace snd
