#pragma once

// After a change of interface size: the window positions go back to their defaults for the new
// size, and the open interface windows are made again, each as visible as it was.
void scr_reset_gui_positions();
void scr_gui_reinit();
// A stored place that would put its window (partly) outside the interface, as a save made under a
// larger interface can, goes back to its default; every other place is kept. Run at world entry,
// so that the places the interface file brought back stay where the player left them.
void keep_gui_positions_inside();
