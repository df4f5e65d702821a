#pragma once

// After a change of interface size: the window positions go back to their defaults for the new
// size, and the open interface windows are made again, each as visible as it was.
void scr_reset_gui_positions();
void scr_gui_reinit();
