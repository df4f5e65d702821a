/*
 * Keeps the map around the view present as tiles and instances, while everything further off lives
 * only as cell records in the grids of Globals. scr_draw_map visits the undrawn terrain cells near
 * the view, tiles each one and passes its four resource cells to scr_add_resource, which turns a
 * record into an instance, a flat tile or ground items. scr_free_resouces goes the other way,
 * saving things outside the view before destroying them. scr_cull_tiles deletes far tiles and
 * clears their drawn mark, so that scr_draw_map builds those cells again. drawn_list and
 * drawn_grid describe the same cells and have to change together.
 */
#include "world/map_streaming.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "core/globals.hpp"
#include "core/inside_view.hpp"
#include "core/map_files.hpp"
#include "core/player.hpp"
#include "creatures/creature_parent.hpp"
#include "crafting/placed_objects.hpp"
#include "data/creatures.hpp"
#include "data/details.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "data/placed_objects.hpp"
#include "data/resources.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"
#include "engine/tiles.hpp"
#include "items/ground_item.hpp"
#include "world/auto_tile.hpp"
#include "world/item_tag.hpp"
#include "world/map_write_back.hpp"
#include "world/resources.hpp"

namespace {

constexpr int tile_slots = 13;
constexpr int full_margin = 3;
constexpr int no_player_margin = 1;
// Every tile depth the map uses besides background_layer_0..3: the fills and most corners, then
// the corners of shore grass and tall grass.
constexpr int fill_depth_first = 0, fill_depth_last = 11;
constexpr double shore_grass_corner_depth = -4, tall_grass_corner_depth = -3;

Globals& G() { return globals(); }

// Margins per octant 0..7: left, right, top, bottom.
constexpr DrawMargins octant_margins[8] = {
    {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {1, 0, 1, 0},
    {1, 0, 0, 0}, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 1},
};

// An unlisted cell kind answers -1, which is not a row; scr_add_resource tests for that before it
// widens a cell.
engine::Value template_of(int cell_kind, double number) {
    switch (cell_kind) {
        case data::kind_resource: return data::scr_resource_template(number);
        case data::kind_creature: return data::scr_npc_template(number);
        case data::kind_object: return data::scr_object_template(number);
        case data::kind_detail: return data::scr_detail_template(number);
        default: return -1;
    }
}

// Turns each complete group of the cell's tag text into a ground item and marks the cell as spent,
// so that a later visit does not lay out the same items twice.
void lay_out_bundle(engine::Value& cell) {
    // The text is copied because rest is a view into it and is still read after the ground items
    // have been made.
    const std::string tags = cell[od::item_tags].text();
    std::string_view rest = tags;
    constexpr std::string_view group_end = "[/d]";
    for (std::size_t end = rest.find(group_end); end != std::string_view::npos; end = rest.find(group_end)) {
        // A group with a field that is not a number is dropped, not laid out half-read.
        if (ItemTagGroup group; read_item_tag_group(rest.substr(0, end + group_end.size()), group))
            add_ground_item(group.x, group.y, group.item, group.count, group.durability, 1);
        rest.remove_prefix(end + group_end.size());
    }
    // scr_add_resource passes over a record_index below 1, so -1 retires the bundle. Text after
    // the last complete group stays in the cell.
    cell[od::record_index] = -1;
    cell[od::item_tags] = std::string(rest);
}

// Draws a detail as a bare tile, with no instance. The cell keeps the tile's handle in
// current_sprite, where scr_add_resource looks to see whether the tile still exists.
void place_flat_detail(int x, int y, engine::Value& cell, const engine::Value& record) {
    const int strip = record[data::md::base_sprite].whole();
    if (!engine::sprites().exists(strip)) return;
    const int width = record[data::dtl::tile_width].whole(), height = record[data::dtl::tile_height].whole();
    const int frame = cell[od::current_frame].whole();
    // The frames lie side by side in the strip: frame 2 of a detail 16 wide is read from x = 32.
    // The depth is minus the resource row, the layers that scr_clear_tiles deletes.
    const int tile =
        engine::tile_add(strip, frame * width, 0, width, height, x * resource_cell_px, y * resource_cell_px, -y);
    if (tile == engine::no_tile) return;
    cell[od::current_sprite] = tile;
    engine::Value* list = G().tile_grid.at(x / 2, y / 2);
    if (!list || !list->is_row()) return;
    const engine::Row& handles = list->row();
    auto is_tile = [](const engine::Value& h) { return h.whole() != engine::no_tile; };
    // The handle joins the terrain cell's list only if that list already holds a real tile;
    // scr_cull_tiles then deletes the detail along with the ground under it. Two resource cells
    // make one terrain cell each way, hence the halved coordinates.
    if (std::any_of(handles.begin(), handles.end(), is_tile))
        list->row_mut().emplace_back(static_cast<double>(tile));
}

// Tells which instances stay alive outside the view because something about them is still under
// way. Classes without a case are not spared.
bool spared(int free_class, const engine::Instance& inst) {
    switch (free_class) {
        case data::free_objects: {
            const auto* object = dynamic_cast<const obj_object_parent*>(&inst);
            return object && object->cell(od::record_index) == data::object_record::beacon;
        }
        case data::free_creatures: {
            const auto* creature = dynamic_cast<const obj_enemy_structure*>(&inst);
            if (!creature) return false;
            const auto target = static_cast<engine::InstanceId>(creature->cell(od::current_target));
            // A creature stays while it is dead, is fading or has a target that still exists.
            return creature->cell(od::activity) == data::activity_dead || creature->cell(od::fade_mode) >= 1 ||
                   engine::runtime().exists(target);
        }
        case data::free_resources: {
            const auto* resource = dynamic_cast<const obj_resource_parent*>(&inst);
            if (!resource) return false;
            const double state = resource->cell(od::cell_state);
            // Stays while a depleted resource has a regrow time to run, or while a crop's state is
            // 0 or less.
            return (state == data::resource_depleted && resource->resource_data[data::rd::regrow_seconds].real() > 0) ||
                   (resource->is_crop() && state <= 0);
        }
        default:
            return false;
    }
}

int free_class_kind(int free_class) {
    switch (free_class) {
        case data::free_objects: return kinds::obj_object_parent;
        case data::free_details: return kinds::obj_detail_parent;
        case data::free_creatures: return kinds::obj_enemy_structure;
        case data::free_resources: return kinds::obj_resource_parent;
        case data::free_ground_items: return kinds::obj_ground_item;
        case data::free_walls: return kinds::wall_piece_parent;
        default: return kinds::none;
    }
}

// Reverses drawn_cell_text and accepts nothing but two whole numbers: "12_7" gives 12 and 7, while
// "12_7a" or "_7" fails. On failure x and y may be partly written, so they count only when the
// result is true.
bool parse_drawn_cell(const std::string& text, int& x, int& y) {
    const std::size_t sep = text.find('_');
    if (sep == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [xp, xe] = std::from_chars(begin, begin + sep, x);
    auto [yp, ye] = std::from_chars(begin + sep + 1, end, y);
    return xe == std::errc{} && ye == std::errc{} && xp == begin + sep && yp == end;
}

}  // namespace

std::string drawn_cell_text(int x, int y) {
    return std::to_string(x) + "_" + std::to_string(y);
}

DrawMargins heading_margins(double heading) {
    if (!std::isfinite(heading)) return {};
    // The second pass brings a negative heading into 0 to 360 even if mod keeps the sign: -45
    // becomes 315, which is octant 7, with margins to the right and at the bottom.
    const double degrees = engine::mod(engine::mod(heading, 360) + 360, 360);
    // 337.5 degrees and more round to octant 8, which is east again.
    const int octant = static_cast<int>(engine::round(degrees / 45)) % 8;
    return octant_margins[octant];
}

// A full draw reaches three cells past the view on each side. Otherwise the margin lies only on
// the sides the player is heading for, or is one cell all round when there is no player.
DrawMargins scr_draw_map_margins(int full, const engine::Instance* player) {
    if (full == 1) return {full_margin, full_margin, full_margin, full_margin};
    if (!player) return {no_player_margin, no_player_margin, no_player_margin, no_player_margin};
    return heading_margins(player->direction());
}

void scr_draw_map(int full) {
    Globals& g = G();
    const DrawMargins m = scr_draw_map_margins(full, engine::runtime().first(kinds::obj_player));
    const engine::View& v = engine::runtime().view();
    // Floor rather than a plain cast, which would round -10 pixels up to cell 0 instead of down to
    // cell -1.
    auto cell_of = [](double px) { return static_cast<int>(std::floor(px / terrain_cell_px)); };
    const int first_column = std::max(0, cell_of(v.x) - m.left);
    const int last_column = std::min(g.world_width - 1, cell_of(v.x + v.width) + m.right);
    const int first_row = std::max(0, cell_of(v.y) - m.top);
    const int last_row = std::min(g.world_height - 1, cell_of(v.y + v.height) + m.bottom);
    for (int x = last_column; x >= first_column; --x) {
        for (int y = last_row; y >= first_row; --y) {
            // Cells already drawn are passed over, so repeated calls only do work where the view
            // has uncovered new ground.
            if (!g.drawn_grid.inside(x, y) || g.drawn_grid.get(x, y) == 1) continue;
            const int code = static_cast<int>(g.terrain_grid.get(x, y));
            // A negative terrain code gets no tiles, but its resource cells are still added and it
            // still counts as drawn.
            if (code >= 0) auto_tile(code, x, y, g.terrain_grid);
            scr_add_resource(2 * x, 2 * y);
            scr_add_resource(2 * x + 1, 2 * y);
            scr_add_resource(2 * x, 2 * y + 1);
            scr_add_resource(2 * x + 1, 2 * y + 1);
            // scr_cull_tiles finds its cells through this list and ignores entries whose grid mark
            // is not 1, so both are written here.
            g.drawn_list.push_back(drawn_cell_text(x, y));
            g.drawn_grid.set(x, y, 1);
        }
    }
}

// Brings one resource cell to life. Cells outside the grid, cells without a record and things
// already alive are left alone, so it can be called again for the same cell.
void scr_add_resource(int x, int y) {
    Globals& g = G();
    engine::Value* slot = g.resource_grid.at(x, y);
    if (!slot || !slot->is_row() || (*slot)[od::record_index].real() < 1) return;
    const int cell_kind = (*slot)[od::cell_kind].whole();
    if (cell_kind == data::kind_items) {
        lay_out_bundle(*slot);
        return;
    }
    const int family = data::data_family_of_cell_kind(cell_kind);
    if (family == data::family_none) return;
    const double number = (*slot)[od::record_index].real();
    engine::Value record = data::scr_retrieve_data(number, -1, family);
    if (!record.is_row()) return;

    // The handle is checked with the engine, since scr_cull_tiles deletes tiles without resetting
    // current_sprite in the resource cell.
    if (cell_kind == data::kind_detail && record[data::md::spawn_object].whole() == kinds::obj_detail_static &&
        !engine::tile_exists((*slot)[od::current_sprite].whole())) {
        place_flat_detail(x, y, *slot, record);
        return;
    }
    engine::Runtime& rt = engine::runtime();
    // The cell's thing is alive already: a second instance would double it.
    if (rt.exists((*slot)[od::live_instance].whole())) return;

    const int spawn = record[data::md::spawn_object].whole();
    engine::Instance* made = rt.create_kind(spawn, x * resource_cell_px, y * resource_cell_px);
    // Only a MapThing can carry the cell's coordinates and record. Anything else is destroyed at
    // once, or it would stand on the map with no cell behind it.
    auto* thing = dynamic_cast<MapThing*>(made);
    if (!thing) {
        if (made) rt.destroy(made);
        engine::debug_log("scr_add_resource: kind " + std::to_string(spawn) + " of cell " + drawn_cell_text(x, y) +
                          " makes no map thing");
        return;
    }
    engine::Value& cell = *g.resource_grid.at(x, y);
    thing->grid_x = x;
    thing->grid_y = y;
    engine::Value data = cell;
    const engine::Value fresh = template_of(cell_kind, number);
    // A cell shorter than its template is filled up from it: with 10 fields against 14, fields 0
    // to 9 come from the cell and 10 to 13 keep the template's values.
    if (fresh.is_row() && cell.size() < fresh.size()) {
        data = fresh;
        for (std::size_t i = 0; i < cell.size(); ++i) data[i] = cell[i];
    }
    // This id is what the check for a living instance reads on the next visit to the cell.
    data[od::live_instance] = thing->id();
    data[od::record_index] = record[data::md::record_id];
    // A stored 0 means no position yet: the thing stays at its cell's corner and that position is
    // recorded. Any other value puts it back where it last stood.
    if (data[od::cell_pos_x].real() != 0)
        thing->x = data[od::cell_pos_x].real();
    else
        data[od::cell_pos_x] = thing->x;
    if (data[od::cell_pos_y].real() != 0)
        thing->y = data[od::cell_pos_y].real();
    else
        data[od::cell_pos_y] = thing->y;
    // Moves the record away, so record_id has to be read before this point.
    thing->take_map_record(std::move(record));
    thing->object_data = data;
    cell = std::move(data);
    // Comes last, once the record, object_data and the grid cell are all filled in.
    thing->apply_record();
}

// Frees the instances of one class that lie outside the view, writing their state back to the grid
// first. An unknown class does nothing.
void scr_free_resouces(int free_class) {
    const int kind = free_class_kind(free_class);
    if (kind == kinds::none) return;
    engine::Runtime& rt = engine::runtime();
    for (engine::Instance* inst : rt.all(kind)) {
        if (!inst->alive() || scr_inside_view(inst->x, inst->y) == 1 || spared(free_class, *inst)) continue;
        auto* thing = dynamic_cast<MapThing*>(inst);
        switch (free_class) {
            case data::free_objects:
                if (thing) scr_save_object_data(thing->grid_x, thing->grid_y, *thing);
                break;
            case data::free_details:
                if (thing) scr_save_detail_data(thing->grid_x, thing->grid_y, *thing);
                break;
            case data::free_creatures:
                // A creature no cell takes stays out here rather than vanish from the map.
                if (thing && !scr_save_npc_data(thing->grid_x, thing->grid_y, *thing)) continue;
                break;
            case data::free_resources:
                if (thing) scr_save_resource_data(thing->grid_x, thing->grid_y, *thing);
                break;
            case data::free_ground_items:
                // An item already marked as saved skips the write, so it does not enter the grid a
                // second time, and is simply destroyed.
                if (auto* item = dynamic_cast<obj_ground_item*>(inst); item && item->saved == 0) {
                    // An item no cell takes stays on the ground rather than vanish.
                    if (!scr_save_item_data(item->grid_x, item->grid_y, *item)) continue;
                    item->saved = 1;
                }
                break;
            // Wall pieces come through here and are destroyed without being saved.
            default:
                break;
        }
        rt.destroy(inst);
    }
}

// Rebuilds drawn_list from the cells still in view and deletes the tiles of the others.
void scr_cull_tiles() {
    Globals& g = G();
    std::vector<std::string> kept;
    std::unordered_set<std::string> seen;
    for (std::string& entry : g.drawn_list) {
        int x = 0, y = 0;
        // Drops unreadable entries, cells no longer marked as drawn and repeats. The set keeps its
        // own copy of the text, so the entry can be moved into kept afterwards.
        if (!parse_drawn_cell(entry, x, y) || g.drawn_grid.get(x, y) != 1 || !seen.insert(entry).second) continue;
        if (scr_inside_view(x * terrain_cell_px, y * terrain_cell_px) == 1) {
            kept.push_back(std::move(entry));
            continue;
        }
        engine::Value* tiles = g.tile_grid.at(x, y);
        if (tiles && tiles->is_row()) {
            for (const engine::Value& handle : tiles->row()) engine::tile_delete(handle.whole());
            *tiles = 0.0;
            // With the mark back at 0, scr_draw_map tiles the cell and adds its resource cells
            // again when the view returns.
            g.drawn_grid.set(x, y, 0);
        }
    }
    g.drawn_list = std::move(kept);
}

// Removes the map's tiles by layer and by handle. drawn_list and drawn_grid are not touched, so
// cells marked as drawn are still passed over by scr_draw_map until those are reset.
void scr_clear_tiles() {
    Globals& g = G();
    for (int depth = fill_depth_first; depth <= fill_depth_last; ++depth) engine::tile_layer_delete(depth);
    for (int layer : {g.background_layer_0, g.background_layer_1, g.background_layer_2, g.background_layer_3})
        engine::tile_layer_delete(layer);
    // The engine keeps tiles across scenes, so the corners of shore and tall grass and the flat
    // details (at minus their resource row) go here too, or they would show on the next map.
    engine::tile_layer_delete(shore_grass_corner_depth);
    engine::tile_layer_delete(tall_grass_corner_depth);
    for (engine::Value& cell : g.tile_grid.cells()) {
        if (cell.is_row())
            for (const engine::Value& handle : cell.row()) engine::tile_delete(handle.whole());
        cell = 0.0;
    }
    // Starts at row 1 because row 0 has depth 0, which the fill layers above already cover.
    for (int row = 1; row < g.resource_grid.height(); ++row) engine::tile_layer_delete(-row);
    g.wall_pieces.clear();
}

// With a player, the result is one step from the player's depth and the given depth plays no part.
// For a player at y 200 with depth -100, a thing at y 180 gets -101 and one at y 220 gets -99.
double depth_sort(double x, double y, double depth) {
    const engine::Instance* player = engine::runtime().first(kinds::obj_player);
    if (!player) return depth;
    return player->y >= y ? player->depth - 1 : player->depth + 1;
}

// Measures from the player to the touched point after snapping it to the nearest multiple of
// block_size: with blocks of 32, a touch at 50 counts as 64. A distance equal to range is already
// out of reach.
int scr_tile_within_range(double range, double block_size) {
    const engine::Instance* player = engine::runtime().first(kinds::obj_player);
    // Written as a negation so that a block size that is not a number is refused along with zero
    // and negative ones, before the divisions below.
    if (!player || !(block_size > 0)) return 0;
    const double cx = engine::round(engine::touch_world_x(0) / block_size) * block_size;
    const double cy = engine::round(engine::touch_world_y(0) / block_size) * block_size;
    // The distance is taken from half this height above the player's y. It stays 0, measuring from
    // y itself, when neither a player object nor a sprite supplies one.
    double origin_height = 0;
    if (const obj_player* p = as_player(player))
        origin_height = p->y_offset;
    else if (const engine::SpriteInfo* sprite = engine::sprites().get(player->sprite_index))
        origin_height = sprite->yorigin;
    return engine::point_distance(cx, cy, player->x, player->y - origin_height / 2) < range ? 1 : 0;
}
