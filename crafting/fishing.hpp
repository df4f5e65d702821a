#pragma once

#include <array>
#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// One cast of the fishing line, at most one at a time. Made only by find_fishing_spot, at the rod's
// tip, with the float's spot set in the same step. After a second or two it is ready; fish bite at
// random times, each bite lasting a few seconds, and the action key during a bite rolls the catch.
// Walking reels the line in, the action key without a bite pulls it in empty, and equipping another
// main-hand item ends it (fishing_cast_end). Every ending holds the action key back for 1.5 s.
class obj_action_fishing : public engine::Instance {
    ENGINE_KIND(obj_action_fishing, engine::Instance, kinds::obj_action_fishing)
public:
    static constexpr int bite_timer = 0;    // until the next bite
    static constexpr int window_timer = 1;  // how long a bite lasts
    static constexpr int float_timer = 2;   // the next float frame
    static constexpr int ready_timer = 3;   // until presses count
    static constexpr double wait_after_s = 1.5;
    static constexpr double line_step = 0.005;

    int type = 0;  // not a target
    double xSpot = 0, ySpot = 0;  // the float; the line starts at the instance's own position
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int activated = 0;
    int bite_active = 0;
    int float_state = 0;
    std::string message;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;

    // The action key: without a bite nothing is caught; with one the catch is rolled. Ends the cast.
    void pull_line();
};

// The box searched for water, in tiles from the character's tile: to the right, down, left, up.
struct FishingReach {
    int right = 0, down = 0, left = 0, up = 0;
};
FishingReach fishing_reach(int facing);

// The catch of roll 0..20 with the draw that splits a roll's choices (0..3; rolls 1, 3 and 4 read it):
// item 0 for none.
struct FishingCatch {
    int item = 0;
    int count = 0;
};
FishingCatch fishing_catch(int roll, int variant);
// A rolled catch is landed when the draw 0..5 is 4 or less.
inline bool fishing_lands(int draw) {
    return draw <= 4;
}

// Seconds until a bite, from the pick of the waiting table and a draw from [0, 10): the first
// bite after a cast, and the next one after a bite that ran out.
double first_bite_seconds(int pick, double spread);
double next_bite_seconds(int pick, double spread);
constexpr int first_bite_picks = 12, next_bite_picks = 7;
// How long a bite lasts, from a draw from [0, 3).
inline double bite_window_seconds(double draw) {
    return 0.5 + draw;
}

// The miss texts by roll 0..8 (the last three say nothing).
std::string fishing_miss_speech(int roll);

// Looks for water in front of the character and casts the line there; 1 when a cast started, 0 when
// one exists already or no water was found (the caller then swings the rod).
int find_fishing_spot();

// Ends the cast under way, if any (a new main-hand item ends it).
void fishing_end_cast();
