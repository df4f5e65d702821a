#include "items/item_use.hpp"

#include <string>

#include "crafting/fires.hpp"
#include "crafting/fishing.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"

namespace {

void not_yet(const std::string& what) {
    engine::debug_log(what + ": not in the game yet; nothing happens");
}

}  // namespace

void handle_place_item(int, double item, double, int, double seconds, int blocking) {
    not_yet("Placing item " + engine::number_to_text(item) + " (" + engine::number_to_text(seconds) + " s, blocking " +
            std::to_string(blocking) + ")");
}

void handle_remove_detail(int, double item, double, int, double seconds, int) {
    not_yet("Digging with item " + engine::number_to_text(item) + " (" + engine::number_to_text(seconds) + " s)");
}

void torch_flame_light() {
    torch_fire_start();
}

void torch_flame_put_out() {
    torch_fire_end();
}

void fishing_cast_end() {
    fishing_end_cast();
}
