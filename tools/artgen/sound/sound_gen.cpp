#include "tools/artgen/sound/sound_gen.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "data/sound_ids.hpp"
#include "data/tracks.hpp"
#include "tools/artgen/sound/effects.hpp"
#include "tools/artgen/sound/music.hpp"
#include "tools/artgen/sound/wav.hpp"

namespace artgen {

namespace {

// Every effect plays at one loudness (RMS over the whole sound), so none drowns the others however
// often it plays. A sound whose peaks would pass the ceiling at that level has them rounded off by a
// soft knee instead; the knee is a function of the sample alone, so a loop's seam stays unbroken.
constexpr double effect_rms_db = -20;
constexpr double knee = 0.6, ceiling = 0.89;

double rms_of(const sound::Signal& s) {
    double e = 0;
    for (float v : s) e += static_cast<double>(v) * v;
    return std::sqrt(e / static_cast<double>(std::max<std::size_t>(s.size(), 1)));
}

float soft_knee(double v) {
    const double a = std::abs(v);
    if (a <= knee) return static_cast<float>(v);
    const double over = (a - knee) / (ceiling - knee);
    return static_cast<float>(std::copysign(knee + (ceiling - knee) * std::tanh(over), v));
}

void level_effect(sound::Signal& signal) {
    const sound::Signal dry = signal;
    double gain = std::pow(10.0, effect_rms_db / 20) / std::max(rms_of(dry), 1e-9);
    // The knee takes a little off the loudest sounds; a few rounds of correction win it back.
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < dry.size(); ++i) signal[i] = soft_knee(dry[i] * gain);
        gain *= std::clamp(std::pow(10.0, effect_rms_db / 20) / std::max(rms_of(signal), 1e-9), 1.0, 1.5);
    }
}

bool track_loops(int id) {
    for (const data::TrackRecord& t : data::track_records())
        if (t.track_sound == id) return t.track_loop != 0;
    return true;
}

// A piece that plays once ends on a fade to silence rather than stopping mid-phrase.
void fade_out_end(sound::Signal& signal, int rate, double seconds) {
    const std::size_t n = signal.size(), fade = std::min(n, static_cast<std::size_t>(seconds * rate));
    for (std::size_t k = 0; k < fade; ++k) {
        const double u = static_cast<double>(k) / static_cast<double>(fade);  // 0 at the end
        signal[n - 1 - k] = static_cast<float>(signal[n - 1 - k] * (0.5 - 0.5 * std::cos(sound::pi * u)));
    }
}

}  // namespace

Pcm synthesise_sound(int id) {
    using namespace sound;
    const bool music = snd::is_music(id);
    const int rate = music ? music_rate : effect_rate;
    Signal signal = music ? compose_music(id, rate) : make_effect(id, rate);
    if (signal.empty()) return {};
    if (!music) level_effect(signal);
    else if (!track_loops(id)) fade_out_end(signal, rate, 4.0);
    // Each sound dithers with its own stream, so one sound's change leaves the others' bytes alone.
    Rng dither(0xD17E5EEDull ^ static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull);
    return {rate, to_pcm16(signal, dither)};
}

bool sound_loops(int id) { return snd::is_music(id) ? track_loops(id) : sound::effect_loops(id); }

std::vector<SoundEntry> write_sounds(const std::string& asset_dir) { return write_sounds(asset_dir, SoundSet::all); }

std::vector<SoundEntry> write_sounds(const std::string& asset_dir, SoundSet set) {
    const std::filesystem::path folder = std::filesystem::path(asset_dir) / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
    std::vector<SoundEntry> entries;
    for (const snd::SoundName& s : snd::all_sound_names()) {
        if (set == SoundSet::effects && snd::is_music(s.id)) continue;
        const Pcm pcm = synthesise_sound(s.id);
        if (pcm.samples.empty()) throw std::logic_error(std::string("no synthesis for ") + s.name);
        const std::string file = std::string("sounds/") + s.name + ".wav";
        const std::string error = sound::write_file_atomically((std::filesystem::path(asset_dir) / file).string(),
                                                               sound::encode_wav(pcm.sample_rate, pcm.samples));
        if (!error.empty()) throw std::runtime_error(error);
        entries.push_back({s.id, s.name, file});
    }
    return entries;
}

}  // namespace artgen
