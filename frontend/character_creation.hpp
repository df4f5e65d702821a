#pragma once

#include <array>

#include "frontend/front_screens.hpp"

// The character creation screen: the choices that its buttons step, each wrapping round at its
// ends at the end of every frame. The preview, the name entry and the hand-over to world
// generation join it with character creation itself.
class obj_character_creation : public FrontScreen {
    ENGINE_KIND(obj_character_creation, engine::Instance, kinds::obj_character_creation)
public:
    obj_character_creation() : FrontScreen("Character creation") {}

    // [0] the current choice; the later entries belong to the preview.
    std::array<int, 3> body_index{};
    std::array<int, 5> hair_index{};  // [0] style, [3] colour
    std::array<int, 3> eye_index{};
    std::array<int, 3> ear_index{};
    std::array<int, 3> nose_index{};
    int world_index = 0;

    static constexpr int finish_timer = 1;
    void on_timer(int n) override;
    void on_end_step() override;
};
