#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// What every front-end screen draws: its title across the top, white over a black copy one pixel
// off. The back button and the version label belong to the front end's persistent object.
class FrontScreen : public engine::Instance {
public:
    static constexpr double title_y = 36;  // interface px, level with the back button
    void on_draw_gui() override;

protected:
    explicit FrontScreen(std::string title) : title_(std::move(title)) {}

private:
    std::string title_;
};

// The credits. The roll of names joins it with the credits themselves; until then the screen
// holds its title and leaves by the back button.
class obj_credits : public FrontScreen {
    ENGINE_KIND(obj_credits, engine::Instance, kinds::obj_credits)
public:
    obj_credits() : FrontScreen("Credits") {}
};

// The leaderboards screen, in front of the service's own view.
class obj_leaderboards : public FrontScreen {
    ENGINE_KIND(obj_leaderboards, engine::Instance, kinds::obj_leaderboards)
public:
    obj_leaderboards() : FrontScreen("Leaderboards") {}
};
