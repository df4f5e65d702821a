#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen::sound {

// A canonical 44-byte-header RIFF/WAVE file: 16-bit PCM, mono.
std::vector<std::uint8_t> encode_wav(int sample_rate, const std::vector<std::int16_t>& samples);

// Writes to a temporary name beside the target and renames it over, so an interrupted build never
// leaves half a file. Returns an empty text on success, else what went wrong.
std::string write_file_atomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace artgen::sound
