#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/collision.hpp"
#include "engine/instance.hpp"
#include "engine/sprites.hpp"

namespace engine {

// Engine internal: files every active instance that has a mask into 64-pixel buckets, one table per
// exact kind, so a query visits only the buckets its area touches in the kinds it asks for. Each
// instance remembers what it was filed under (Instance::IndexSlot), so a re-sync of an instance
// that has not moved is a handful of compares.
class SpatialIndex {
public:
    static constexpr double cell_px = 64;
    // An instance spanning more buckets than this sits in its kind's short list of large ones.
    static constexpr int max_cells_per_instance = 64;

    // Files, re-files or unfiles inst according to its current state. Runs after every handler and
    // for every instance at each phase start, so the unchanged case is kept inline and short.
    void sync(Instance& inst) {
        const Instance::IndexSlot& s = inst.index_;
        if (inst.alive_ && !inst.suspended_ && s.x == inst.x && s.y == inst.y && s.xscale == inst.image_xscale &&
            s.yscale == inst.image_yscale && s.angle == inst.image_angle &&
            s.mask == (inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index) &&
            s.sprite_generation == table_->generation())
            return;
        refile(inst);
    }
    void remove(Instance& inst);

    // Calls fn(Instance&) once for each instance of the given exact kinds filed where area lies.
    template <class F>
    void visit(std::span<const KindId> kinds, const BBox& area, F&& fn);

private:
    struct Cells {
        std::unordered_map<std::uint64_t, std::vector<Instance*>> buckets;
        std::vector<Instance*> oversized;
    };
    struct CellRange {
        int x0, y0, x1, y1;
    };

    void refile(Instance& inst);
    static CellRange cells_of(const BBox& box);
    static std::uint64_t key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
               static_cast<std::uint32_t>(cy);
    }
    void unfile(Instance& inst);
    unsigned next_mark();

    const SpriteTable* table_ = &sprites();
    std::unordered_map<KindId, Cells> kinds_;
    unsigned mark_ = 0;
};

template <class F>
void SpatialIndex::visit(std::span<const KindId> kinds, const BBox& area, F&& fn) {
    const unsigned mark = next_mark();
    const CellRange r = cells_of(area);
    const long long wanted = (static_cast<long long>(r.x1) - r.x0 + 1) * (static_cast<long long>(r.y1) - r.y0 + 1);
    auto offer = [&](Instance* inst) {
        if (inst->index_.visit_mark == mark) return;
        inst->index_.visit_mark = mark;
        fn(*inst);
    };
    for (KindId k : kinds) {
        auto found = kinds_.find(k);
        if (found == kinds_.end()) continue;
        Cells& c = found->second;
        for (Instance* inst : c.oversized) offer(inst);
        if (wanted > static_cast<long long>(c.buckets.size())) {
            // A wide area over a sparse kind: walking the filled buckets is cheaper.
            for (auto& [k2, bucket] : c.buckets) {
                const int cx = static_cast<int>(static_cast<std::uint32_t>(k2 >> 32));
                const int cy = static_cast<int>(static_cast<std::uint32_t>(k2));
                if (cx < r.x0 || cx > r.x1 || cy < r.y0 || cy > r.y1) continue;
                for (Instance* inst : bucket) offer(inst);
            }
            continue;
        }
        for (int cy = r.y0; cy <= r.y1; ++cy)
            for (int cx = r.x0; cx <= r.x1; ++cx) {
                auto b = c.buckets.find(key(cx, cy));
                if (b == c.buckets.end()) continue;
                for (Instance* inst : b->second) offer(inst);
            }
    }
}

}  // namespace engine
