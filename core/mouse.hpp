#pragma once

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The pointer: touch 0 (or the mouse) in interface pixels for every control's hover and tap
// tests, and the flag that a control has taken the current press. Made on entering the world and
// by the front end. While the player exists it also looks up what each new touch taps in the world
// (the joystick runs before it, so a tap on a target takes the touch back from the stick).
class obj_mouse : public engine::Instance {
    ENGINE_KIND(obj_mouse, engine::Instance, kinds::obj_mouse)
public:
    // Before the controls of the same phase read the pointer.
    static constexpr int phase_order = -5;
    void on_create() override;
    void on_begin_step() override;
    void on_pointer_release() override;
};
