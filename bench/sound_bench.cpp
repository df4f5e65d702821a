#include <benchmark/benchmark.h>

#include "data/sound_ids.hpp"
#include "tools/artgen/sound/sound_gen.hpp"

namespace {

// Every effect and interface sound, the part of the synthesis that is not music.
void BM_SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (const snd::SoundName& s : snd::all_sound_names())
            if (!snd::is_music(s.id)) benchmark::DoNotOptimize(artgen::synthesise_sound(s.id));
    }
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

// One music piece; "audio_per_cpu" is seconds of music made per second of work.
void BM_SynthesiseMusic(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    double audio_s = 0;
    for (auto _ : state) {
        const artgen::Pcm pcm = artgen::synthesise_sound(id);
        audio_s += static_cast<double>(pcm.samples.size()) / pcm.sample_rate;
        benchmark::DoNotOptimize(pcm.samples.data());
    }
    state.counters["audio_per_cpu"] = benchmark::Counter(audio_s, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesiseMusic)
    ->Arg(snd::mus_menu)
    ->Arg(snd::mus_day)
    ->Arg(snd::mus_night)
    ->Arg(snd::mus_credits)
    ->Arg(snd::mus_combat)
    ->Arg(snd::mus_underground)
    ->Arg(snd::mus_death)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
