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
