#include "engine/spatial_index.hpp"

#include <algorithm>
#include <cmath>


namespace engine {

namespace {

// Far beyond any scene, yet small enough that cell arithmetic cannot overflow.
constexpr double max_cell = 1 << 29;

int cell_of(double world_px) {
    return static_cast<int>(std::clamp(std::floor(world_px / SpatialIndex::cell_px), -max_cell, max_cell));
}

}  // namespace

SpatialIndex::CellRange SpatialIndex::cells_of(const BBox& box) {
    // The right and bottom edges are included, so a closed query area reaches the bucket an edge
    // falls on; an instance filed one bucket too far costs only a rejected candidate.
    return {cell_of(box.left), cell_of(box.top), cell_of(box.right), cell_of(box.bottom)};
}

unsigned SpatialIndex::next_mark() {
    if (++mark_ == 0) {
        // After four billion queries the marks come round again: clear every one first.
        for (auto& [kind, cells] : kinds_) {
            for (Instance* inst : cells.oversized) inst->index_.visit_mark = 0;
            for (auto& [key, bucket] : cells.buckets)
                for (Instance* inst : bucket) inst->index_.visit_mark = 0;
        }
        mark_ = 1;
    }
    return mark_;
}

void SpatialIndex::refile(Instance& inst) {
    Instance::IndexSlot& s = inst.index_;
    if (!inst.alive() || inst.suspended()) {
        unfile(inst);
        return;
    }
    const int mask = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    const unsigned generation = table_->generation();
    s.x = inst.x;
    s.y = inst.y;
    s.xscale = inst.image_xscale;
    s.yscale = inst.image_yscale;
    s.angle = inst.image_angle;
    s.mask = mask;
    s.sprite_generation = generation;

    const std::optional<BBox> box = instance_bbox(inst);
    if (!box) {
        unfile(inst);
        s.sprite_generation = generation;  // no mask now; nothing to redo until something changes
        return;
    }
    const CellRange r = cells_of(*box);
    const long long span = (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.y1) - r.y0 + 1);
    const bool oversized = span > max_cells_per_instance;
    if (s.filed && s.oversized == oversized &&
        (oversized || (s.cell_x0 == r.x0 && s.cell_y0 == r.y0 && s.cell_x1 == r.x1 && s.cell_y1 == r.y1)))
        return;

    unfile(inst);
    s.sprite_generation = generation;
    Cells& c = kinds_[inst.kind()];
    s.filed = true;
    s.oversized = oversized;
    s.cell_x0 = r.x0;
    s.cell_y0 = r.y0;
    s.cell_x1 = r.x1;
    s.cell_y1 = r.y1;
    if (oversized) {
        c.oversized.push_back(&inst);
        return;
    }
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) c.buckets[key(cx, cy)].push_back(&inst);
}

void SpatialIndex::remove(Instance& inst) { unfile(inst); }

void SpatialIndex::unfile(Instance& inst) {
    Instance::IndexSlot& s = inst.index_;
    // Whatever happens next, the following sync must file afresh.
    s.sprite_generation = 0;
    if (!s.filed) return;
    s.filed = false;
    auto found = kinds_.find(inst.kind());
    if (found == kinds_.end()) return;
    Cells& c = found->second;
    auto drop = [&](std::vector<Instance*>& list) {
        auto it = std::find(list.begin(), list.end(), &inst);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (s.oversized) {
        drop(c.oversized);
        return;
    }
    for (int cy = s.cell_y0; cy <= s.cell_y1; ++cy)
        for (int cx = s.cell_x0; cx <= s.cell_x1; ++cx) {
            auto b = c.buckets.find(key(cx, cy));
            if (b == c.buckets.end()) continue;
            drop(b->second);
            if (b->second.empty()) c.buckets.erase(b);
        }
}


}  // namespace engine
