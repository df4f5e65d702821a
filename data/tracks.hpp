#pragma once

#include <array>

#include "engine/value.hpp"

// The music track records: which piece plays for each musical situation, for how long, and how it
// fades. The sound controller reads them through scr_sound_data_get.

// Field indices of a track record row.
namespace td {
constexpr int track_sound = 0;     // music sound id; -4 = none
constexpr int track_length = 1;    // seconds played before the track is changed
constexpr int track_loop = 2;      // 1 = played looped
constexpr int track_fade_in = 3;   // 1 = gain rises from 0 to 1 over 3 s
constexpr int track_fade_out = 4;  // 1 = faded out over 3 s when changed, 0 = stopped at once
constexpr int track_gain = 5;      // gain when there is no fade-in
constexpr int track_reserved = 6;  // nothing reads it
constexpr int track_index = 7;     // the record's own number
constexpr int field_count = 8;
}  // namespace td

namespace data {

struct TrackRecord {
    int track_sound;
    double track_length_s;
    int track_loop;
    int track_fade_in;
    int track_fade_out;
    double track_gain;
    int track_reserved;
    int track_index;
};

// Records 0 to 7, indexed by their number.
const std::array<TrackRecord, 8>& track_records();

}  // namespace data

// The positional record of track n (0 to 7); -1 for any other number, non-whole ones included.
engine::Value scr_sound_data_get(double n);
