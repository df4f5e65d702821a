#include "crafting/find_target.hpp"

engine::InstanceId scr_find_target(double x1, double y1, double x2, double y2, int target_type, int search_mode,
                                   int target_mode) {
    return engine::noone;
}

ProbeRect discover_rectangle(double x, double y, int facing) {
    switch (facing) {
        case 0: return {x, y - 8, x + 40, y + 4};
        case 2: return {x - 5, y, x + 5, y - 30};
        case 4: return {x, y - 8, x - 30, y};
        case 6: return {x - 5, y, x + 5, y + 30};
        default: return {x, y, x, y};
    }
}

ProbeRect object_discover(const engine::Instance& player, int facing) {
    const ProbeRect r = discover_rectangle(player.x, player.y, facing);
    scr_find_target(r.x1, r.y1, r.x2, r.y2, 0, search_rectangle, target_mode_action);
    return r;
}
