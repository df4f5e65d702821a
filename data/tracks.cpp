#include "data/tracks.hpp"

#include <cmath>

#include "data/sound_ids.hpp"

namespace data {

namespace {
constexpr int no_sound = -4;

constexpr std::array<TrackRecord, 8> tracks{{
    // sound, length s, loop, fade-in, fade-out, gain, reserved, index
    {snd::mus_menu, 84, 0, 1, 1, 0, 1, 0},
    {no_sound, 0, 0, 1, 1, 1, 1, 1},  // never chosen
    {snd::mus_day, 237, 1, 1, 1, 0, 1, 2},
    {snd::mus_night, 185, 1, 1, 1, 0, 1, 3},
    {snd::mus_credits, 126, 0, 0, 1, 1, 0, 4},
    {snd::mus_combat, 190, 0, 1, 1, 1, 0, 5},
    {snd::mus_underground, 240, 0, 1, 1, 0, 1, 6},
    {snd::mus_death, 35, 0, 1, 1, 0, 1, 7},
}};
static_assert(tracks.size() == 8);

constexpr bool indices_are_record_numbers() {
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].track_index != static_cast<int>(i)) return false;
    return true;
}
static_assert(indices_are_record_numbers());
}  // namespace

const std::array<TrackRecord, 8>& track_records() { return tracks; }

}  // namespace data

engine::Value scr_sound_data_get(double n) {
    const auto& tracks = data::track_records();
    // Range first: converting a NaN or a huge number to an integer is undefined.
    if (!(n >= 0 && n < static_cast<double>(tracks.size())) || std::floor(n) != n) return engine::Value(-1);
    const data::TrackRecord& t = tracks[static_cast<std::size_t>(n)];
    return engine::Value(engine::Row{t.track_sound, t.track_length_s, t.track_loop, t.track_fade_in, t.track_fade_out,
                                     t.track_gain, t.track_reserved, t.track_index});
}
