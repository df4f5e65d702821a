#pragma once

// The "vitals" and "sound" sections of the harness's state dump: the derived health, the penalties
// and the status rows with the strip and the body status window; the channels' gains, the music
// chosen and playing, the footsteps and the heartbeat.
void add_vitals_dump_sections();
