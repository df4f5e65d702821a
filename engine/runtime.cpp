#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/collision.hpp"
#include "engine/spatial_index.hpp"

namespace engine {

namespace {

// Process-wide, so that not even a fresh runtime hands out an id that a stale record still holds.
InstanceId next_instance_id = 100001;

// Draws everything in the given order when the platform has not installed its own hooks, so that
// headless runs still run every draw handler.
FrameHooks default_hooks;

std::unique_ptr<Runtime>& runtime_slot() {
    static std::unique_ptr<Runtime> slot;
    return slot;
}

}  // namespace

void FrameHooks::draw_world(std::span<Instance* const> by_depth) {
    for (Instance* inst : by_depth)
        if (inst->alive() && !inst->suspended()) runtime().draw_instance(*inst);
}

void FrameHooks::draw_interface(std::span<Instance* const> by_depth) {
    for (Instance* inst : by_depth)
        if (inst->alive() && !inst->suspended()) runtime().draw_instance_gui(*inst);
}

struct Runtime::Impl {
    std::unordered_map<KindId, KindInfo> kinds;
    // Each kind with itself and every kind below it.
    std::unordered_map<KindId, std::vector<KindId>> families;
    std::unordered_set<KindId> clashes_reported;

    // Every instance not yet freed, in creation order.
    std::vector<std::unique_ptr<Instance>> owned;
    // Live instances in (phase order, creation order); destroyed ones linger until the frame ends.
    std::vector<Instance*> order;
    std::unordered_map<InstanceId, Instance*> by_id;  // live, suspended included
    std::unordered_map<KindId, std::vector<Instance*>> members;
    std::size_t destroyed_unfreed = 0;

    std::vector<std::pair<KindId, KindId>> collision_pairs;
    std::map<SceneId, Scene> scenes;

    SpatialIndex index;
    // Created since the last phase began: their creators may still be moving them.
    std::vector<Instance*> fresh;
    // The instance whose handler is running, so its own moves are seen by the queries it makes.
    Instance* running = nullptr;

    std::vector<Instance*> phase_list;
    std::vector<Instance*> draw_list;
    // Whether anything may have moved since every instance was last re-filed.
    bool maybe_moved = true;

    const char* kind_name(const Instance& inst) const {
        auto it = kinds.find(inst.kind());
        return it == kinds.end() ? "unknown kind" : it->second.name.c_str();
    }

    // Every handler runs through here: a throw is logged with the kind and goes no further, and the
    // instance is re-filed in the spatial index afterwards because the handler may have moved it.
    template <class F>
    void run(Instance& inst, const char* handler, F&& fn) {
        Instance* outer = running;
        running = &inst;
        try {
            fn();
        } catch (const std::exception& e) {
            std::cerr << "quorlan: " << kind_name(inst) << " " << inst.id() << " " << handler
                      << " threw: " << e.what() << "\n";
        } catch (...) {
            std::cerr << "quorlan: " << kind_name(inst) << " " << inst.id() << " " << handler
                      << " threw something that is not an exception\n";
        }
        running = outer;
        index.sync(inst);
        maybe_moved = true;
    }

    template <class F>
    void run_hook(const char* what, F&& fn) {
        maybe_moved = true;
        try {
            fn();
        } catch (const std::exception& e) {
            std::cerr << "quorlan: " << what << " threw: " << e.what() << "\n";
        } catch (...) {
            std::cerr << "quorlan: " << what << " threw something that is not an exception\n";
        }
    }

    void resync_all() {
        for (Instance* inst : order)
            if (inst->alive() && !inst->suspended()) index.sync(*inst);
        fresh.clear();
        maybe_moved = false;
    }

    // The start of a phase: any handler since the last one may have written any position, and the
    // phase visits exactly the instances that exist now (ones it creates wait for the next phase):
    // those with the given handler, or all of them.
    void begin_phase(unsigned handler_bit = handler_bits::all) {
        const bool resync = maybe_moved;
        phase_list.clear();
        for (Instance* inst : order) {
            if (!inst->alive() || inst->suspended()) continue;
            if (resync) index.sync(*inst);
            if (handler_bit == handler_bits::all || (inst->handlers_ & handler_bit)) phase_list.push_back(inst);
        }
        if (resync) {
            fresh.clear();
            maybe_moved = false;
        }
    }

    template <class F>
    void phase(unsigned handler_bit, const char* handler, F&& fn) {
        begin_phase(handler_bit);
        for (Instance* inst : phase_list)
            if (inst->alive() && !inst->suspended()) run(*inst, handler, [&] { fn(*inst); });
    }

    void mark_gone(Instance& inst) {
        inst.alive_ = false;
        by_id.erase(inst.id());
        index.remove(inst);
        ++destroyed_unfreed;
    }

    // Live instances of k and its descendants, suspended ones only when asked for, in (phase order,
    // creation order).
    static std::vector<Instance*> family_of(const Runtime& rt, KindId k, bool with_suspended) {
        std::vector<Instance*> out;
        const auto& family = rt.kind_family(k);
        for (KindId member : family)
            for (Instance* inst : rt.kind_members(member))
                if (inst->alive() && (with_suspended || !inst->suspended())) out.push_back(inst);
        if (family.size() > 1)
            std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) {
                return a->phase_order_ != b->phase_order_ ? a->phase_order_ < b->phase_order_ : a->id() < b->id();
            });
        return out;
    }

    void collect_draw_list(bool gui) {
        draw_list.clear();
        for (const auto& inst : owned)  // creation order
            if (inst->alive() && !inst->suspended() && inst->visible &&
                (!gui || (inst->handlers_ & handler_bits::draw_gui)))
                draw_list.push_back(inst.get());
        // Larger depth first; equal depths keep creation order. Depths change little from frame to
        // frame, and often not at all, so the sorted case is checked first.
        auto key = [](const Instance* i) { return std::isnan(i->depth) ? 0.0 : i->depth; };
        auto deeper = [&](const Instance* a, const Instance* b) { return key(a) > key(b); };
        if (!std::is_sorted(draw_list.begin(), draw_list.end(), deeper))
            std::stable_sort(draw_list.begin(), draw_list.end(), deeper);
    }
};

Runtime::Runtime() : impl_(std::make_unique<Impl>()) { register_kind<Instance>(); }

Runtime::~Runtime() = default;

// ---- kinds ----

void Runtime::register_info(KindInfo info) {
    const KindId id = info.id;
    const KindId parent = info.parent;
    impl_->kinds[id] = std::move(info);
    impl_->families[id].push_back(id);
    KindId a = parent;
    for (int depth = 0; depth < 64 && a != id; ++depth) {
        auto it = impl_->kinds.find(a);
        if (it == impl_->kinds.end()) break;
        impl_->families[a].push_back(id);
        if (it->second.parent == a) break;
        a = it->second.parent;
    }
}

void Runtime::report_kind_clash(KindId k, const char* name) const {
    if (!impl_->clashes_reported.insert(k).second) return;
    std::cerr << "quorlan: kind number " << k << " is claimed by both " << impl_->kinds.at(k).name
              << " and " << name << "; the second is treated as the first\n";
}

std::vector<KindId> Runtime::kind_clashes() const {
    return {impl_->clashes_reported.begin(), impl_->clashes_reported.end()};
}

const KindInfo* Runtime::kind_info(KindId k) const {
    auto it = impl_->kinds.find(k);
    return it == impl_->kinds.end() ? nullptr : &it->second;
}

bool Runtime::kind_is_a(KindId k, KindId ancestor) const {
    // Bounded so that a parent chain made circular by a numbering mistake cannot hang the game.
    for (int depth = 0; depth < 64; ++depth) {
        if (k == ancestor) return true;
        auto it = impl_->kinds.find(k);
        if (it == impl_->kinds.end() || it->second.parent == k) return false;
        k = it->second.parent;
    }
    return false;
}

const std::vector<KindId>& Runtime::kind_family(KindId k) const {
    static const std::vector<KindId> none;
    auto it = impl_->families.find(k);
    return it == impl_->families.end() ? none : it->second;
}

// ---- creation and destruction ----

Instance* Runtime::adopt(std::unique_ptr<Instance> owned, KindId k, double x, double y) {
    Impl& m = *impl_;
    Instance* inst = owned.get();
    inst->id_ = next_instance_id++;
    inst->kind_ = k;
    if (const KindInfo* info = kind_info(k)) {
        inst->handlers_ = info->handlers;
        inst->phase_order_ = info->phase_order;
    }
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;

    m.owned.push_back(std::move(owned));
    m.by_id[inst->id()] = inst;
    m.members[k].push_back(inst);
    // The newest id goes last among its phase order.
    auto at = std::upper_bound(m.order.begin(), m.order.end(), inst->phase_order_,
                               [](int po, const Instance* other) { return po < other->phase_order_; });
    m.order.insert(at, inst);
    m.fresh.push_back(inst);

    m.run(*inst, "on_create", [&] { inst->on_create(); });
    return inst;
}

Instance* Runtime::create_kind(KindId k, double x, double y) {
    const KindInfo* info = kind_info(k);
    if (!info || !info->make) return nullptr;
    return adopt(info->make(), k, x, y);
}

void Runtime::destroy(Instance* inst) {
    if (!inst || !inst->alive()) return;
    impl_->mark_gone(*inst);
    impl_->run(*inst, "on_destroy", [&] { inst->on_destroy(); });
}

void Runtime::destroy(InstanceId id) { destroy(find(id)); }

void Runtime::free_destroyed() {
    Impl& m = *impl_;
    if (m.destroyed_unfreed == 0) return;
    auto dead = [](const Instance* i) { return !i->alive(); };
    std::erase_if(m.order, dead);
    std::erase_if(m.fresh, dead);
    for (auto it = m.members.begin(); it != m.members.end();) {
        std::erase_if(it->second, dead);
        it = it->second.empty() ? m.members.erase(it) : std::next(it);
    }
    std::erase_if(m.owned, [](const std::unique_ptr<Instance>& i) { return !i->alive(); });
    m.destroyed_unfreed = 0;
}

// ---- lookup ----

bool Runtime::exists(InstanceId id) const { return find(id) != nullptr; }

Instance* Runtime::find(InstanceId id) const {
    auto it = impl_->by_id.find(id);
    if (it == impl_->by_id.end() || it->second->suspended()) return nullptr;
    return it->second;
}

std::span<Instance* const> Runtime::kind_members(KindId k) const {
    auto it = impl_->members.find(k);
    if (it == impl_->members.end()) return {};
    return it->second;
}

int Runtime::count(KindId k) const {
    int n = 0;
    for (KindId member : kind_family(k))
        for (const Instance* inst : kind_members(member))
            if (inst->alive() && !inst->suspended()) ++n;
    return n;
}

Instance* Runtime::first(KindId k) const {
    Instance* best = nullptr;
    for (KindId member : kind_family(k))
        for (Instance* inst : kind_members(member))
            if (inst->alive() && !inst->suspended()) {
                // Members are in creation order, so the first active one is the oldest of its kind.
                if (!best || inst->id() < best->id()) best = inst;
                break;
            }
    return best;
}

std::vector<Instance*> Runtime::all(KindId k) const { return Impl::family_of(*this, k, false); }

std::vector<Instance*> Runtime::all_including_suspended(KindId k) const { return Impl::family_of(*this, k, true); }

// ---- suspension ----

void Runtime::suspend(Instance* inst) {
    if (!inst || !inst->alive() || inst->suspended()) return;
    inst->suspended_ = true;
    impl_->index.remove(*inst);
}

void Runtime::activate(Instance* inst) {
    if (!inst || !inst->alive() || !inst->suspended()) return;
    inst->suspended_ = false;
    impl_->index.sync(*inst);
}

void Runtime::suspend_all(const Instance* except) {
    for (Instance* inst : impl_->order)
        if (inst != except) suspend(inst);
}

void Runtime::activate_all() {
    for (Instance* inst : impl_->order) activate(inst);
}

void Runtime::suspend_kind(KindId k) {
    for (Instance* inst : all(k)) suspend(inst);
}

void Runtime::activate_kind(KindId k) {
    for (Instance* inst : all_including_suspended(k)) activate(inst);
}

// ---- collision pairs ----

void Runtime::declare_collision(KindId a, KindId b) {
    const std::pair<KindId, KindId> pair{a, b};
    auto& pairs = impl_->collision_pairs;
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
}

// ---- scenes ----

void Runtime::add_scene(Scene scene) {
    const SceneId id = scene.id;
    impl_->scenes[id] = std::move(scene);
}

Scene* Runtime::scene(SceneId id) {
    auto it = impl_->scenes.find(id);
    return it == impl_->scenes.end() ? nullptr : &it->second;
}

double Runtime::scene_width() const {
    auto it = impl_->scenes.find(current_scene_);
    return it == impl_->scenes.end() ? Scene{}.width : it->second.width;
}

double Runtime::scene_height() const {
    auto it = impl_->scenes.find(current_scene_);
    return it == impl_->scenes.end() ? Scene{}.height : it->second.height;
}

void Runtime::set_scene_size(SceneId id, double width, double height) {
    if (Scene* s = scene(id)) {
        s->width = width;
        s->height = height;
    }
}

void Runtime::goto_scene(SceneId id) {
    if (id < 0 || !scene(id)) {
        std::cerr << "quorlan: there is no scene " << id << " to go to\n";
        return;
    }
    if (in_frame_)
        pending_scene_ = id;
    else
        change_scene_now(id);
}

void Runtime::change_scene_now(SceneId id) {
    pending_scene_ = -1;
    // The old scene's instances vanish without their destroy handlers: a scene change is not the
    // death of what it leaves behind, and no handler of the old scene may run in the new one.
    for (Instance* inst : impl_->order)
        if (inst->alive() && !inst->persistent) impl_->mark_gone(*inst);
    current_scene_ = id;
    if (Scene* s = scene(id); s && s->on_start) {
        auto start = s->on_start;  // the handler may replace the scene's own copy
        impl_->run_hook("scene start", start);
    }
}

// ---- the frame ----

SpatialIndex& Runtime::query_index() {
    Impl& m = *impl_;
    if (!in_frame_) {
        // Between frames any code may have moved anything, and nothing costs a frame here.
        m.resync_all();
    } else {
        for (Instance* inst : m.fresh)
            if (inst->alive() && !inst->suspended()) m.index.sync(*inst);
        if (m.running && m.running->alive() && !m.running->suspended()) m.index.sync(*m.running);
    }
    return m.index;
}

void Runtime::resync(Instance& inst) { impl_->index.sync(inst); }

void Runtime::draw_instance(Instance& inst) {
    impl_->run(inst, "on_draw", [&] { inst.on_draw(); });
}

void Runtime::draw_instance_gui(Instance& inst) {
    impl_->run(inst, "on_draw_gui", [&] { inst.on_draw_gui(); });
}

// The order of one frame. Nothing else in the engine or the game may rely on an order that is not
// written here. Each phase visits the active instances that exist when it begins, in (phase order,
// creation order), so an instance created during a phase first runs in the next one.
void Runtime::run_frame() {
    if (in_frame_) return;  // a handler asking for a frame inside a frame gets nothing
    in_frame_ = true;
    Impl& m = *impl_;
    FrameHooks& hooks = hooks_ ? *hooks_ : default_hooks;
    m.maybe_moved = true;  // whatever ran between frames

    // 1. Input: the platform turns its events into key, touch, text and wheel states.
    m.run_hook("input", [&] { hooks.input_phase(); });

    // 2. Begin step.
    m.phase(handler_bits::begin_step, "on_begin_step", [](Instance& i) { i.on_begin_step(); });

    // 3. Timers: each running timer counts down once; one reaching 0 stops and then fires. Timers
    // go 0 to 11 within an instance, so a handler that arms a later timer with 1 sees it fire in
    // this same phase, and one that re-arms itself with 1 fires next frame.
    m.begin_phase();
    for (Instance* inst : m.phase_list) {
        for (int n = 0; n < Instance::timer_count; ++n) {
            if (!inst->alive() || inst->suspended()) break;
            int& left = inst->timers_[static_cast<std::size_t>(n)];
            if (left <= 0 || --left > 0) continue;
            left = -1;
            if (inst->handlers_ & handler_bits::timer) m.run(*inst, "on_timer", [&] { inst->on_timer(n); });
        }
    }

    // 4. Pointer: press before release, so a tap within one frame reads as a press then a release.
    bool pressed = false, released = false;
    m.run_hook("pointer state", [&] {
        pressed = hooks.pointer_pressed();
        released = hooks.pointer_released();
    });
    if (pressed)
        m.phase(handler_bits::pointer_press, "on_pointer_press", [](Instance& i) { i.on_pointer_press(); });
    if (released)
        m.phase(handler_bits::pointer_release, "on_pointer_release",
                [](Instance& i) { i.on_pointer_release(); });

    // 5. Step.
    m.phase(handler_bits::step, "on_step", [](Instance& i) { i.on_step(); });

    // 6. Built-in motion of every active instance: friction, gravity, velocity, then its path; the
    // animation frame advances here too, so that end-step handlers see the frame that will be drawn.
    m.begin_phase();
    for (Instance* inst : m.phase_list) {
        inst->motion_step();
        m.index.sync(*inst);
    }

    // 7. Collisions: for each declared pair in declaration order, each active A (in frame order)
    // meets each overlapping B (oldest first). Either may be destroyed on the way.
    if (m.maybe_moved) m.resync_all();
    for (const auto& [a, b] : std::vector(m.collision_pairs)) {
        for (Instance* inst : all(a)) {
            if (!inst->alive() || inst->suspended()) continue;
            for (Instance* other : instance_place_list(*inst, inst->x, inst->y, b)) {
                if (!inst->alive() || inst->suspended()) break;
                if (!other->alive() || other->suspended()) continue;
                m.run(*inst, "on_collision", [&] { inst->on_collision(*other); });
            }
        }
    }

    // 8. End step.
    m.phase(handler_bits::end_step, "on_end_step", [](Instance& i) { i.on_end_step(); });

    // 9. World drawing: visible active instances, larger depth first, ties in creation order; the
    // platform merges its tiles into this order and draws through the view.
    if (m.maybe_moved) m.resync_all();
    m.collect_draw_list(false);
    m.run_hook("world drawing", [&] { hooks.draw_world(m.draw_list); });

    // 10. Interface drawing, by depth as well.
    m.collect_draw_list(true);
    m.run_hook("interface drawing", [&] { hooks.draw_interface(m.draw_list); });

    // 11. End of frame: a requested scene change happens, then everything destroyed this frame
    // (by handlers or by the change) is freed. Nothing may hold an instance pointer past here.
    if (pending_scene_ >= 0) change_scene_now(pending_scene_);
    free_destroyed();
    m.phase_list.clear();
    m.draw_list.clear();
    m.run_hook("end of frame", [&] { hooks.end_of_frame(); });
    ++frame_number_;
    in_frame_ = false;
}

void Runtime::end_application() {
    for (Instance* inst : all_including_suspended(Instance::kind_id))
        if (inst->alive()) impl_->run(*inst, "on_app_end", [&] { inst->on_app_end(); });
    if (end_hook_) impl_->run_hook("application end", end_hook_);
}

Runtime& runtime() {
    auto& slot = runtime_slot();
    if (!slot) slot = std::make_unique<Runtime>();
    return *slot;
}

void reset_runtime() {
    auto& slot = runtime_slot();
    // The new runtime is in place before the old instances are freed, so a destructor that looks
    // for the runtime finds an empty one rather than a half-torn one.
    std::unique_ptr<Runtime> old = std::move(slot);
    slot = std::make_unique<Runtime>();
    old.reset();
}

}  // namespace engine
