/*
 * Turns live map things back into resource-grid records. The writers are templates over the grid,
 * so the same placement rules serve both streaming, which writes straight into the live grid, and
 * the map save, which writes into an overlay read through to that grid. Their commit flag tells
 * the two apart: true also updates the thing itself, false leaves it as it was. Creatures and item
 * stacks may land in a cell other than their home, so their writers search and can fail.
 */
#include "world/map_write_back.hpp"

#include <cmath>
#include <string>
#include <unordered_map>

#include "core/globals.hpp"
#include "core/map_files.hpp"
#include "data/creatures.hpp"
#include "data/details.hpp"
#include "data/kind_numbers.hpp"
#include "data/map_records.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/tiles.hpp"
#include "items/drop_item.hpp"
#include "items/ground_item.hpp"
#include "world/item_tag.hpp"
#include "world/map_thing.hpp"

namespace {

// Twenty cells in rows of three make six full rows and two cells of a seventh, reaching right and
// down from the home cell.
constexpr int bundle_search_cells = 20;
constexpr int bundle_search_columns = 3;

using CellGrid = engine::Grid<engine::Value>;

// The save writes into an overlay of the live grid: the cells it changes, read through to the live
// grid for the rest, so a save copies no more than it changes.
class SaveOverlay {
public:
    explicit SaveOverlay(const CellGrid& base) : base_(base) {}
    bool inside(int x, int y) const { return base_.inside(x, y); }
    const engine::Value& get(int x, int y) const {
        // A cell already changed in this save must be seen in its new state, or two things could
        // be given the same free cell.
        const auto it = changed_.find(index(x, y));
        return it == changed_.end() ? base_.get(x, y) : it->second;
    }
    void set(int x, int y, engine::Value v) {
        // A cell outside the grid is dropped here, since its index could fall on a cell of another
        // row.
        if (inside(x, y)) changed_[index(x, y)] = std::move(v);
    }
    SaveChanges take() { return std::move(changed_); }

private:
    // Row-major, in step with cells(), which the full-grid copy indexes with the same keys: in a
    // grid 100 wide, cell (12, 40) is 4012.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * base_.width() + x; }
    const CellGrid& base_;
    SaveChanges changed_;
};

template <class G>
bool place_free(const G& grid, int x, int y) {
    // Outside the grid counts as taken, so searches near the edge need no bounds check of their
    // own.
    if (!grid.inside(x, y)) return false;
    const engine::Value& cell = grid.get(x, y);
    return !cell.is_row() || cell[od::record_index].real() <= 0;
}

engine::Value stored_record(const MapThing& inst) {
    engine::Value record = inst.object_data;
    record[od::live_instance] = engine::noone;
    record[od::cell_pos_x] = inst.x;
    record[od::cell_pos_y] = inst.y;
    return record;
}

template <class G>
void write_thing(G& grid, int x, int y, MapThing& inst, bool commit) {
    engine::Value record = stored_record(inst);
    grid.set(x, y, record);
    // Brings the thing's own record in line with its cell; the save skips this so that the living
    // thing keeps its state.
    if (commit) inst.object_data = std::move(record);
}

template <class G>
bool holds_own_record(const G& grid, int x, int y, const MapThing& inst) {
    if (!grid.inside(x, y)) return false;
    const engine::Value& cell = grid.get(x, y);
    // Ownership goes by the instance id. Stored records name no instance, so once a record has
    // been written back its cell no longer counts as the thing's own.
    return cell.is_row() && cell[od::live_instance].real() == inst.id();
}

// The cells a creature's record may go to, best first: the cell under it when free, its home when
// that still holds its own record or nothing, then the free cells around the one under it. A cell
// holding another thing's record is never written over, nor cleared.
template <class G>
bool write_creature(G& grid, int x, int y, MapThing& inst, bool commit) {
    engine::Value record = stored_record(inst);
    // Floor rather than a plain cast: a position just left of the map gives column -1, which is
    // refused, where truncation would give column 0.
    const int under_x = static_cast<int>(std::floor(inst.x / resource_cell_px));
    const int under_y = static_cast<int>(std::floor(inst.y / resource_cell_px));
    int to_x = x, to_y = y;
    bool found = false;
    if (place_free(grid, under_x, under_y)) {
        to_x = under_x, to_y = under_y, found = true;
    } else if (holds_own_record(grid, x, y, inst) || place_free(grid, x, y)) {
        // Also the path of a creature still standing in its home cell, since its own record makes
        // that cell count as not free above.
        found = true;
    } else {
        for (int k = 0; k < 9 && !found; ++k) {
            // Walks the 3 by 3 block row by row from its top left: k = 5 gives the cell to the
            // right of the middle. The middle itself, k = 4, has already been found taken.
            const int cx = under_x - 1 + k % 3, cy = under_y - 1 + k / 3;
            if (place_free(grid, cx, cy)) to_x = cx, to_y = cy, found = true;
        }
    }
    // Nothing has been written yet, so a failure leaves grid and creature untouched.
    if (!found) return false;
    // The old home is emptied when the record moves; otherwise the creature would be stored twice
    // and come to life twice.
    if ((to_x != x || to_y != y) && holds_own_record(grid, x, y, inst)) grid.set(x, y, 0.0);
    record[od::activity] = data::activity_idle;
    record[od::current_target] = engine::noone;
    grid.set(to_x, to_y, record);
    if (commit) {
        inst.grid_x = to_x;
        inst.grid_y = to_y;
        inst.object_data = std::move(record);
    }
    return true;
}

// Cells outside the grid are passed over, so an item near the map's edge still finds the cells
// of the search that lie inside it.
template <class G>
bool write_stack(G& grid, int x, int y, const std::string& tag) {
    for (int k = 0; k < bundle_search_cells; ++k) {
        // With three columns, k = 4 is one cell right and one row down from the start.
        const int cx = x + k % bundle_search_columns, cy = y + k / bundle_search_columns;
        if (!grid.inside(cx, cy)) continue;
        const engine::Value& cell = grid.get(cx, cy);
        std::string tags = tag;
        if (cell.is_row()) {
            const int kind = cell[od::cell_kind].whole();
            if (kind != data::kind_empty && kind != data::kind_items) continue;
            // A bundle too short to have the tags field has nothing to keep; an emptied record is
            // simply replaced.
            if (kind == data::kind_items && cell.size() >= od::items_field_count) tags += cell[od::item_tags].text();
        }
        grid.set(cx, cy, engine::Row{1.0, static_cast<double>(data::kind_items), static_cast<double>(engine::noone), tags});
        return true;
    }
    return false;
}

std::string item_tag(const obj_ground_item& item) {
    return map_item_tag(item.x, item.y, item.item_data[0].real(), item.item_data[1].real(), item.item_data[2].real());
}

}  // namespace

void scr_save_resource_data(int x, int y, MapThing& inst) {
    write_thing(globals().resource_grid, x, y, inst, true);
}

void scr_save_object_data(int x, int y, MapThing& inst) {
    write_thing(globals().resource_grid, x, y, inst, true);
}

void scr_save_detail_data(int x, int y, MapThing& inst) {
    write_thing(globals().resource_grid, x, y, inst, true);
}

bool scr_save_npc_data(int x, int y, MapThing& inst) {
    return write_creature(globals().resource_grid, x, y, inst, true);
}

bool scr_save_item_data(int x, int y, obj_ground_item& inst) {
    // A destroyed item must not be packed, or a stack already gone would come back as a bundle.
    if (!inst.alive()) return false;
    return write_stack(globals().resource_grid, x, y, item_tag(inst));
}

SaveChanges scr_resource_changes_for_save() {
    SaveOverlay overlay(globals().resource_grid);
    engine::Runtime& rt = engine::runtime();
    for (int kind : {kinds::obj_object_parent, kinds::obj_detail_parent, kinds::obj_enemy_structure,
                     kinds::obj_resource_parent}) {
        for (engine::Instance* inst : rt.all(kind)) {
            auto* thing = dynamic_cast<MapThing*>(inst);
            // Things without a map record, and those already destroyed in this frame, have no
            // state to store.
            if (!thing || !thing->alive()) continue;
            if (kind == kinds::obj_enemy_structure)
                write_creature(overlay, thing->grid_x, thing->grid_y, *thing, false);
            else
                write_thing(overlay, thing->grid_x, thing->grid_y, *thing, false);
        }
    }
    for (engine::Instance* inst : rt.all(kinds::obj_ground_item)) {
        auto* item = static_cast<obj_ground_item*>(inst);
        // Streaming marks an item it has packed; packing it again here would double it in the
        // file.
        if (item->alive() && item->saved == 0) write_stack(overlay, item->grid_x, item->grid_y, item_tag(*item));
    }
    // Stacks still flying are stored where they are, as the items they are about to become.
    for (const ScatteringStack& stack : scattering_stacks_for_save()) {
        const auto [cx, cy] = item_home_cell(stack.x, stack.y);
        write_stack(overlay, cx, cy, map_item_tag(stack.x, stack.y, stack.item, stack.count, stack.durability));
    }
    SaveChanges changes = overlay.take();
    for (auto& [index, cell] : changes)
        if (cell.is_row() && cell.size() > od::live_instance) cell[od::live_instance] = engine::noone;
    return changes;
}

CellGrid scr_resource_grid_for_save() {
    CellGrid copy = globals().resource_grid;
    for (auto& [index, cell] : scr_resource_changes_for_save()) copy.cells()[index] = std::move(cell);
    // The changes cover only things still active. Cells outside them may name an instance too, so
    // the whole copy is gone through.
    for (engine::Value& cell : copy.cells())
        if (cell.is_row() && cell.size() > od::live_instance) cell[od::live_instance] = engine::noone;
    return copy;
}

void scr_forget_tile_handles(CellGrid& grid) {
    for (engine::Value& cell : grid.cells()) {
        if (!cell.is_row() || cell[od::cell_kind].whole() != data::kind_detail) continue;
        const data::DetailRecord* record = data::detail_record(cell[od::record_index].whole());
        // Only flat details keep a tile handle in current_sprite, so the records of other details
        // stay untouched.
        if (record && record->spawn_object == kinds::obj_detail_static) cell[od::current_sprite] = engine::no_tile;
    }
}
