#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

// The cooking record of a raw item, field by field.
namespace cr {
constexpr int cooked_item = 0;
constexpr int cooked_count = 1;
constexpr int cook_message = 2;
constexpr int burnt_item = 3;
constexpr int cook_chance = 4;
constexpr int cook_seconds = 5;
}  // namespace cr

// The cooking record of a raw item: raw meat and raw chicken have one; any other item gets a
// record whose cooked_item is 0.
engine::Value item_cook_recipes(double raw_item);

// One cooking on a campfire: made by the cook step of item use, which has already taken the raw item
// out of the inventory and sets cook_item in the same step. A frame later it holds the action key
// back for the cooking time and shows the raw item over the character; when the time is up the food
// is cooked (cook_chance) or burns. It never looks at the fire again. However it ends, the action key
// waits 2 s more.
class obj_handle_cook : public engine::Instance {
    ENGINE_KIND(obj_handle_cook, engine::Instance, kinds::obj_handle_cook)
public:
    static constexpr int start_timer = 0;
    static constexpr int end_timer = 1;
    static constexpr double wait_after_s = 2;

    int type = 0;  // not a target
    double cook_item = 0;
    engine::Value recipe_data{-1.0};

    void on_create() override;
    void on_timer(int n) override;

private:
    void start();
    void finish();
};

// The four things the character may say when the food burns, by roll 0..3 (the last says nothing).
std::string burnt_speech(int roll, const std::string& burnt_name);

// Whether a cooking whose draw from [0, 1) is `draw` succeeds at that chance.
inline bool cooking_succeeds(double draw, double chance) {
    return draw <= chance;
}

// The cook step of a raw item's use at (x, y): the nearest campfire within 50 px must burn; then
// "You cook the ..." shows, one raw item leaves the inventory and a cooking starts (1). Without a
// campfire in reach the character says "That does nothing.", beside an unlit one "I need to light it
// first!" (0).
int scr_cook_on_campfire(double raw_item, double x, double y);

constexpr double cook_reach_px = 50;
