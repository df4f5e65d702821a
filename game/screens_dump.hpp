#pragma once

// The state dump's sections of the settings window ("settings_window": its tab, pending values,
// labels and key capture, with what is applied: the window, the interface size and the channels'
// gains), the credits ("credits": the pair on show) and the leaderboards ("leaderboards": the
// service's login, its view, the posting dialogs and the boards as stored).
void add_screens_dump_sections();
