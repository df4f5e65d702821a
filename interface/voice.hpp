#pragma once

// The voice blip of typed text. It plays straight through the audio player, outside the sound
// emitters and their volumes.
void play_voice_blip();
