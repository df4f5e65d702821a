#include "tools/artgen/sound/sound_gen.hpp"

#include <filesystem>
#include <stdexcept>

#include "data/sound_ids.hpp"
#include "tools/artgen/sound/effects.hpp"
#include "tools/artgen/sound/music.hpp"
#include "tools/artgen/sound/wav.hpp"

namespace artgen {

Pcm synthesise_sound(int id) {
    using namespace sound;
    const bool music = snd::is_music(id);
    const int rate = music ? music_rate : effect_rate;
    const Signal signal = music ? compose_music(id, rate) : make_effect(id, rate);
    if (signal.empty()) return {};
    // Each sound dithers with its own stream, so one sound's change leaves the others' bytes alone.
    Rng dither(0xD17E5EEDull ^ static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull);
    return {rate, to_pcm16(signal, dither)};
}

bool sound_loops(int id) { return snd::is_music(id) || sound::effect_loops(id); }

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
