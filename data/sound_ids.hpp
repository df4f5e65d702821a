#pragma once

// Stable sound numbers. Effects 1-199, voice and interface sounds 200-299, music 300-399.
namespace snd {
// The explicit "no sound": never a valid sound.
constexpr int none = -1;
}  // namespace snd
