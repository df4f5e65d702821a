#pragma once

// Sound. Sounds are the ids of the manifest (engine::sprites().sound(id)); playing one gives a
// handle to that one playback. Sounds of ten seconds or more (the music) are streamed from their
// files while they play; shorter ones are read whole and kept. Emitters group playbacks under one gain (the music, effects and
// misc channels of the game). Without an audio device (and always in headless runs) everything
// behaves the same but nothing is heard: playbacks last as long as their files would play.
//
//   int effects = engine::audio_emitter_create();
//   engine::audio_emitter_gain(effects, sfx_volume);
//   engine::SoundHandle s = engine::audio_play_sound_on(effects, snd_pickup, false, 1);
//   engine::audio_sound_gain(s, 0, 0);
//   engine::audio_sound_gain(s, 1, 3000);             // fade in over three seconds
//   if (engine::audio_is_playing(s)) ...

namespace engine {

using SoundHandle = int;
// The explicit "no sound". Handles of playbacks start at 1, so 0 and negative numbers never name one.
constexpr SoundHandle no_sound = -1;

// At most this many playbacks at once; a new one takes the place of the lowest-priority playback of
// no higher priority than its own (the oldest among equals), or does not play.
constexpr int audio_max_playbacks = 32;

int audio_emitter_create();
// Stops what plays on it and frees it.
void audio_emitter_free(int emitter);
bool audio_emitter_exists(int emitter);
void audio_emitter_gain(int emitter, double gain);
double audio_emitter_get_gain(int emitter);  // 0 for an emitter that does not exist

// On an emitter (its gain times the playback's own); no_sound when the emitter or the sound does
// not exist or no place is free.
SoundHandle audio_play_sound_on(int emitter, int sound, bool loop, int priority);
// Outside every emitter, at the playback's own gain only.
SoundHandle audio_play_sound(int sound, int priority, bool loop);

// Moves the playback's own gain to `gain` over `milliseconds` (at once for 0 or less).
void audio_sound_gain(SoundHandle sound, double gain, int milliseconds);
double audio_sound_get_gain(SoundHandle sound);
void audio_stop_sound(SoundHandle sound);
bool audio_is_playing(SoundHandle sound);
void audio_stop_all();
int audio_playing_count();
// Playbacks that have not ended on one emitter (0 for an emitter that does not exist).
int audio_emitter_playing_count(int emitter);

// Whether sound reaches a device (false when silent).
bool audio_has_device();
// Stops everything and opens the sound device (true) or goes silent (false), whatever the platform
// chose: for a headless run that must hear what plays, as a test does with SDL's driver that
// writes the mix to a file.
void audio_use_device(bool device);
// The device's rate and channels; false without a device or for samples other than signed 16-bit.
bool audio_device_spec(int& rate, int& channels);

// Moves the clock of fades and silent playbacks on; the frame calls it with each frame's time,
// tests call it by hand.
void audio_step(double milliseconds);

}  // namespace engine
