#include "engine/instance.hpp"

#include <algorithm>
#include <cmath>

#include "engine/degrees.hpp"
#include "engine/motion_planning.hpp"
#include "engine/runtime.hpp"
#include "engine/sprites.hpp"

namespace engine {

struct Instance::PathState {
    Path path;
    double speed = 0;     // pixels per frame along the length
    double position = 0;  // 0..1
    PathEnd at_end = PathEnd::stop;
};

Instance::Instance() = default;
Instance::~Instance() = default;

bool Instance::is_a(KindId k) const { return runtime().kind_is_a(kind_, k); }

void Instance::set_speed(double s) {
    double sn, cs;
    degrees::sin_cos(direction_, sn, cs);
    speed_ = s;
    hspeed_ = s * cs;
    vspeed_ = -s * sn;
}

void Instance::set_direction(double deg) {
    direction_ = degrees::wrap(deg);
    set_speed(speed_);
}

// Setting a component re-derives speed and direction; a standstill keeps the last direction so
// that something which stops still faces the way it went.
static void from_components(double h, double v, double& speed, double& direction) {
    speed = std::hypot(h, v);
    if (speed > 0) direction = point_direction(0, 0, h, v);
}

void Instance::set_hspeed(double h) {
    hspeed_ = h;
    from_components(hspeed_, vspeed_, speed_, direction_);
}

void Instance::set_vspeed(double v) {
    vspeed_ = v;
    from_components(hspeed_, vspeed_, speed_, direction_);
}

void Instance::motion_set(double deg, double s) {
    direction_ = degrees::wrap(deg);
    set_speed(s);
}

void Instance::motion_add(double deg, double s) {
    double sn, cs;
    degrees::sin_cos(deg, sn, cs);
    hspeed_ += s * cs;
    vspeed_ -= s * sn;
    from_components(hspeed_, vspeed_, speed_, direction_);
}

void Instance::set_timer(int n, int frames) {
    if (n < 0 || n >= timer_count) return;
    timers_[static_cast<std::size_t>(n)] = frames >= 1 ? frames : -1;
}

int Instance::timer(int n) const {
    if (n < 0 || n >= timer_count) return -1;
    return timers_[static_cast<std::size_t>(n)];
}

void Instance::path_start(const Path& path, double speed, bool stop_at_end) {
    path_start(path, speed, stop_at_end ? PathEnd::stop : PathEnd::restart);
}

void Instance::path_start(const Path& path, double speed, PathEnd at_end) {
    if (!path_) path_ = std::make_unique<PathState>();
    path_->path = path;
    path_->speed = speed;
    path_->position = speed < 0 ? 1 : 0;
    path_->at_end = at_end;
}

void Instance::path_end() { path_.reset(); }

bool Instance::path_active() const { return path_ != nullptr; }

double Instance::path_position() const { return path_ ? path_->position : 0; }

double Instance::path_speed() const { return path_ ? path_->speed : 0; }

void Instance::set_path_speed(double pixels_per_frame) {
    if (path_) path_->speed = pixels_per_frame;
}

void Instance::set_path_position(double t) {
    if (path_) path_->position = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
}

void Instance::on_draw() { draw_self(); }

void Instance::draw_self() {
    if (FrameHooks* hooks = runtime().hooks()) hooks->draw_self(*this);
}

}  // namespace engine

namespace engine {

void Instance::motion_step() {
    xprevious = x;
    yprevious = y;
    if (friction != 0 && speed_ != 0) {
        // Friction slows toward a standstill and never reverses the motion.
        const double s = speed_ > 0 ? std::max(0.0, speed_ - friction) : std::min(0.0, speed_ + friction);
        set_speed(s);
    }
    if (gravity != 0) motion_add(gravity_direction, gravity);
    x += hspeed_;
    y += vspeed_;
    if (path_) follow_path();

    image_index += image_speed;
    if (const SpriteInfo* s = sprites().get(sprite_index); s && s->frames > 0 && !std::isnan(image_index)) {
        const double n = s->frames;
        if (image_index >= n || image_index < 0) {
            image_index = std::fmod(image_index, n);
            if (image_index < 0) image_index += n;
            if (image_index >= n) image_index = 0;
        }
    }
}

void Instance::follow_path() {
    PathState& p = *path_;
    const double len = p.path.length();
    if (len <= 0 || !std::isfinite(p.speed)) {
        if (p.path.size() > 0) p.path.position_at(0, x, y);
        path_.reset();
        return;
    }
    double pos = p.position + p.speed / len;
    bool ended = false;
    const bool past_end = p.speed > 0 && pos >= 1;
    const bool past_start = p.speed < 0 && pos <= 0;
    if (past_end || past_start) {
        switch (p.at_end) {
        case PathEnd::stop:
            ended = true;
            break;
        case PathEnd::restart:
            pos -= std::floor(pos);
            break;
        case PathEnd::reverse:
            pos = past_end ? 2 - pos : -pos;
            p.speed = -p.speed;
            break;
        }
        pos = std::clamp(pos, 0.0, 1.0);
    }
    p.position = pos;
    double nx = x, ny = y;
    p.path.position_at(pos, nx, ny);
    if (nx != x || ny != y) set_direction(point_direction(x, y, nx, ny));
    x = nx;
    y = ny;
    if (ended) path_.reset();
}

}  // namespace engine
