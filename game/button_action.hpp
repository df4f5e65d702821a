#pragma once

#include "interface/button_action.hpp"

class obj_dynamic_button;

// Runs the button's release code (its action; 0 or below: the item option of its slot).
void button_action_run(obj_dynamic_button& button);
// Runs the button's hold code.
void button_hold_run(obj_dynamic_button& button);
// Whether a release code has a row (tests and tools).
bool button_action_known(int code);
