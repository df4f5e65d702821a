#pragma once

// The state dump's "farming" section: the terrain codes of the 5 x 5 tiles centred on the
// character's tile (rows top to bottom), the fishing cast under way (or null: whether presses
// count, whether a fish bites, the float's spot and the frames left on the bite and its window)
// and the cookings running.
void add_farming_dump_section();
