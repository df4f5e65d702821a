#pragma once

class obj_enemy_structure;

// Steps of an animal's frame that other kinds share (the pet's step is built from the same).

// The death and respawn step: at health 0 or less the creature is a hidden, passable corpse whose
// wander, hit and sight timers stand and whose respawn time runs down; once that is over and it is
// out of view it revives where it died, at full health, idle and without a target. True while it was
// dead at the start: nothing else of its step runs then.
bool scr_npc_check_dead(obj_enemy_structure& self);

// The sight scheduling: a creature that seeks enemies, holds no live target and is at most alerted
// arms its sight search 5 frames and 2 to 3 s ahead, unless one is already due.
void scr_npc_find_enemy(obj_enemy_structure& self);

// The timers 1, 2, 3 and 5 and the end of the frame (facing, sheet, animation) of an animal; the
// pet runs the same.
void scr_animal_timer(obj_enemy_structure& self, int n);
void scr_animal_end_step(obj_enemy_structure& self);
