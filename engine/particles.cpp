/*
 * Simulates particle systems and draws them through the media layer. Types, systems, cached
 * textures and the random generator live in one store, and callers hold integer ids that are
 * looked up at each use. A step first lets the emitters' streams spawn, then ages and moves the
 * particles, and last adds those born of others. Drawing works out colour, alpha, size and frame
 * from a particle's age, then uses a sprite, a built-in shape or a picture turned in advance.
 * Systems of lower resolution are composed on their own canvas first, and cached textures are
 * rebuilt on demand after being dropped.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

#include "engine/math.hpp"
#include "engine/render_target.hpp"
#include "engine/media_internal.hpp"
#include "engine/sprites.hpp"
#include "engine/textures.hpp"

namespace engine {

namespace {

// Multiplying by this turns degrees into radians; dividing radians by it turns them back.
constexpr double degrees = std::numbers::pi / 180;

// Refers to its type by id, so a type may be destroyed while its particles live: drawing skips
// them and the next step removes them. Destroyed ids are not handed out again, so an old particle
// cannot pick up a newer type.
struct Particle {
    double x = 0, y = 0;
    double speed = 0, direction = 0;
    double size = 1, angle = 0;
    double wiggle = 0;  // this step's wiggle of the drawn size
    int type = -1;
    int age = 0, life = 1;
    int frame = 0;
    bool own_color = false;
    Color color = c_white;
};

// A stream_count of 0 means no stream. A negative one is a chance taken anew at each step.
struct Emitter {
    double left = 0, right = 0, top = 0, bottom = 0;
    EmitterShape shape = EmitterShape::rectangle;
    int stream_type = -1;
    int stream_count = 0;
};

// The canvas is a render target owned by the system, replaced when the wanted size changes and
// freed when the system is destroyed. Emitter ids count from 1 within each system.
struct System {
    double depth = 0;
    bool automatic_update = true, automatic_draw = true;
    double resolution = 1;
    int canvas = no_target;  // the picture a system of lower resolution is drawn into
    std::vector<Particle> particles;  // oldest first, which is also the drawing order
    std::map<int, Emitter> emitters;
    int next_emitter = 1;
};

// A picture turned in advance in `steps` equal steps, side by side in one texture: cell i holds it
// turned by i x 360 / steps degrees about its origin, which lies in the cell's middle.
struct Turned {
    SDL_Texture* texture = nullptr;
    int cell = 0;
    std::vector<SDL_Rect> used;  // per cell, the part that is not wholly transparent (cell pixels)
};
using TurnedKey = std::tuple<int, int, int>;  // sprite (or -1 - shape), frame, steps

// Types sit behind unique_ptr and systems in a map, so pointers to either stay valid while others
// are created. The textures are raw pointers that drop_particle_textures has to free.
struct Particles {
    std::vector<std::unique_ptr<ParticleType>> types;  // id - 1; null once destroyed
    std::map<int, System> systems;
    int next_system = 1;
    // The fixed seed makes runs with the same calls draw the same numbers until particles_seed is
    // called.
    std::mt19937 random{12345};
    // Indexed by the numeric value of ParticleShape, with one slot for each of the 13 shapes drawn
    // below; a further shape needs a larger array.
    std::array<SDL_Texture*, 13> shape_textures{};
    std::map<TurnedKey, Turned> turned;
};

Particles& store() {
    // Never destroyed: instances that let go of their systems may outlive every static at exit.
    static Particles& p = *new Particles;
    return p;
}

// Accepts the bounds in either order. Equal bounds return without drawing a random number, so
// giving a fixed property a range changes the sequence for everything drawn after it.
double uniform(double a, double b) {
    if (b < a) std::swap(a, b);
    if (a == b) return a;
    return a + (b - a) * std::uniform_real_distribution<double>(0.0, 1.0)(store().random);
}

// Both ends are included, and the swap matters because the distribution requires its lower bound
// first.
int whole(int a, int b) {
    if (b < a) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(store().random);
}

// The pointer holds until that system is destroyed; null for an unknown id is what lets the public
// functions ignore stale ids.
System* system_of(int id) {
    auto it = store().systems.find(id);
    return it == store().systems.end() ? nullptr : &it->second;
}

// A negative count -n gives one particle with a chance of 1 in n.
int resolve_count(int count) {
    if (count >= 0) return count;
    return whole(1, -count) == 1 ? 1 : 0;
}

// A request for particles at one point. The color is used only when own_color is set.
struct Spawn {
    double x, y;
    int type, count;
    bool own_color;
    Color color;
};

// Draws every starting value from the type's ranges. An unknown type adds nothing, and whatever
// would exceed particle_system_limit is dropped.
void spawn(System& sys, const Spawn& s) {
    ParticleType* t = particle_type(s.type);
    if (!t) return;
    int n = resolve_count(s.count);
    const SpriteInfo* sprite = t->sprite >= 0 ? sprites().get(t->sprite) : nullptr;
    for (int i = 0; i < n && static_cast<int>(sys.particles.size()) < particle_system_limit; ++i) {
        Particle p;
        p.x = s.x;
        p.y = s.y;
        p.type = s.type;
        // At least 1, since draw_particles divides the age by the life.
        p.life = std::max(1, whole(t->life_min, t->life_max));
        p.size = uniform(t->size_min, t->size_max);
        p.speed = uniform(t->speed_min, t->speed_max);
        p.direction = uniform(t->direction_min, t->direction_max);
        p.angle = uniform(t->orientation_min, t->orientation_max);
        p.own_color = s.own_color;
        p.color = s.color;
        // The mix is chosen once and stored as the particle's own colour, so it no longer changes
        // over life. A colour given by the caller takes precedence.
        if (!s.own_color && t->color_mix) {
            p.own_color = true;
            p.color = merge_color(t->colors[0], t->colors[1], uniform(0, 1));
        }
        // Set at birth as well as in each step, because a particle can be drawn before its first
        // step.
        if (t->size_wiggle != 0) p.wiggle = uniform(-t->size_wiggle, t->size_wiggle);
        if (sprite && t->sprite_random) p.frame = whole(0, std::max(1, sprite->frames) - 1);
        sys.particles.push_back(p);
    }
}

// The count is resolved once for the whole emission, then each particle is requested singly so
// that it gets its own position.
void emit_from(System& sys, const Emitter& e, int type, int count) {
    int n = resolve_count(count);
    for (int i = 0; i < n; ++i) {
        double x, y;
        if (e.shape == EmitterShape::ellipse) {
            // Uniform over the ellipse's area.
            double r = std::sqrt(uniform(0, 1)), a = uniform(0, 2 * std::numbers::pi);
            // The square root offsets the growth of area with radius. A draw of 0.25 gives r =
            // 0.5, and the ellipse of half the size does hold a quarter of the area.
            x = (e.left + e.right) / 2 + std::cos(a) * r * (e.right - e.left) / 2;
            y = (e.top + e.bottom) / 2 + std::sin(a) * r * (e.bottom - e.top) / 2;
        } else {
            x = uniform(e.left, e.right);
            y = uniform(e.top, e.bottom);
        }
        spawn(sys, Spawn{x, y, type, 1, false, c_white});
    }
}

// Stream particles are added before the loop and so age and move within this same step, while
// those in born wait for the next one.
void step(System& sys) {
    for (auto& [id, e] : sys.emitters)
        if (e.stream_count != 0) emit_from(sys, e, e.stream_type, e.stream_count);
    // Births are collected and spawned after the loop, because adding to the particle list while
    // it is being compacted would disturb both the traversal and the kept positions.
    std::vector<Spawn> born;
    size_t kept = 0;
    for (size_t i = 0; i < sys.particles.size(); ++i) {
        Particle p = sys.particles[i];
        const ParticleType* t = particle_type(p.type);
        if (!t) continue;
        // A particle of life 30 is removed when its age reaches 30. It leaves its death particles
        // where it last stood and does not emit its step particles again.
        if (++p.age >= p.life) {
            if (t->death_type >= 0 && t->death_count != 0)
                born.push_back(Spawn{p.x, p.y, t->death_type, t->death_count, false, c_white});
            continue;
        }
        // Uses the position from before this step's move, so the offspring start where the
        // particle was last drawn.
        if (t->step_type >= 0 && t->step_count != 0)
            born.push_back(Spawn{p.x, p.y, t->step_type, t->step_count, false, c_white});
        p.speed = std::max(0.0, p.speed + t->speed_increment);
        p.direction += t->direction_increment;
        // Gravity is added as a velocity and the sum turned back into speed and direction. Speed 3
        // towards 0 degrees with gravity 4 towards 270 gives (3, -4), so speed 5 at about -53
        // degrees, which is downwards on screen.
        if (t->gravity != 0) {
            double vx = std::cos(p.direction * degrees) * p.speed + std::cos(t->gravity_direction * degrees) * t->gravity;
            double vy = std::sin(p.direction * degrees) * p.speed + std::sin(t->gravity_direction * degrees) * t->gravity;
            p.speed = std::hypot(vx, vy);
            // At a standstill atan2 would answer 0, so the old direction is kept for later
            // acceleration and for orientation_relative.
            if (p.speed > 0) p.direction = std::atan2(vy, vx) / degrees;
        }
        // Directions count counterclockwise on screen, so up is negative y.
        p.x += std::cos(p.direction * degrees) * p.speed;
        p.y -= std::sin(p.direction * degrees) * p.speed;
        p.size = std::max(0.0, p.size + t->size_increment);
        if (t->size_wiggle != 0) p.wiggle = uniform(-t->size_wiggle, t->size_wiggle);
        p.angle += t->orientation_increment;
        // Survivors slide down over the removed ones. kept never passes i, so no unread particle
        // is overwritten and the oldest-first order stays.
        sys.particles[kept++] = p;
    }
    sys.particles.resize(kept);
    // After the resize, so that the places of the dead count as free against the limit.
    for (const Spawn& s : born) spawn(sys, s);
}

// How far a picture reaches from its origin, turned any way: to its furthest corner.
double reach(double w, double h, double ox, double oy) {
    return std::max({std::hypot(ox, oy), std::hypot(w - ox, oy), std::hypot(ox, h - oy), std::hypot(w - ox, h - oy)});
}

// Grows a rectangle of destination pixels by a particle at (x, y) that reaches that far from it.
void cover(SDL_FRect& r, double x, double y, double extent) {
    const media::Transform& t = media::context().current;
    // The larger of the two scales makes the box big enough for any turn, and 2 pixels are added
    // as a margin.
    const double half = extent * std::max(std::abs(t.sx), std::abs(t.sy)) + 2;
    const float l = static_cast<float>(t.x(x) - half), tp = static_cast<float>(t.y(y) - half);
    const float rr = static_cast<float>(t.x(x) + half), b = static_cast<float>(t.y(y) + half);
    // A negative width marks a rectangle that covers nothing yet; the first particle replaces it
    // instead of stretching it from the origin.
    if (r.w < 0) {
        r = SDL_FRect{l, tp, rr - l, b - tp};
        return;
    }
    const float nl = std::min(r.x, l), nt = std::min(r.y, tp);
    r = SDL_FRect{nl, nt, std::max(r.x + r.w, rr) - nl, std::max(r.y + r.h, b) - nt};
}

// Interpolates over one, two or three values, with other step counts clamped to that range. With
// three values and t = 0.75 the result is halfway between the second and the third.
template <class T, size_t N>
T over_life(const std::array<T, N>& values, int steps, double t, T (*mix)(T, T, double)) {
    steps = std::clamp(steps, 1, 3);
    if (steps == 1) return values[0];
    if (steps == 2) return mix(values[0], values[1], t);
    return t < 0.5 ? mix(values[0], values[1], t * 2) : mix(values[1], values[2], t * 2 - 1);
}

// ---- the built-in shapes, drawn by hand into 64 x 64 pictures ----

constexpr int shape_side = 64;

// Also gives the shapes their soft edges: clamp01(31 - r) is 1 up to r = 30, 0.5 at 30.5 and 0
// from 31 on.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Projects the point on the line and clamps the projection to the segment, so beyond an end the
// distance is to that end. The two ends must differ, since the squared length is a divisor.
double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Each blob is x, y and radius, and falls from 1 at its centre to 0 at its radius as 1 - d * d.
// Overlaps add up and are capped at 1, which merges the blobs into one body.
double soft_blobs(double x, double y, const double (*blobs)[3], int count) {
    double a = 0;
    for (int i = 0; i < count; ++i) {
        double d = std::hypot(x - blobs[i][0], y - blobs[i][1]) / blobs[i][2];
        a += std::max(0.0, 1 - d * d);
    }
    return clamp01(a);
}

// The form is in the alpha channel and the colour is white or, for the sphere, a grey shade, so
// tinting at draw time yields the particle's colour.
Pixels shape_pixels(ParticleShape shape) {
    if (shape == ParticleShape::pixel) {
        Pixels p(1, 1);
        p.fill(255, 255, 255, 255);
        return p;
    }
    Pixels p(shape_side, shape_side);
    // The centre is 31.5, between the two middle pixels, so coordinates run symmetrically from
    // -31.5 to 31.5.
    constexpr double c = (shape_side - 1) / 2.0;
    for (int py = 0; py < shape_side; ++py) {
        for (int px = 0; px < shape_side; ++px) {
            double x = px - c, y = py - c;
            double r = std::hypot(x, y);
            double theta = std::atan2(y, x);
            double a = 0, light = 1;
            switch (shape) {
                case ParticleShape::disc: a = clamp01(31 - r); break;
                case ParticleShape::square: a = 1; break;
                case ParticleShape::line: a = clamp01(2.5 - std::abs(y)) * clamp01(31.5 - std::abs(x)); break;
                case ParticleShape::star: {
                    // f runs from 0 to 1 across each of the five points, and the offset keeps the
                    // argument of fmod positive. Straight up, theta is -pi/2, giving -1.25 + 5.25
                    // = 4, so f = 0 and the edge lies at 31, a tip. Halfway to the next tip f =
                    // 0.5 and the edge is at 12.
                    double f = std::fmod(theta / (2 * std::numbers::pi) * 5 + 5.25, 1.0);
                    double edge = 12 + 19 * std::abs(1 - 2 * f);
                    a = clamp01(edge - r);
                    break;
                }
                // A ring around radius 28.5, solid within 1.5 pixels of it and gone at 2.5, so it
                // spans 26 to 31.
                case ParticleShape::circle: a = clamp01(2.5 - std::abs(r - 28.5)); break;
                case ParticleShape::sphere: {
                    a = clamp01(31 - r);
                    // Lit from the top left.
                    light = 0.35 + 0.65 * clamp01(1 - std::hypot(x + 10, y + 10) / 40);
                    break;
                }
                case ParticleShape::flare: {
                    double glow = std::pow(clamp01(1 - r / 32), 2);
                    double rays = std::max(clamp01(1.5 - std::abs(x)), clamp01(1.5 - std::abs(y))) * clamp01(1 - r / 32);
                    a = clamp01(glow + rays);
                    break;
                }
                case ParticleShape::spark: {
                    double fade = clamp01(1 - r / 32);
                    // The rays taper from a half-width of 3 at the centre to 0.6 at the rim.
                    double width = 0.6 + 2.4 * fade * fade;
                    double rays = std::max(clamp01(width - std::abs(x)), clamp01(width - std::abs(y))) * fade;
                    a = clamp01(rays + std::pow(clamp01(1 - r / 8), 2));
                    break;
                }
                case ParticleShape::explosion: {
                    // The ragged radius stays between 14 and 32. Whole multiples of theta make the
                    // outline meet itself where atan2 jumps from pi to -pi.
                    double edge = 23 + 4 * std::sin(theta * 5 + 0.7) + 3 * std::sin(theta * 9 + 2.1) +
                                  2 * std::sin(theta * 14 + 4.4);
                    a = clamp01(edge - r) * (0.55 + 0.45 * clamp01(1 - r / 30));
                    break;
                }
                case ParticleShape::cloud: {
                    static const double blobs[][3] = {{0, 4, 17}, {-14, 6, 12}, {14, 7, 12}, {-7, -7, 13},
                                                      {8, -6, 12}, {-20, 10, 8}, {21, 11, 8}};
                    // The count must match the rows of the table above, as the function receives
                    // only a pointer.
                    a = soft_blobs(x, y, blobs, 7);
                    break;
                }
                case ParticleShape::smoke: {
                    static const double blobs[][3] = {{0, 0, 22}, {-10, 8, 14}, {11, -7, 14}, {6, 12, 11}};
                    a = 0.6 * std::pow(soft_blobs(x, y, blobs, 4), 1.5);
                    break;
                }
                case ParticleShape::snow: {
                    double d = 100;
                    // Six arms 28 long, each with two twigs 8 long that branch off at 45 degrees,
                    // 17 from the centre. The nearest of all these segments decides the pixel.
                    for (int arm = 0; arm < 6; ++arm) {
                        double ang = arm * std::numbers::pi / 3;
                        double ex = std::cos(ang) * 28, ey = std::sin(ang) * 28;
                        d = std::min(d, segment_distance(x, y, 0, 0, ex, ey));
                        double bx = std::cos(ang) * 17, by = std::sin(ang) * 17;
                        for (double side : {-1.0, 1.0}) {
                            double ba = ang + side * std::numbers::pi / 4;
                            d = std::min(d, segment_distance(x, y, bx, by, bx + std::cos(ba) * 8, by + std::sin(ba) * 8));
                        }
                    }
                    a = clamp01(2 - d);
                    break;
                }
                case ParticleShape::pixel: break;
            }
            int v = static_cast<int>(std::lround(255 * light));
            p.set(px, py, v, v, v, static_cast<int>(std::lround(255 * a)));
        }
    }
    return p;
}

// Built on first use and kept. After a failure the slot stays null, so the next draw tries again.
SDL_Texture* shape_texture(ParticleShape shape) {
    auto& slot = store().shape_textures[static_cast<size_t>(shape)];
    if (!slot) {
        Pixels p = shape_pixels(shape);
        slot = media::texture_from_rgba(p.rgba.data(), p.width, p.height);
        if (slot) SDL_SetTextureScaleMode(slot, SDL_ScaleModeLinear);
    }
    return slot;
}

// The picture turned in advance, made on first use.
const Turned* turned_picture(SDL_Texture* source, const SDL_Rect& src, double ox, double oy, const TurnedKey& key) {
    auto& all = store().turned;
    // An entry without a texture records a failed creation: it is not retried, and draw_picture
    // turns exactly instead, until drop_particle_textures clears the map.
    if (auto it = all.find(key); it != all.end()) return it->second.texture ? &it->second : nullptr;
    Turned& turned = all[key];
    SDL_Renderer* r = media::renderer();
    const int steps = std::get<2>(key);
    const double reach = std::max(std::hypot(ox, oy), std::max(std::hypot(src.w - ox, oy),
                                                               std::max(std::hypot(ox, src.h - oy), std::hypot(src.w - ox, src.h - oy))));
    // Wide enough for the picture at any turn, plus a margin. A 64 x 64 shape about its middle
    // reaches 45.25, so the cell is 91 + 2 = 93 pixels, and 16 steps make a texture of 1488 x 93.
    turned.cell = static_cast<int>(std::ceil(2 * reach)) + 2;
    turned.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, turned.cell * steps, turned.cell);
    if (!turned.texture) return nullptr;
    int tw = 0, th = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &tw, &th);
    // This can run in the middle of drawing, for instance onto a system's canvas, so the
    // destination is remembered and put back at the end.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, turned.texture);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // The picture's own pixels, colour and alpha as they are: tint and alpha come when it is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    for (int i = 0; i < steps; ++i) {
        // Negative because y points down: with 8 steps, cell 2 uses -90 degrees and carries a
        // point from the right of the origin to above it, a counterclockwise turn.
        const double a = -i * 2 * std::numbers::pi / steps, c = std::cos(a), sn = std::sin(a);
        const double cx = turned.cell * (i + 0.5), cy = turned.cell * 0.5;
        auto corner = [&](double x, double y, float u, float v) {
            const double dx = x - ox, dy = y - oy;
            return SDL_Vertex{SDL_FPoint{float(cx + dx * c - dy * sn), float(cy + dx * sn + dy * c)}, SDL_Color{255, 255, 255, 255},
                              SDL_FPoint{u, v}};
        };
        const float u0 = float(src.x) / tw, v0 = float(src.y) / th, u1 = float(src.x + src.w) / tw, v1 = float(src.y + src.h) / th;
        const SDL_Vertex quad[4] = {corner(0, 0, u0, v0), corner(src.w, 0, u1, v0), corner(src.w, src.h, u1, v1),
                                    corner(0, src.h, u0, v1)};
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, source, quad, 4, indices, 6);
    }
    // Only the part of each cell with something in it is ever copied: a turned square's corners
    // are empty, and an empty pixel costs a blend like any other.
    std::vector<Uint32> px(static_cast<std::size_t>(turned.cell) * steps * turned.cell);
    SDL_Rect whole{0, 0, turned.cell * steps, turned.cell};
    // Must happen while the strip is still the render target. If reading fails, every pixel counts
    // as used and whole cells are drawn, which costs time but looks the same.
    const bool read = SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, px.data(), whole.w * 4) == 0;
    for (int i = 0; i < steps; ++i) {
        // The bounds start inverted, so a cell without visible pixels keeps rr at 0 and is stored
        // as an empty rectangle.
        int l = turned.cell, t = turned.cell, rr = 0, b = 0;
        for (int y = 0; y < turned.cell; ++y)
            for (int x = 0; x < turned.cell; ++x)
                if (!read || (px[static_cast<std::size_t>(y) * whole.w + i * turned.cell + x] >> 24) != 0) {
                    l = std::min(l, x), t = std::min(t, y), rr = std::max(rr, x + 1), b = std::max(b, y + 1);
                }
        turned.used.push_back(rr > l ? SDL_Rect{l, t, rr - l, b - t} : SDL_Rect{0, 0, 0, 0});
    }
    SDL_SetRenderTarget(r, previous);
    return &turned;
}

// One particle's picture: turned exactly, or from the pictures turned in advance when its type
// asks for that (a straight scaled copy each, where a turned one costs a rasterised quad).
void draw_picture(SDL_Texture* texture, const SDL_Rect& src, double ox, double oy, const Particle& p, double size,
                  double angle, const ParticleType& t, Color color, double alpha, const TurnedKey& key) {
    const int steps = std::get<2>(key);
    // Unequal scales are excluded because the prepared picture is scaled after its turn, which
    // would stretch it along the screen's axes instead of its own.
    if (steps > 0 && t.xscale == t.yscale) {
        if (const Turned* turned = turned_picture(texture, src, ox, oy, key)) {
            double turn = std::fmod(angle, 360.0);
            if (turn < 0) turn += 360;
            // Rounds to the nearest prepared turn, and the modulo closes the circle: with 16
            // steps, 350 degrees gives 15.56, rounds to 16 and becomes 0.
            const int i = static_cast<int>(std::lround(turn / 360 * steps)) % steps;
            const SDL_Rect& used = turned->used[static_cast<std::size_t>(i)];
            if (used.w <= 0) return;
            const SDL_Rect part{i * turned->cell + used.x, used.y, used.w, used.h};
            // The origin is the middle of the cell, expressed here relative to the trimmed part,
            // so trimming does not move the picture.
            media::draw_texture(turned->texture, part, p.x, p.y, turned->cell / 2.0 - used.x, turned->cell / 2.0 - used.y,
                                size * t.xscale, size * t.yscale, 0, color, alpha);
            return;
        }
    }
    media::draw_texture(texture, src, p.x, p.y, ox, oy, size * t.xscale, size * t.yscale, angle, color, alpha);
}

// Draws the particles on the current destination (with only_additive, the additive ones alone);
// the rectangle they may cover, in destination pixels, grows into `covered`.
void draw_particles(const System& sys, bool only_additive, SDL_FRect* covered) {
    for (const Particle& p : sys.particles) {
        const ParticleType* t = particle_type(p.type);
        if (!t || (only_additive && !t->additive)) continue;
        double life_t = std::clamp(static_cast<double>(p.age) / p.life, 0.0, 1.0);
        Color color = p.own_color ? p.color : over_life(t->colors, t->color_steps, life_t, merge_color);
        double alpha = over_life(t->alphas, t->alpha_steps, life_t, lerp);
        const double size = p.size + p.wiggle;
        if (alpha <= 0 || size <= 0) continue;
        double angle = p.angle + (t->orientation_relative ? p.direction : 0);
        set_blend_mode(t->additive ? BlendMode::additive : BlendMode::normal);
        const SpriteInfo* info = t->sprite >= 0 ? sprites().get(t->sprite) : nullptr;
        SDL_Texture* texture = info ? media::sprite_texture(t->sprite) : nullptr;
        // A sprite that is missing or has no texture falls through to the type's built-in shape.
        if (texture) {
            int frames = std::max(1, info->frames);
            // Stretching plays the animation once over the life: with 4 frames, half the life
            // shows frame 2, and the min guards the upper end. Animating advances one frame per
            // step from the starting frame; otherwise that frame stays.
            int frame = t->sprite_stretch   ? std::min(frames - 1, static_cast<int>(life_t * frames))
                        : t->sprite_animate ? (p.frame + p.age) % frames
                                            : p.frame % frames;
            SDL_Rect src{frame * info->width, 0, info->width, info->height};
            draw_picture(texture, src, info->xorigin, info->yorigin, p, size, angle, *t, color, alpha,
                         TurnedKey{t->sprite, frame, t->orientation_steps});
            if (covered)
                cover(*covered, p.x, p.y,
                      reach(info->width, info->height, info->xorigin, info->yorigin) * size * std::max(t->xscale, t->yscale));
        } else if (SDL_Texture* shape = shape_texture(t->shape)) {
            int side = t->shape == ParticleShape::pixel ? 1 : shape_side;
            SDL_Rect src{0, 0, side, side};
            // Shapes use keys from -1 downwards, so they cannot meet sprite ids, which start at 0.
            draw_picture(shape, src, side / 2.0, side / 2.0, p, size, angle, *t, color, alpha,
                         TurnedKey{-1 - static_cast<int>(t->shape), 0, t->orientation_steps});
            if (covered) cover(*covered, p.x, p.y, reach(side, side, side / 2.0, side / 2.0) * size * std::max(t->xscale, t->yscale));
        }
    }
}

// A share of the frame's resolution: the additive particles go into the system's own picture,
// cleared to opaque black (which adds nothing), and that is added to the frame, enlarged pixel by
// pixel as the game's art is.
void draw_system_on_canvas(System& sys) {
    media::Context& c = media::context();
    const int w = std::max(1, static_cast<int>(std::ceil(c.width * sys.resolution)));
    const int h = std::max(1, static_cast<int>(std::ceil(c.height * sys.resolution)));
    // Rebuilt when the target no longer exists or when the frame or the share has changed: 1280 x
    // 720 at 0.5 needs 640 x 360.
    if (!target_exists(sys.canvas) || target_width(sys.canvas) != w || target_height(sys.canvas) != h) {
        target_free(sys.canvas);
        sys.canvas = target_create(w, h);
    }
    // Copied before target_set, which makes the canvas the destination with a transform of its
    // own.
    const media::Transform frame = c.current;
    if (!target_set(sys.canvas)) return;
    draw_clear(c_black);
    // Offsets shrink along with the scales, so each point lands at its frame position times the
    // share.
    c.current = media::Transform{frame.sx * sys.resolution, frame.sy * sys.resolution, frame.ox * sys.resolution,
                                 frame.oy * sys.resolution};
    SDL_FRect covered{0, 0, -1, -1};
    draw_particles(sys, true, &covered);
    target_reset();
    // The covered part only, on whole canvas pixels.
    const int l = std::max(0, static_cast<int>(std::floor(covered.x)));
    const int t = std::max(0, static_cast<int>(std::floor(covered.y)));
    const int r = std::min(w, static_cast<int>(std::ceil(covered.x + covered.w)));
    const int b = std::min(h, static_cast<int>(std::ceil(covered.y + covered.h)));
    // Nothing was drawn, or all of it lies outside the canvas.
    if (covered.w < 0 || r <= l || b <= t) return;
    SDL_Texture* texture = media::target_texture(sys.canvas);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect src{l, t, r - l, b - t};
    // Dividing by the share returns to frame pixels: canvas column 10 at 0.5 goes to column 20.
    // The copy is made directly in those pixels, since the layer transform is already part of what
    // the canvas holds.
    const SDL_FRect dst{static_cast<float>(l / sys.resolution), static_cast<float>(t / sys.resolution),
                        static_cast<float>((r - l) / sys.resolution), static_cast<float>((b - t) / sys.resolution)};
    SDL_RenderCopyF(media::renderer(), texture, &src, &dst);
}

// Particles change the blend mode one by one, so the caller's mode is saved and restored around
// them.
void draw_system(System& sys) {
    if (!media::renderer()) return;
    BlendMode saved = get_blend_mode();
    // The canvas is sized and placed for the frame, so inside a render target the system is drawn
    // directly at full resolution.
    if (sys.resolution < 1 && media::context().target_stack.empty()) {
        draw_system_on_canvas(sys);
    } else {
        draw_particles(sys, false, nullptr);
    }
    set_blend_mode(saved);
}

}  // namespace

namespace media {

// Clearing the slots and the map makes later draws build the textures again. Particles and systems
// are untouched, so the simulation continues.
void drop_particle_textures() {
    for (auto& t : store().shape_textures) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    for (auto& [key, t] : store().turned)
        if (t.texture) SDL_DestroyTexture(t.texture);
    store().turned.clear();
}

void particles_step_automatic() {
    for (auto& [id, sys] : store().systems)
        if (sys.automatic_update) step(sys);
}

std::vector<std::pair<double, int>> particle_systems_in_world() {
    std::vector<std::pair<double, int>> list;
    for (const auto& [id, sys] : store().systems)
        if (sys.automatic_draw) list.emplace_back(sys.depth, id);
    // Larger depths come first and are drawn beneath. The list is built in ascending id, and the
    // stable sort keeps that order among equal depths, so the older system is drawn first.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return list;
}

}  // namespace media

int particle_type_create() {
    store().types.push_back(std::make_unique<ParticleType>());
    // The id is the new length of the list, so ids start at 1 and 0 is never a type.
    return static_cast<int>(store().types.size());
}

ParticleType* particle_type(int type) {
    auto& types = store().types;
    if (type < 1 || static_cast<size_t>(type) > types.size()) return nullptr;
    return types[static_cast<size_t>(type) - 1].get();
}

bool particle_type_exists(int type) { return particle_type(type) != nullptr; }

// Empties the slot but keeps it, because removing it would shift the ids of all later types.
void particle_type_destroy(int type) {
    if (particle_type(type)) store().types[static_cast<size_t>(type) - 1].reset();
}

int particle_system_create() {
    int id = store().next_system++;
    store().systems[id] = System{};
    return id;
}

void particle_system_destroy(int system) {
    if (System* s = system_of(system)) target_free(s->canvas);
    store().systems.erase(system);
}
bool particle_system_exists(int system) { return system_of(system) != nullptr; }

void particle_system_depth(int system, double depth) {
    if (System* s = system_of(system)) s->depth = depth;
}

void particle_system_automatic_update(int system, bool automatic) {
    if (System* s = system_of(system)) s->automatic_update = automatic;
}

void particle_system_automatic_draw(int system, bool automatic) {
    if (System* s = system_of(system)) s->automatic_draw = automatic;
}

void particle_system_resolution(int system, double share) {
    // Shares above 1 are capped at full resolution; zero, negative and NaN shares leave the
    // setting as it was.
    if (System* s = system_of(system); s && share > 0) s->resolution = std::min(1.0, share);
}

// Emitters remain, so a running stream fills the system again at the next step.
void particle_system_clear(int system) {
    if (System* s = system_of(system)) s->particles.clear();
}

// These steps come on top of the automatic one unless automatic_update is off. A count of 0 or
// less does nothing.
void particle_system_update(int system, int steps) {
    System* s = system_of(system);
    if (!s) return;
    for (int i = 0; i < steps; ++i) step(*s);
}

void particle_system_draw(int system) {
    if (System* s = system_of(system)) draw_system(*s);
}

int particle_count(int system) {
    System* s = system_of(system);
    return s ? static_cast<int>(s->particles.size()) : 0;
}

void particle_create(int system, double x, double y, int type, int count) {
    if (System* s = system_of(system)) spawn(*s, Spawn{x, y, type, count, false, c_white});
}

void particle_create_color(int system, double x, double y, int type, Color color, int count) {
    // The flag makes this colour hold for the whole life, in place of the type's colours.
    if (System* s = system_of(system)) spawn(*s, Spawn{x, y, type, count, true, color});
}

// Returns -1 without a system. Until particle_emitter_region is called, the emitter produces
// everything at (0, 0).
int particle_emitter_create(int system) {
    System* s = system_of(system);
    if (!s) return -1;
    int id = s->next_emitter++;
    s->emitters[id] = Emitter{};
    return id;
}

void particle_emitter_destroy(int system, int emitter) {
    if (System* s = system_of(system)) s->emitters.erase(emitter);
}

bool particle_emitter_exists(int system, int emitter) {
    System* s = system_of(system);
    return s && s->emitters.count(emitter) > 0;
}

// The sides may come in either order: uniform swaps its bounds, and the ellipse is symmetric about
// its centre.
void particle_emitter_region(int system, int emitter, double left, double right, double top, double bottom,
                             EmitterShape shape) {
    System* s = system_of(system);
    if (!s || !s->emitters.count(emitter)) return;
    Emitter& e = s->emitters[emitter];
    e.left = left;
    e.right = right;
    e.top = top;
    e.bottom = bottom;
    e.shape = shape;
}

// Emits at once and leaves the emitter's stream setting alone.
void particle_emitter_burst(int system, int emitter, int type, int count) {
    System* s = system_of(system);
    if (!s || !s->emitters.count(emitter)) return;
    emit_from(*s, s->emitters[emitter], type, count);
}

// Only records the request; each following step emits it. A count of 0 stops the stream, and -5
// gives one particle in about every fifth step.
void particle_emitter_stream(int system, int emitter, int type, int count) {
    System* s = system_of(system);
    if (!s || !s->emitters.count(emitter)) return;
    s->emitters[emitter].stream_type = type;
    s->emitters[emitter].stream_count = count;
}

void particles_seed(unsigned seed) { store().random.seed(seed); }

}  // namespace engine
