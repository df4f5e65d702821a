#pragma once

// The state dump's "objects" section: the interaction menu, the chest window and every live placed
// object with the state its cell record holds, the fires' light and the held torch's flame.
void add_objects_dump_section();
