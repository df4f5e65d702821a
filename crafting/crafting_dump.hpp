#pragma once

// The "crafting" section of the state dump: the crafting menu (open tab, list position, active row,
// panel and entries), the recipe window (its recipe, place, whether a craft runs and its bar), the
// crafting sound, the action wait, and the feedback a craft gives (the banner shown or queued, the
// text log's lines).
void add_crafting_dump_section();
