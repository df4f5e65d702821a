#pragma once

// The state dump's "characters" section: character select's slots and buttons, character
// creation's choices and name, the delete question, and what creation left for the loader.
void add_character_dump_section();
