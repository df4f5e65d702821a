#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

using InstanceId = int;
using KindId = int;

// The id that names no instance. Ids of live instances start at 100001 and are never reused.
constexpr InstanceId noone = -4;

class Path;
class SpatialIndex;

// What a path follower does on reaching an end of its path.
enum class PathEnd { stop, restart, reverse };

// Declares a game-object kind: its stable number, its parent kind and its name. Queries on a kind
// include every descendant. A kind that must run before others within a phase also declares
// `static constexpr int phase_order = <n>;` (smaller runs first, default 0).
#define ENGINE_KIND(Self, Parent, Number)                     \
public:                                                       \
    using parent_type = Parent;                               \
    static constexpr ::engine::KindId kind_id = (Number);     \
    static constexpr const char* kind_name = #Self;

// The base of every game object. It holds what the engine itself reads and writes each frame:
// identity, position and built-in motion, drawing fields and twelve countdown timers. Everything a
// kind needs beyond that lives in the kind.
class Instance {
public:
    static constexpr KindId kind_id = 0;
    static constexpr const char* kind_name = "instance";
    static constexpr int phase_order = 0;

    static constexpr int timer_count = 12;

    Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    InstanceId id() const { return id_; }
    KindId kind() const { return kind_; }
    // Whether this instance is of kind k or of a descendant of k.
    bool is_a(KindId k) const;
    // False from the moment the instance is destroyed.
    bool alive() const { return alive_; }
    bool suspended() const { return suspended_; }

    // Position. xprevious and yprevious hold the position at the start of the frame's motion phase.
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xprevious = 0, yprevious = 0;

    // Built-in motion: speed and direction (degrees, 0 east, 90 up the screen) and hspeed/vspeed are
    // two views of one velocity; setting either side keeps the other in step.
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    void set_speed(double s);
    void set_direction(double degrees);
    void set_hspeed(double h);
    void set_vspeed(double v);
    void motion_set(double degrees, double s);
    // Adds a velocity of s in the given direction to the current one.
    void motion_add(double degrees, double s);
    double friction = 0;
    double gravity = 0;
    double gravity_direction = 270;

    // Drawing.
    int sprite_index = -1;
    double image_index = 0;
    double image_speed = 1;  // frames of the sprite advanced per game frame
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    int image_blend = 0xFFFFFF;  // BGR, white = no tint
    double depth = 0;            // larger depths draw first, smaller on top
    bool visible = true;
    bool solid = false;
    // Persistent instances survive scene changes.
    bool persistent = false;
    // The sprite whose mask is used for collisions; -1 = the drawn sprite.
    int mask_index = -1;

    // Timers 0..11. Arming with n >= 1 fires the timer n countdowns later, arming with 0 or less
    // stops it. A stopped timer reads -1 ("idle").
    void set_timer(int n, int frames);
    int timer(int n) const;
    bool timer_running(int n) const { return timer(n) > 0; }

    // Path following (see motion_planning.hpp): the instance moves along its own copy of the path,
    // in world coordinates, at `speed` pixels per frame in the motion phase, after the built-in
    // motion, and its direction turns to the way it moved; the first motion phase puts it on the
    // path. Without stop_at_end it starts over at the first point. A path without length ends at
    // once.
    void path_start(const Path& path, double speed, bool stop_at_end = true);
    void path_start(const Path& path, double speed, PathEnd at_end);
    void path_end();
    bool path_active() const;
    double path_position() const;  // 0 at the start, 1 at the end; 0 when no path runs
    double path_speed() const;     // pixels per frame; negative while a reversing path runs back
    void set_path_speed(double pixels_per_frame);
    void set_path_position(double t);  // 0..1, clamped; the next motion phase moves on from there

    // Handlers. The create handler runs inside the creating call, before the creator sets fields.
    virtual void on_create() {}
    virtual void on_begin_step() {}
    virtual void on_timer(int n) {}
    // The primary pointer (touch 0 or the mouse) went down or up this frame, anywhere.
    virtual void on_pointer_press() {}
    virtual void on_pointer_release() {}
    virtual void on_step() {}
    // Called for every declared pair of kinds whose masks overlap this frame.
    virtual void on_collision(Instance& other) {}
    virtual void on_end_step() {}
    // World layer, through the view. The default draws the instance's own sprite.
    virtual void on_draw();
    // Interface layer (800 x 480).
    virtual void on_draw_gui() {}
    // Runs at once when the instance is destroyed (not on a scene change). alive() is already false
    // and queries no longer see the instance, so a destroy handler cannot destroy itself twice.
    virtual void on_destroy() {}
    // Runs on every live instance when the application ends.
    virtual void on_app_end() {}

    // Draws the own sprite with the own drawing fields.
    void draw_self();

private:
    friend class Runtime;
    friend class SpatialIndex;

    // The motion phase for this instance: friction, gravity, velocity, path, animation.
    void motion_step();
    void follow_path();

    InstanceId id_ = noone;
    KindId kind_ = 0;
    bool alive_ = true;
    bool suspended_ = false;
    unsigned handlers_ = ~0u;  // which handlers the kind overrides (Runtime's handler bits)
    int phase_order_ = 0;

    double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;

    std::array<int, timer_count> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    struct PathState;
    std::unique_ptr<PathState> path_;

    // The spatial index's record of where it filed this instance, so that a re-sync is a cheap
    // compare while nothing that shapes the bounding box has changed.
    struct IndexSlot {
        double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
        int mask = -1;
        unsigned sprite_generation = 0;
        bool filed = false, oversized = false;
        int cell_x0 = 0, cell_y0 = 0, cell_x1 = -1, cell_y1 = -1;
        unsigned visit_mark = 0;
    };
    IndexSlot index_;
};

}  // namespace engine
