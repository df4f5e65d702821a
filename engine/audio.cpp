#include "engine/audio.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "engine/files.hpp"
#include "engine/media_internal.hpp"
#include "engine/sprites.hpp"

namespace engine {

namespace {

// Sounds that play this long or longer (the music) are streamed from their files as they play:
// decoded whole at the device's rate, a piece of music takes tens of megabytes. Effects are short
// and stay in memory.
constexpr double streamed_from_ms = 10000;

// Where a WAV file's samples are and what they are.
struct WavFormat {
    std::uint16_t tag = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, byte_rate = 0;
    std::uint32_t data_offset = 0, data_size = 0;
    bool pcm() const { return tag == 1 && (bits == 8 || bits == 16) && channels >= 1 && channels <= 2 && rate > 0; }
    double length_ms() const { return byte_rate ? data_size * 1000.0 / byte_rate : 0; }
};

// One streamed playback: its file, read a piece at a time in the mixer's thread, converted to the
// device's format, and written over the silent chunk its channel plays (the channel's volume then
// applies as to any sound).
struct Stream {
    SDL_RWops* file = nullptr;
    SDL_AudioStream* convert = nullptr;
    WavFormat wav;
    std::uint32_t left = 0;  // bytes of samples not read yet
    bool loop = false;
    bool drained = false;         // the file's end is in the converter
    std::atomic<bool> ended{false};  // and everything of it has been played
    ~Stream() {
        if (convert) SDL_FreeAudioStream(convert);
        if (file) SDL_RWclose(file);
    }
};

struct Playback {
    SoundHandle handle = no_sound;
    int sound = -1;
    int emitter = -1;  // -1: outside the emitters
    int channel = -1;  // mixer channel; -1 when silent
    int priority = 0;
    bool loop = false;
    double start_ms = 0;
    double length_ms = 0;
    // The own gain moves from `from` to `to` between fade_start_ms and fade_start_ms + fade_ms.
    double from = 1, to = 1, fade_start_ms = 0, fade_ms = 0;
    std::shared_ptr<Stream> stream;  // a streamed sound's file; the mixer lets go of it on a halt

    double gain(double now) const {
        if (fade_ms <= 0 || now >= fade_start_ms + fade_ms) return to;
        double t = std::clamp((now - fade_start_ms) / fade_ms, 0.0, 1.0);
        return from + (to - from) * t;
    }
};

struct Audio {
    bool device = false;
    std::map<int, double> emitters;  // id -> gain
    int next_emitter = 1;
    std::vector<Playback> playing;  // oldest first
    SoundHandle next_handle = 1;
    std::map<int, Mix_Chunk*> chunks;
    std::map<int, double> lengths_ms;  // how long each sound's file plays
    std::vector<std::uint8_t> silence = std::vector<std::uint8_t>(4096, 0);
    Mix_Chunk* silent_chunk = nullptr;  // what a streamed playback's channel plays under its stream
    int device_rate = 0, device_channels = 0;
    Uint16 device_format = 0;
    std::vector<bool> channel_used = std::vector<bool>(audio_max_playbacks, false);
};

Audio& audio() {
    static Audio a;
    return a;
}

double now_ms() { return media::context().clock_us / 1000.0; }

void update();

std::string sound_path(const SoundInfo& info) { return path_join(asset_dir(), info.file); }

std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A WAV file's header alone: its length never needs the samples decoded, and a stream starts
// reading at the samples.
WavFormat wav_format(const std::string& path) {
    WavFormat f;
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return WavFormat{};
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return WavFormat{};
        std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return WavFormat{};
            f.tag = le16(fmt);
            f.channels = le16(fmt + 2);
            f.rate = le32(fmt + 4);
            f.byte_rate = le32(fmt + 8);
            f.bits = le16(fmt + 14);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            f.data_offset = static_cast<std::uint32_t>(in.tellg());
            f.data_size = size;
            return f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return WavFormat{};
}

// The mixer's thread: fills the channel's piece of sound from the stream.
void stream_effect(int, void* out, int length, void* data) {
    Stream& s = *static_cast<Stream*>(data);
    auto* bytes = static_cast<std::uint8_t*>(out);
    std::uint8_t piece[16384];
    bool read_since_start = true;
    while (!s.drained && SDL_AudioStreamAvailable(s.convert) < length) {
        const std::size_t got =
            s.left == 0 ? 0 : SDL_RWread(s.file, piece, 1, std::min<std::size_t>(sizeof piece, s.left));
        if (got > 0) {
            s.left -= static_cast<std::uint32_t>(got);
            SDL_AudioStreamPut(s.convert, piece, static_cast<int>(got));
            read_since_start = true;
            continue;
        }
        // The end of the samples (or of a file cut short): from the start again, unless the last
        // start gave nothing either.
        if (s.loop && read_since_start && SDL_RWseek(s.file, s.wav.data_offset, RW_SEEK_SET) >= 0) {
            s.left = s.wav.data_size;
            read_since_start = false;
            continue;
        }
        SDL_AudioStreamFlush(s.convert);
        s.drained = true;
    }
    const int given = std::max(0, SDL_AudioStreamGet(s.convert, bytes, length));
    if (given < length) std::memset(bytes + given, 0, static_cast<std::size_t>(length - given));
    if (s.drained && SDL_AudioStreamAvailable(s.convert) == 0) s.ended = true;
}

// Opens a stream of the sound's file for the device; null where the file is no plain PCM WAV.
std::shared_ptr<Stream> open_stream(const std::string& path, bool loop) {
    const Audio& a = audio();
    auto s = std::make_shared<Stream>();
    s->wav = wav_format(path);
    if (!s->wav.pcm()) return nullptr;
    s->file = SDL_RWFromFile(path.c_str(), "rb");
    if (!s->file || SDL_RWseek(s->file, s->wav.data_offset, RW_SEEK_SET) < 0) return nullptr;
    s->convert = SDL_NewAudioStream(s->wav.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(s->wav.channels),
                                    static_cast<int>(s->wav.rate), a.device_format,
                                    static_cast<Uint8>(a.device_channels), a.device_rate);
    if (!s->convert) return nullptr;
    s->left = s->wav.data_size;
    s->loop = loop;
    return s;
}

Mix_Chunk* chunk_for(int sound) {
    Audio& a = audio();
    auto it = a.chunks.find(sound);
    if (it != a.chunks.end()) return it->second;
    const SoundInfo* info = sprites().sound(sound);
    Mix_Chunk* chunk = nullptr;
    if (info) {
        chunk = Mix_LoadWAV(sound_path(*info).c_str());
        if (!chunk) media::log("cannot load sound %s: %s", info->name.c_str(), Mix_GetError());
    }
    a.chunks[sound] = chunk;
    return chunk;
}

double length_for(int sound) {
    Audio& a = audio();
    auto it = a.lengths_ms.find(sound);
    if (it != a.lengths_ms.end()) return it->second;
    const SoundInfo* info = sprites().sound(sound);
    double length = info ? wav_format(sound_path(*info)).length_ms() : 0;
    a.lengths_ms[sound] = length;
    return length;
}

double emitter_gain_of(const Playback& p) {
    if (p.emitter < 0) return 1;
    auto it = audio().emitters.find(p.emitter);
    return it == audio().emitters.end() ? 0 : it->second;
}

void apply_volume(const Playback& p) {
    if (p.channel < 0) return;
    double g = std::clamp(emitter_gain_of(p) * p.gain(now_ms()), 0.0, 1.0);
    Mix_Volume(p.channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
}

// Stops a channel; a streamed playback's effect lets go of its stream before the stream goes.
void halt(const Playback& p) {
    if (p.channel < 0) return;
    Mix_HaltChannel(p.channel);
    if (p.stream) Mix_UnregisterAllEffects(p.channel);
}

void end_playback(std::vector<Playback>::iterator it) {
    Audio& a = audio();
    if (it->channel >= 0) {
        halt(*it);
        a.channel_used[static_cast<size_t>(it->channel)] = false;
    }
    a.playing.erase(it);
}

std::vector<Playback>::iterator find(SoundHandle h) {
    auto& v = audio().playing;
    return std::find_if(v.begin(), v.end(), [h](const Playback& p) { return p.handle == h; });
}

bool finished(const Playback& p, double now) {
    if (p.stream) return p.stream->ended.load();
    if (p.channel >= 0) return Mix_Playing(p.channel) == 0;
    return !p.loop && now - p.start_ms >= p.length_ms;
}

SoundHandle play(int emitter, int sound, bool loop, int priority) {
    Audio& a = audio();
    if (emitter >= 0 && !a.emitters.count(emitter)) return no_sound;
    if (!sprites().sound(sound)) return no_sound;
    if (static_cast<int>(a.playing.size()) >= audio_max_playbacks) {
        auto victim = a.playing.end();
        for (auto it = a.playing.begin(); it != a.playing.end(); ++it)
            if (it->priority <= priority && (victim == a.playing.end() || it->priority < victim->priority)) victim = it;
        if (victim == a.playing.end()) return no_sound;
        end_playback(victim);
    }
    Playback p;
    p.sound = sound;
    p.emitter = emitter;
    p.priority = priority;
    p.loop = loop;
    p.start_ms = now_ms();
    if (a.device) {
        auto free_channel = std::find(a.channel_used.begin(), a.channel_used.end(), false);
        if (free_channel == a.channel_used.end()) return no_sound;
        p.channel = static_cast<int>(free_channel - a.channel_used.begin());
        if (length_for(sound) >= streamed_from_ms && a.silent_chunk)
            p.stream = open_stream(sound_path(*sprites().sound(sound)), loop);
        if (p.stream) {
            // The stream is written over a silence that plays for as long as the stream does.
            if (!Mix_RegisterEffect(p.channel, stream_effect, nullptr, p.stream.get())) return no_sound;
            apply_volume(p);
            if (Mix_PlayChannel(p.channel, a.silent_chunk, -1) < 0) {
                Mix_UnregisterAllEffects(p.channel);
                return no_sound;
            }
        } else {
            Mix_Chunk* chunk = chunk_for(sound);
            if (!chunk) return no_sound;
            apply_volume(p);
            if (Mix_PlayChannel(p.channel, chunk, loop ? -1 : 0) < 0) return no_sound;
        }
        *free_channel = true;
    } else {
        p.length_ms = length_for(sound);
    }
    p.handle = a.next_handle++;
    a.playing.push_back(p);
    return p.handle;
}

}  // namespace

namespace media {

void audio_start(bool with_device) {
    Audio& a = audio();
    a = Audio{};
    if (!with_device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio device (%s): playing silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("cannot open the audio device (%s): playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(audio_max_playbacks);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    a.device_rate = frequency;
    a.device_format = format;
    a.device_channels = channels;
    a.silent_chunk = Mix_QuickLoad_RAW(a.silence.data(), static_cast<Uint32>(a.silence.size()));
    a.device = true;
}

void audio_stop() {
    Audio& a = audio();
    audio_stop_all();
    if (a.device) {
        for (auto& [id, chunk] : a.chunks)
            if (chunk) Mix_FreeChunk(chunk);
        if (a.silent_chunk) Mix_FreeChunk(a.silent_chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    a = Audio{};
}

}  // namespace media

namespace {

// Fades move on and finished playbacks end.
void update() {
    Audio& a = audio();
    double now = now_ms();
    for (auto it = a.playing.begin(); it != a.playing.end();) {
        if (finished(*it, now)) {
            // A finished stream's channel still plays its silence.
            if (it->stream) halt(*it);
            if (it->channel >= 0) a.channel_used[static_cast<size_t>(it->channel)] = false;
            it = a.playing.erase(it);
            continue;
        }
        apply_volume(*it);
        ++it;
    }
}

}  // namespace

int audio_emitter_create() {
    int id = audio().next_emitter++;
    audio().emitters[id] = 1;
    return id;
}

void audio_emitter_free(int emitter) {
    Audio& a = audio();
    if (!a.emitters.count(emitter)) return;
    for (auto it = a.playing.begin(); it != a.playing.end();) {
        if (it->emitter == emitter) {
            end_playback(it);
            it = a.playing.begin();
        } else {
            ++it;
        }
    }
    a.emitters.erase(emitter);
}

bool audio_emitter_exists(int emitter) { return audio().emitters.count(emitter) > 0; }

void audio_emitter_gain(int emitter, double gain) {
    auto it = audio().emitters.find(emitter);
    if (it == audio().emitters.end()) return;
    it->second = std::max(0.0, std::isnan(gain) ? 0.0 : gain);
    for (const Playback& p : audio().playing)
        if (p.emitter == emitter) apply_volume(p);
}

double audio_emitter_get_gain(int emitter) {
    auto it = audio().emitters.find(emitter);
    return it == audio().emitters.end() ? 0 : it->second;
}

SoundHandle audio_play_sound_on(int emitter, int sound, bool loop, int priority) {
    if (emitter < 0) return no_sound;
    return play(emitter, sound, loop, priority);
}

SoundHandle audio_play_sound(int sound, int priority, bool loop) { return play(-1, sound, loop, priority); }

void audio_sound_gain(SoundHandle sound, double gain, int milliseconds) {
    auto it = find(sound);
    if (it == audio().playing.end()) return;
    double now = now_ms();
    it->from = it->gain(now);
    it->to = std::max(0.0, std::isnan(gain) ? 0.0 : gain);
    it->fade_start_ms = now;
    it->fade_ms = milliseconds > 0 ? milliseconds : 0;
    apply_volume(*it);
}

double audio_sound_get_gain(SoundHandle sound) {
    auto it = find(sound);
    return it == audio().playing.end() ? 0 : it->gain(now_ms());
}

void audio_stop_sound(SoundHandle sound) {
    auto it = find(sound);
    if (it != audio().playing.end()) end_playback(it);
}

bool audio_is_playing(SoundHandle sound) {
    auto it = find(sound);
    return it != audio().playing.end() && !finished(*it, now_ms());
}

void audio_stop_all() {
    while (!audio().playing.empty()) end_playback(audio().playing.begin());
}

int audio_playing_count() { return static_cast<int>(audio().playing.size()); }

int audio_emitter_playing_count(int emitter) {
    const double now = now_ms();
    return static_cast<int>(std::count_if(audio().playing.begin(), audio().playing.end(), [&](const Playback& p) {
        return p.emitter == emitter && !finished(p, now);
    }));
}

bool audio_has_device() { return audio().device; }

void audio_use_device(bool device) {
    media::audio_stop();
    media::audio_start(device);
}

bool audio_device_spec(int& rate, int& channels) {
    const Audio& a = audio();
    rate = a.device_rate;
    channels = a.device_channels;
    return a.device && a.device_format == AUDIO_S16SYS;
}

void audio_step(double milliseconds) {
    if (milliseconds > 0) media::context().clock_us += milliseconds * 1000;
    update();
}

}  // namespace engine
