#include "items/ground_item.hpp"

#include "items/drop_item.hpp"

#include "data/items.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"

void obj_ground_item::on_create() {
    type = data::type_ground_item;
    image_speed = 0;
}

obj_ground_item* add_ground_item(double x, double y, double item, double count, double durability, int flag) {
    auto* inst = engine::runtime().create<obj_ground_item>(engine::round(x), engine::round(y));
    inst->item_data = engine::Row{item, count, durability};
    inst->grid_x = static_cast<int>(engine::round(inst->x / 32));
    inst->grid_y = static_cast<int>(engine::round(inst->y / 32));
    const engine::Value icon = data::item_data_get(item, data::itd::item_icon);
    inst->sprite_index = icon.whole();
    inst->depth = -inst->y;
    return inst;
}

void register_item_kinds() {
    engine::runtime().register_kind<obj_ground_item>();
    engine::runtime().register_kind<obj_drop_item>();
}
