#include "world/map_population.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/globals.hpp"
#include "data/creatures.hpp"
#include "data/items.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "data/record_items.hpp"
#include "data/resources.hpp"
#include "data/sprite_defs.hpp"
#include "engine/instance.hpp"
#include "engine/math.hpp"
#include "engine/random.hpp"
#include "world/item_tag.hpp"
#include "world/map_grids.hpp"
#include "world/terrain_codes.hpp"

namespace {

using List = std::span<const MapDefinitionEntry>;

// Unscaled counts, in list order.
constexpr MapDefinitionEntry overworld_resources[] = {
    {1, 50},  {2, 150}, {3, 350}, {4, 150},  {5, 700},  {6, 50},   {7, 50},   {8, 75},
    {9, 50},  {10, 250}, {11, 350}, {12, 150}, {13, 150}, {14, 15},  {15, 15},  {16, 15},
    {17, 15}, {18, 250}, {19, 250}, {20, 250}, {21, 250}, {22, 250}, {23, 75},  {24, 5}};
constexpr MapDefinitionEntry underground_resources[] = {
    {1, 0},  {2, 0},  {3, 15}, {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},
    {10, 0}, {11, 20}, {12, 10}, {13, 10}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {24, 15}};

constexpr MapDefinitionEntry overworld_creatures[] = {
    {1, 75}, {2, 100}, {3, 75},  {4, 60},  {5, 40},  {6, 40},  {7, 75},  {8, 80},  {9, 25}, {10, 0},
    {11, 0}, {12, 40}, {13, 50}, {18, 25}, {19, 25}, {20, 20}, {14, 25}, {15, 25}, {21, 60}};
constexpr MapDefinitionEntry underground_creatures[] = {
    {1, 8}, {2, 0}, {3, 0}, {4, 0}, {5, 5}, {6, 5}, {7, 0}, {8, 0}, {9, 0}, {10, 5},
    {11, 10}, {12, 5}, {13, 5}, {15, 10}};

constexpr MapDefinitionEntry overworld_objects[] = {
    {1, 0}, {2, 0}, {3, 0},   {4, 0},  {5, 0},  {6, 0},  {7, 0}, {8, 0},
    {9, 10}, {10, 12}, {11, 0}, {12, 0}, {13, 5}, {14, 8}, {15, 0}};
constexpr MapDefinitionEntry underground_objects[] = {
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 15}, {19, 16}};

constexpr MapDefinitionEntry overworld_details[] = {
    {1, 150}, {2, 150}, {3, 50}, {4, 50}, {5, 500}, {6, 10000}, {7, 1500}, {8, 2000}, {9, 0}, {10, 200}};
constexpr MapDefinitionEntry underground_details[] = {
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 50}};

// Apples come from two entries; the carrot seed (type 11) from none.
constexpr MapDefinitionEntry overworld_items[] = {
    {1, 100}, {2, 200}, {3, 50}, {4, 200}, {5, 50}, {6, 75}, {6, 40},
    {7, 30},  {8, 25},  {9, 30}, {10, 30}, {12, 25}, {13, 30}};
constexpr MapDefinitionEntry underground_items[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};

List unscaled_list(int map_class, bool underground) {
    switch (map_class) {
        case map_class_resources: return underground ? List(underground_resources) : List(overworld_resources);
        case map_class_creatures: return underground ? List(underground_creatures) : List(overworld_creatures);
        case map_class_objects: return underground ? List(underground_objects) : List(overworld_objects);
        case map_class_details: return underground ? List(underground_details) : List(overworld_details);
        case map_class_items: return underground ? List(underground_items) : List(overworld_items);
        default: return {};
    }
}

struct RuleRow {
    int record;
    PlacementRule rule;
};

constexpr bool yes = true, no = false;

constexpr RuleRow resource_rules[] = {
    {1, {{1, 25, 1}, yes}},    {2, {{7, 24, 19}, yes}},   {3, {{0, 1, 2}, yes}},    {4, {{0, 1, 2}, yes}},
    {5, {{6, 6, 25}, yes}},    {6, {{6, 6, 25}, yes}},    {7, {{12, 12, 12}, yes}}, {8, {{6, 9, 12}, yes}},
    {9, {{0, 1, 2}, yes}},     {10, {{6, 0, 1}, yes}},    {11, {{1, 2, 23}, yes}},  {12, {{0, 1, 6}, yes}},
    {13, {{0, 1, 6}, yes}},    {14, {{6, 6, 25}, yes}},   {15, {{6, 6, 25}, yes}},  {16, {{0, 6, 2}, yes}},
    {17, {{2, 0, 6}, yes}},    {18, {{22, 23, 25}, yes}}, {19, {{6, 1, 12}, yes}},  {20, {{6, 10, 2}, yes}},
    {21, {{2, 23, 22}, yes}},  {22, {{22, 23, 22}, yes}}, {23, {{6, 6, 0}, yes}},   {24, {{0, 0, 13}, yes}}};

// Rat (16), combat dummy (17) and pet (22) have no rule.
constexpr RuleRow creature_rules[] = {
    {1, {{22, 23, 22}, yes}}, {2, {{6, 6, 6}, yes}},    {3, {{6, 6, 6}, yes}},    {4, {{6, 6, 6}, yes}},
    {5, {{0, 1, 2}, no}},     {6, {{0, 1, 6}, no}},     {7, {{6, 6, 6}, yes}},    {8, {{6, 6, 6}, yes}},
    {9, {{6, 6, 6}, yes}},    {10, {{6, 0, 1}, yes}},   {11, {{22, 23, 23}, yes}}, {12, {{0, 1, 2}, yes}},
    {13, {{22, 23, 2}, yes}}, {14, {{21, 13, 21}, yes}}, {15, {{22, 3, 23}, yes}}, {18, {{6, 6, 6}, yes}},
    {19, {{0, 1, 2}, no}},    {20, {{21, 21, 13}, yes}}, {21, {{4, 4, 5}, yes}}};

constexpr RuleRow object_rules[] = {
    {9, {{25, 22, 21}, yes}}, {10, {{6, 6, 6}, yes}}, {13, {{6, 6, 6}, yes}},
    {14, {{0, 1, 2}, yes}},   {19, {{0, 0, 0}, yes}}};

constexpr RuleRow detail_rules[] = {
    {1, {{6, 6, 6}, yes}},  {2, {{6, 6, 6}, no}},   {3, {{0, 1, 2}, yes}},   {4, {{0, 1, 2}, no}},
    {5, {{4, 4, 5}, yes}},  {6, {{6, 25, 6}, yes}}, {7, {{6, 6, 6}, no}},    {8, {{0, 1, 2}, yes}},
    {9, {{25, 25, 25}, yes}}, {10, {{4, 4, 5}, yes}}};

// Loose-item types: the item each stands for and its rule (none demands the surround).
struct LooseItemType {
    int type;
    int item;
    std::array<int, 3> codes;
};
constexpr LooseItemType loose_item_types[] = {
    {1, data::item_no::leaves, {6, 6, 6}},          {2, data::item_no::tree_branch, {6, 6, 6}},
    {3, data::item_no::flint, {0, 1, 2}},           {4, data::item_no::rock, {0, 1, 6}},
    {5, data::item_no::feather, {6, 6, 6}},         {6, data::item_no::apple, {6, 6, 6}},
    {7, data::item_no::tomato_seed, {0, 1, 2}},     {8, data::item_no::potato_seed, {0, 1, 2}},
    {9, data::item_no::chilli_seed, {22, 23, 12}},  {10, data::item_no::sweetcorn_seed, {6, 6, 6}},
    {11, data::item_no::carrot_seed, {6, 6, 6}},    {12, data::item_no::string, {6, 0, 22}},
    {13, data::item_no::wooden_plank, {4, 5, 5}}};

std::optional<PlacementRule> find_rule(std::span<const RuleRow> rows, int record) {
    for (const RuleRow& row : rows)
        if (row.record == record) return row.rule;
    return std::nullopt;
}

const LooseItemType* loose_item_type(int type) {
    for (const LooseItemType& entry : loose_item_types)
        if (entry.type == type) return &entry;
    return nullptr;
}

std::optional<PlacementRule> rule_of(int map_class, int record) {
    switch (map_class) {
        case map_class_resources: return src_map_resource_type(record);
        case map_class_creatures: return src_map_npc_type(record);
        case map_class_objects: return src_map_object_type(record);
        case map_class_details: return src_map_details_type(record);
        case map_class_items: return scr_map_items_type(record);
        default: return std::nullopt;
    }
}

// Crops, the resources that grow in stages, are placed ripe.
bool is_crop(int record) {
    const data::ResourceRecord* r = data::resource_record(record);
    return r && r->spawn_object == kinds::obj_resource_grow_framework;
}

int sprite_frame_count(int sprite) {
    for (auto block : {data::world_sprite_defs(), data::terrain_sprite_defs(), data::creature_sprite_defs(),
                       data::item_sprite_defs(), data::effect_sprite_defs(), data::interface_sprite_defs()})
        for (const data::SpriteDef& def : block)
            if (def.id == sprite) return def.frames;
    return 1;
}

// A chest's twelve slots: each holds an item with chance 1 in 7, any item but the last two of the
// table. Per slot the draws are: the chance, then the item, then its count.
constexpr int chest_last_item = data::item_count - 2;
void fill_chest(engine::Value& cell) {
    cell[od::storage_last_slot] = od::storage_slots - 1;
    for (int slot = 0; slot < od::storage_slots; ++slot) {
        const int item = engine::random_int(6) == 1 ? engine::random_int(chest_last_item) : 0;
        int count = 1;
        double durability = -1;  // what the item lookup answers for the empty slot
        if (const data::ItemRecord* record = data::item_record(item)) {
            // At most a full stack; an unstackable item (limit 0 or 1) comes one to a slot.
            if (record->max_stack >= 2) count = 1 + engine::random_int(record->max_stack - 1);
            durability = record->max_durability;
        }
        const auto index = static_cast<std::size_t>(slot);
        cell[od::storage_items][index] = item;
        cell[od::storage_counts][index] = count;
        cell[od::storage_durabilities][index] = durability;
    }
}

// A fresh cell record of the class for the record, with the population's own touches.
engine::Value make_record(int map_class, int record, int column, int row, const std::array<int, 25>& crop_frames) {
    switch (map_class) {
        case map_class_resources: {
            engine::Value cell = data::scr_resource_template(record);
            if (is_crop(record) && cell.is_row()) {
                cell[od::current_frame] = crop_frames[static_cast<std::size_t>(record)];
                cell[od::cell_state] = data::resource_grown;
            }
            return cell;
        }
        case map_class_creatures: return data::scr_npc_template(record);
        case map_class_objects: {
            engine::Value cell = data::scr_object_template(record);
            if (record == data::object_record::chest && cell.is_row()) fill_chest(cell);
            return cell;
        }
        case map_class_details: return data::scr_detail_template(record);
        case map_class_items: return scr_item_template(record, column, row);
        default: return -1;
    }
}

}  // namespace

MapDefinition scr_define_map_definitions(int map_class, int location) {
    const bool underground = location >= first_underground_location;
    const double width = globals().world_width;
    const double scale_base = underground ? 100 : 150;
    MapDefinition definition;
    definition.map_class = map_class;
    for (const MapDefinitionEntry& entry : unscaled_list(map_class, underground))
        definition.entries.push_back(
            {entry.record, static_cast<int>(engine::round(entry.count * width / scale_base))});
    return definition;
}

std::optional<PlacementRule> src_map_resource_type(int record) {
    return find_rule(resource_rules, record);
}

std::optional<PlacementRule> src_map_npc_type(int record) {
    return find_rule(creature_rules, record);
}

std::optional<PlacementRule> src_map_object_type(int record) {
    return find_rule(object_rules, record);
}

std::optional<PlacementRule> src_map_details_type(int record) {
    return find_rule(detail_rules, record);
}

std::optional<PlacementRule> scr_map_items_type(int type) {
    const LooseItemType* entry = loose_item_type(type);
    if (!entry) return std::nullopt;
    return PlacementRule{entry->codes, false};
}

engine::Value scr_item_data(int type, int field) {
    const LooseItemType* entry = loose_item_type(type);
    const data::ItemRecord* item = entry ? data::item_record(entry->item) : nullptr;
    if (!item) return -1;
    engine::Row row{entry->item, std::string(item->name), kinds::obj_ground_item, 1, item->max_durability};
    if (field == -1) return row;
    if (field < 0 || static_cast<std::size_t>(field) >= row.size()) return -1;
    return row[static_cast<std::size_t>(field)];
}

engine::Value scr_item_template(int type, int column, int row) {
    const engine::Value item = scr_item_data(type, -1);
    if (!item.is_row()) return -1;
    const std::string tags = map_item_tag(32.0 * column, 32.0 * row, item[0].real(), 1, item[4].real());
    return engine::Row{type, data::kind_items, engine::noone, tags};
}

void scr_create_resources(int location) {
    Globals& g = globals();
    const int W = g.world_width, H = g.world_height;
    engine::Grid<engine::Value>& resources = g.resource_grid;
    const engine::Grid<double>& terrain = g.terrain_grid;
    if (terrain.width() != W || terrain.height() != H || resources.width() != 2 * W ||
        resources.height() != 2 * H)
        return;

    // The terrain does not change while the map is populated, so the surround test is worked out
    // once per cell: the code all eight neighbours share, or void when they differ.
    std::vector<int> codes(static_cast<std::size_t>(W) * H), uniform_neighbours(codes.size(), terrain_void);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            codes[i] = static_cast<int>(terrain.get(x, y));
            const double first = terrain.get(x - 1, y - 1);
            if (first != terrain_void && scr_grid_surrounded(x, y, terrain, first))
                uniform_neighbours[i] = static_cast<int>(first);
        }
    // Only a cell holding the number 0 takes a thing; even a cleared record is a miss.
    std::vector<std::uint8_t> open_cells(static_cast<std::size_t>(4) * W * H);
    for (std::size_t i = 0; i < open_cells.size(); ++i) {
        const engine::Value& cell = resources.cells()[i];
        open_cells[i] = cell.is_real() && cell.real() == 0;
    }

    std::array<int, 25> crop_frames{};
    for (int record = 1; record <= 24; ++record)
        if (const data::ResourceRecord* r = data::resource_record(record); r && is_crop(record))
            crop_frames[static_cast<std::size_t>(record)] = sprite_frame_count(r->base_sprite) - 1;

    // A placement is up to 251 draws of x = round(U(2W)) - 2, y = round(U(2H)) - 2, taking the first
    // fitting cell. Rather than making the draws one by one (millions on a large map, most of them
    // misses once the grass fills up), the same outcome is drawn directly: with p the chance that
    // one draw fits, the placement succeeds with chance 1 - (1 - p)^251, and the cell it lands on is
    // then a fitting cell picked by its chance of being drawn. Interior cells are drawn with chance
    // 1 / (2W 2H); the rounding gives the second-last column and row half of that and the last
    // none. Draws per placement: the success, then the pick (an index, and for an edge cell its
    // acceptance), then whatever the record itself draws.
    const double draw_outcomes = 4.0 * W * H;
    auto edge_weight = [](int index, int side) { return index < side - 2 ? 1.0 : (index == side - 2 ? 0.5 : 0.0); };
    std::vector<int> candidates;  // resource cells, y * 2W + x
    for (int map_class = map_class_resources; map_class <= map_class_items; ++map_class) {
        const MapDefinition definition = scr_define_map_definitions(map_class, location);
        for (const MapDefinitionEntry& entry : definition.entries) {
            if (entry.count <= 0) continue;
            const std::optional<PlacementRule> rule = rule_of(map_class, entry.record);
            if (!rule) continue;
            // Codes run from -1 to 25: a table of what the rule allows, indexed by code + 1.
            std::array<bool, 32> allowed{};
            auto slot = [](int code) { return static_cast<std::size_t>(code + 1); };
            for (int code : rule->codes)
                if (code >= -1 && code < 31) allowed[slot(code)] = true;
            auto allows = [&](int code) { return code >= -1 && code < 31 && allowed[slot(code)]; };
            auto fits = [&](int code, int neighbours) {
                return allows(code) && (!rule->surrounded || allows(neighbours));
            };
            // Only this entry fills cells while it is placed, so its fitting cells are found once.
            candidates.clear();
            double total_weight = 0;
            for (int ty = 0; ty < H; ++ty)
                for (int tx = 0; tx < W; ++tx) {
                    const std::size_t under = static_cast<std::size_t>(ty) * W + tx;
                    if (!fits(codes[under], uniform_neighbours[under])) continue;
                    for (int part = 0; part < 4; ++part) {
                        const int x = 2 * tx + part % 2, y = 2 * ty + part / 2;
                        const double weight = edge_weight(x, 2 * W) * edge_weight(y, 2 * H);
                        if (weight == 0 || !open_cells[static_cast<std::size_t>(y) * 2 * W + x]) continue;
                        candidates.push_back(y * 2 * W + x);
                        total_weight += weight;
                    }
                }
            for (int placement = 0; placement <= entry.count && !candidates.empty(); ++placement) {
                const double miss = 1 - total_weight / draw_outcomes;
                if (!(engine::random_real(1) < 1 - std::pow(miss, placement_draws))) continue;
                std::size_t pick = 0;
                double weight = 0;
                do {
                    pick = static_cast<std::size_t>(engine::random_int(static_cast<double>(candidates.size() - 1)));
                    const int x = candidates[pick] % (2 * W), y = candidates[pick] / (2 * W);
                    weight = edge_weight(x, 2 * W) * edge_weight(y, 2 * H);
                } while (weight < 1 && !(engine::random_real(1) < weight));
                const int x = candidates[pick] % (2 * W), y = candidates[pick] / (2 * W);
                engine::Value record = make_record(map_class, entry.record, x, y, crop_frames);
                if (!record.is_row()) continue;
                resources.set(x, y, std::move(record));
                open_cells[static_cast<std::size_t>(candidates[pick])] = 0;
                candidates[pick] = candidates.back();
                candidates.pop_back();
                total_weight -= weight;
            }
        }
    }
}
