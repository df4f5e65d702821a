#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/instance.hpp"

namespace engine {

// The nominal frame rate: all timing is in frames or in multiples of this.
constexpr int room_speed = 30;

// Which handlers a kind overrides. The frame skips the rest, so thousands of instances that only
// draw cost nothing in the update phases.
namespace handler_bits {
enum : unsigned {
    begin_step = 1u << 0,
    timer = 1u << 1,
    pointer_press = 1u << 2,
    pointer_release = 1u << 3,
    step = 1u << 4,
    end_step = 1u << 5,
    draw_gui = 1u << 6,
    all = ~0u,
};
}

namespace detail {
// True unless T inherits Instance's own empty handler. Anything unusual (an overload set, a private
// override) counts as overriding, so a handler can be run needlessly but never skipped wrongly.
template <class Signature>
using InstanceHandler = Signature Instance::*;
#define ENGINE_OVERRIDES(T, handler, Signature) \
    (!requires { { &T::handler } -> std::same_as<InstanceHandler<Signature>>; })
template <class T>
constexpr unsigned handlers_of() {
    unsigned bits = 0;
    if (ENGINE_OVERRIDES(T, on_begin_step, void())) bits |= handler_bits::begin_step;
    if (ENGINE_OVERRIDES(T, on_timer, void(int))) bits |= handler_bits::timer;
    if (ENGINE_OVERRIDES(T, on_pointer_press, void())) bits |= handler_bits::pointer_press;
    if (ENGINE_OVERRIDES(T, on_pointer_release, void())) bits |= handler_bits::pointer_release;
    if (ENGINE_OVERRIDES(T, on_step, void())) bits |= handler_bits::step;
    if (ENGINE_OVERRIDES(T, on_end_step, void())) bits |= handler_bits::end_step;
    if (ENGINE_OVERRIDES(T, on_draw_gui, void())) bits |= handler_bits::draw_gui;
    return bits;
}
#undef ENGINE_OVERRIDES
}  // namespace detail

struct KindInfo {
    KindId id = 0;
    KindId parent = -1;  // -1 for the base kind
    std::string name;
    int phase_order = 0;
    unsigned handlers = handler_bits::all;
    std::function<std::unique_ptr<Instance>()> make;  // null for kinds never made by number
};

using SceneId = int;

struct Scene {
    SceneId id = 0;
    std::string name;
    double width = 800, height = 480;
    // Runs when the scene starts, after the instances of the previous scene are gone.
    std::function<void()> on_start;
};

// The camera rectangle of the scene that the world layer is drawn through.
struct View {
    double x = 0, y = 0;
    double width = 800, height = 480;
};

// How mp_potential_step looks for a way around obstacles.
struct PotentialSettings {
    double maxrot = 30;   // most degrees the heading may turn in one step
    double rotstep = 10;  // degrees between the directions tried
    int ahead = 3;        // steps looked ahead for a free way
    bool onspot = true;   // turn on the spot when no direction is free
};

// What the frame needs of the platform: the media layer implements it; tests may leave it unset.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // Step 1: platform events become key states, touches, text, wheel, focus and pause.
    virtual void input_phase() {}
    // Whether the primary pointer went down / up this frame (read by step 4).
    virtual bool pointer_pressed() const { return false; }
    virtual bool pointer_released() const { return false; }
    // Step 9: the visible active instances in drawing order (larger depth first, ties in creation
    // order). The media layer merges its tiles into this order and calls on_draw.
    virtual void draw_world(std::span<Instance* const> by_depth);
    // Step 10: the same for the interface layer; calls on_draw_gui.
    virtual void draw_interface(std::span<Instance* const> by_depth);
    // Step 11, after instances are freed and a scene change has happened.
    virtual void end_of_frame() {}
    // What Instance::draw_self asks for: the instance's sprite with its drawing fields.
    virtual void draw_self(const Instance& inst) {}
};

// Owns every instance, the frame, the scenes and the view. There is one per process, reached
// through runtime(); tests call reset_runtime() for a fresh one.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- kinds ----
    // Registers T and its parent chain; create<T> does this by itself. Registering a kind enables
    // create_kind(T::kind_id, ...).
    template <class T>
    void register_kind();
    const KindInfo* kind_info(KindId k) const;
    bool kind_is_a(KindId k, KindId ancestor) const;
    // The numbers that two kinds have claimed so far, each once, in no order.
    std::vector<KindId> kind_clashes() const;

    // ---- creation and destruction ----
    // Makes an instance at (x, y); its on_create runs before this returns. It first runs in the
    // phase after the current one.
    template <class T>
    T* create(double x, double y);
    // Makes an instance of a registered kind by number; null for an unknown kind.
    Instance* create_kind(KindId k, double x, double y);
    // Runs on_destroy at once; from then on the instance is gone for every query. Memory is freed at
    // the end of the frame. Destroying a dead instance does nothing.
    void destroy(Instance* inst);
    void destroy(InstanceId id);

    // ---- lookup (active, live instances only) ----
    bool exists(InstanceId id) const;
    Instance* find(InstanceId id) const;
    template <class T>
    T* find(InstanceId id) const {
        Instance* i = find(id);
        return i && i->is_a(T::kind_id) ? static_cast<T*>(i) : nullptr;
    }
    int count(KindId k) const;
    template <class T>
    int count() const { return count(T::kind_id); }
    // The first active instance of k (lowest id), or null.
    Instance* first(KindId k) const;
    template <class T>
    T* first() const { return static_cast<T*>(first(T::kind_id)); }
    // Active instances of k and its descendants in (phase order, creation order). The list is a
    // snapshot: instances destroyed during the walk are skipped, ones created are not visited.
    std::vector<Instance*> all(KindId k) const;
    template <class T, class F>
    void each(F&& fn) {
        for (Instance* i : all(T::kind_id))
            if (i->alive() && !i->suspended()) fn(*static_cast<T*>(i));
    }
    // Every live instance, suspended or not (for teardown and saving).
    std::vector<Instance*> all_including_suspended(KindId k) const;
    // Whether any live instance of k or its descendants exists, suspended or not.
    bool any_including_suspended(KindId k) const { return !all_including_suspended(k).empty(); }
    // k and every kind registered below it.
    const std::vector<KindId>& kind_family(KindId k) const;

    // ---- suspension ----
    void suspend(Instance* inst);
    void activate(Instance* inst);
    // `except` (usually the caller) stays active.
    void suspend_all(const Instance* except = nullptr);
    void activate_all();
    void suspend_kind(KindId k);
    void activate_kind(KindId k);

    // ---- collision pairs ----
    // During step 7, a.on_collision(b) runs for every active A overlapping an active B.
    void declare_collision(KindId a, KindId b);

    // ---- scenes ----
    void add_scene(Scene scene);
    Scene* scene(SceneId id);
    SceneId current_scene() const { return current_scene_; }
    double scene_width() const;
    double scene_height() const;
    void set_scene_size(SceneId id, double width, double height);
    // Takes effect at the end of the current frame (or at once between frames): every
    // non-persistent instance is destroyed without its destroy handler, then the scene starts.
    // Scene ids are 0 or more; a scene never added is refused with a log line.
    void goto_scene(SceneId id);
    bool scene_change_pending() const { return pending_scene_ >= 0; }

    View& view() { return view_; }
    const View& view() const { return view_; }

    // ---- the frame ----
    void set_hooks(FrameHooks* hooks) { hooks_ = hooks; }
    FrameHooks* hooks() const { return hooks_; }
    // Never throws: a handler that throws is logged with its kind and the frame goes on.
    void run_frame();
    long frame_number() const { return frame_number_; }
    bool in_frame() const { return in_frame_; }
    // Run on_draw / on_draw_gui the way the frame runs every handler (a throw is logged, not passed
    // on). FrameHooks implementations draw through these.
    void draw_instance(Instance& inst);
    void draw_instance_gui(Instance& inst);
    // Calls on_app_end on every live instance, then the end hook.
    void end_application();
    void set_end_hook(std::function<void()> hook) { end_hook_ = std::move(hook); }
    // The game asks to quit; the main loop reads it.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // The obstacle-avoiding step's settings (potential_step.hpp), one set for the whole world.
    PotentialSettings& potential_settings() { return potential_; }

    // Engine internal: the spatial index, brought up to date for a query (see collision.hpp).
    SpatialIndex& query_index();
    // Engine internal: re-files one instance after something moved it.
    void resync(Instance& inst);
    // Engine internal: live instances of exactly kind k, suspended and destroyed ones included,
    // in creation order. Valid until the next create or the end of the frame.
    std::span<Instance* const> kind_members(KindId k) const;

private:
    void register_info(KindInfo info);
    void report_kind_clash(KindId k, const char* name) const;
    Instance* adopt(std::unique_ptr<Instance> inst, KindId k, double x, double y);
    void change_scene_now(SceneId id);
    void free_destroyed();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    View view_;
    FrameHooks* hooks_ = nullptr;
    SceneId current_scene_ = -1;
    SceneId pending_scene_ = -1;
    long frame_number_ = 0;
    bool in_frame_ = false;
    bool quit_requested_ = false;
    PotentialSettings potential_;
    std::function<void()> end_hook_;
};

Runtime& runtime();
// Replaces the process's runtime with a fresh one (tests, and the harness between runs).
void reset_runtime();

template <class T>
void Runtime::register_kind() {
    static_assert(std::is_base_of_v<Instance, T>);
    if (const KindInfo* known = kind_info(T::kind_id)) {
        if (known->name != T::kind_name) report_kind_clash(T::kind_id, T::kind_name);
        return;
    }
    if constexpr (!std::is_same_v<T, Instance>) register_kind<typename T::parent_type>();
    KindInfo info;
    info.id = T::kind_id;
    info.name = T::kind_name;
    info.phase_order = T::phase_order;
    info.handlers = detail::handlers_of<T>();
    if constexpr (std::is_same_v<T, Instance>) {
        info.parent = -1;
    } else {
        info.parent = T::parent_type::kind_id;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.make = [] { return std::unique_ptr<Instance>(new T()); };
    }
    register_info(std::move(info));
}

template <class T>
T* Runtime::create(double x, double y) {
    register_kind<T>();
    return static_cast<T*>(adopt(std::make_unique<T>(), T::kind_id, x, y));
}

}  // namespace engine
