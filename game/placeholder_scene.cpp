/*
 * Shows the media layer at work with pictures it paints itself: tiles, animated sprites,
 * particles, a render target, fonts and touch. Starting the scene sets the view and creates one
 * obj_placeholder_show, which makes the resources and walkers in on_create and keeps their
 * handles. Each step ages the show and repaints the target; the draw events then put the results
 * on screen, world first and GUI apart. on_destroy gives back the resources, so a new handle made
 * in on_create needs its release there.
 */
#include "game/placeholder_scene.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/display.hpp"
#include "engine/draw.hpp"
#include "engine/dump.hpp"
#include "engine/input.hpp"
#include "engine/particles.hpp"
#include "engine/render_target.hpp"
#include "engine/sprites.hpp"
#include "engine/text.hpp"
#include "engine/textures.hpp"
#include "engine/tiles.hpp"

namespace {

constexpr double scene_width_px = 1600, scene_height_px = 960;
constexpr double ground_depth = 1000, path_depth = 900;
constexpr int tile_px = 32;
constexpr int target_px = 128;
constexpr double target_x = 560, target_y = 90;
constexpr int burst_every_frames = 45;
constexpr double burst_x = 200, burst_y = 200;
// The art generator's resources, details and placed objects.
constexpr int first_world_sprite = 300, end_world_sprites = 700;

// A little figure in two walking frames: dark outline, light from the top left.
engine::Pixels figure_pixels() {
    constexpr int w = 24, h = 36;
    // The two frames lie side by side in one 48 by 36 strip, and ox moves the drawing to the
    // frame's half.
    engine::Pixels p(w * 2, h);
    for (int frame = 0; frame < 2; ++frame) {
        int ox = frame * w;
        auto box = [&](int x, int y, int bw, int bh, int r, int g, int b) {
            // The dark box is one pixel larger on every side and is painted first, so its rim
            // remains as the outline. Later boxes cover earlier ones, which is why the order runs
            // legs, tunic, head.
            p.fill_rect(ox + x - 1, y - 1, bw + 2, bh + 2, 30, 20, 20);
            p.fill_rect(ox + x, y, bw, bh, r, g, b);
        };
        // Frame 0 puts the legs at x 10 and 11, almost together; frame 1 puts them at 6 and 15,
        // apart.
        int stride = frame == 0 ? 2 : -2;
        box(8 + stride, 26, 3, 8, 70, 60, 120);   // legs
        box(13 - stride, 26, 3, 8, 70, 60, 120);
        box(6, 14, 12, 13, 60, 140, 80);           // tunic
        box(7, 3, 10, 10, 235, 190, 150);          // head
        p.fill_rect(ox + 7, 3, 10, 3, 120, 70, 30);  // hair
        p.fill_rect(ox + 9, 8, 2, 2, 30, 30, 60);    // eyes
        p.fill_rect(ox + 13, 8, 2, 2, 30, 30, 60);
        p.fill_rect(ox + 7, 15, 3, 4, 110, 190, 120);  // highlight
    }
    return p;
}

// Two grass tiles and a path tile side by side, with a few darker blades.
engine::Pixels grass_pixels() {
    engine::Pixels p(tile_px * 3, tile_px);
    p.fill_rect(0, 0, tile_px, tile_px, 70, 140, 60);
    p.fill_rect(tile_px, 0, tile_px, tile_px, 80, 150, 66);
    p.fill_rect(tile_px * 2, 0, tile_px, tile_px, 150, 120, 80);
    // Fixed multipliers scatter the blades the same way on every run: i = 1 gives x = 37 % 32 = 5
    // and y = 60 % 29 = 2. Taking y modulo tile_px - 3 keeps a blade three pixels high inside its
    // tile.
    for (int i = 0; i < 14; ++i) {
        int x = (i * 37) % tile_px, y = (i * 53 + 7) % (tile_px - 3);
        p.fill_rect(x, y, 1, 3, 50, 110, 45);
        p.fill_rect(tile_px + (x + 11) % tile_px, (y + 9) % (tile_px - 3), 1, 3, 55, 115, 50);
        p.fill_rect(tile_px * 2 + (x + 5) % tile_px, (y + 3) % tile_px, 2, 1, 120, 95, 60);
    }
    return p;
}

}  // namespace

void add_placeholder_scene() {
    engine::Scene scene;
    scene.id = room_placeholder;
    scene.name = "room_placeholder";
    scene.width = scene_width_px;
    scene.height = scene_height_px;
    scene.on_start = [] {
        engine::View& v = engine::runtime().view();
        // The view covers half the scene's width and half its height.
        v = engine::View{0, 0, 800, 480};
        engine::runtime().create<obj_placeholder_show>(0, 0);
    };
    engine::runtime().add_scene(scene);
}

void obj_placeholder_show::on_create() {
    // The origin 12, 34 is the middle of the figure's width and the bottom of its legs, so an
    // instance's y is where it stands.
    figure_ = engine::sprite_create_from_pixels("spr_placeholder_figure", figure_pixels(), 2, 12, 34);
    grass_ = engine::sprite_create_from_pixels("spr_placeholder_grass", grass_pixels(), 1, 0, 0);
    for (int row = 0; row * tile_px < scene_height_px; ++row) {
        for (int col = 0; col * tile_px < scene_width_px; ++col) {
            // The source x alternates between 0 and 32 along rows and columns, giving a
            // checkerboard of the two greens.
            engine::tile_add(grass_, ((row + col * 3) % 2) * tile_px, 0, tile_px, tile_px, col * tile_px, row * tile_px,
                             ground_depth);
            // The path lies over the grass because its depth is lower. One test with || adds the
            // crossing cell once.
            if (row == 9 || col == 12) engine::tile_add(grass_, tile_px * 2, 0, tile_px, tile_px, col * tile_px,
                                                        row * tile_px, path_depth);
        }
    }
    for (int i = 0; i < 5; ++i) {
        auto* w = engine::runtime().create<obj_placeholder_walker>(120 + i * 110, 300 + (i % 2) * 40);
        w->sprite_index = figure_;
        w->image_speed = 0.1;
        // A walker further down the screen gets a lower depth and is drawn in front: y 340 gives
        // -340, y 300 gives -300.
        w->depth = -w->y;
    }
    target_ = engine::target_create(target_px, target_px);
    // Takes at most five sprites from the range. If none are loaded the list stays empty and
    // on_draw shows no row.
    for (const engine::SpriteInfo& info : engine::sprites().all())
        if (info.id >= first_world_sprite && info.id < end_world_sprites && painted_.size() < 5) painted_.push_back(info.id);

    particles_ = engine::particle_system_create();
    engine::particle_system_depth(particles_, -2000);
    // The ember type is made before the spark, which needs its handle as death_type.
    ember_ = engine::particle_type_create();
    {
        engine::ParticleType& t = *engine::particle_type(ember_);
        t.shape = engine::ParticleShape::disc;
        t.size_min = 0.05;
        t.size_max = 0.1;
        t.colors = {engine::c_orange, engine::c_red, engine::c_red};
        t.color_steps = 2;
        t.alphas = {0.8, 0, 0};
        t.alpha_steps = 2;
        t.speed_min = 0.5;
        t.speed_max = 1;
        t.direction_max = 360;
        t.life_min = 10;
        t.life_max = 20;
        t.additive = true;
    }
    spark_ = engine::particle_type_create();
    {
        engine::ParticleType& t = *engine::particle_type(spark_);
        t.shape = engine::ParticleShape::flare;
        t.size_min = 0.2;
        t.size_max = 0.4;
        // A spark lives 30 to 50 frames and so loses 0.12 to 0.2 in size; the smallest, starting
        // at 0.2, just reaches 0 at the longest life.
        t.size_increment = -0.004;
        t.colors = {engine::c_yellow, engine::c_orange, engine::c_red};
        t.color_steps = 3;
        t.alphas = {1, 0.8, 0};
        t.alpha_steps = 3;
        t.speed_min = 2;
        t.speed_max = 5;
        t.direction_max = 360;
        t.gravity = 0.1;
        t.life_min = 30;
        t.life_max = 50;
        t.additive = true;
        // Each spark leaves two embers when it dies, so a burst of 40 can give 80. Embers get no
        // death type here, which ends the chain.
        t.death_type = ember_;
        t.death_count = 2;
    }
    engine::particle_create(particles_, burst_x, burst_y, spark_, 40);

    // The section's function holds this, so it must be removed before the instance goes;
    // on_destroy does that first.
    engine::add_dump_section("placeholder", [this] {
        return nlohmann::json{{"taps", taps_}, {"last_tap", {tap_x_, tap_y_}}};
    });
}

void obj_placeholder_show::on_step() {
    ++age_;
    if (age_ % burst_every_frames == 0) engine::particle_create(particles_, burst_x, burst_y, spark_, 40);
    // A render target can be lost while the game runs, so it is made again before painting.
    // Nothing drawn in it needs keeping, since each step repaints it whole.
    if (!engine::target_exists(target_)) target_ = engine::target_create(target_px, target_px);
    paint_target();
}

void obj_placeholder_show::on_pointer_press() {
    ++taps_;
    // The tap is kept in GUI coordinates for the marker and the dump, while the sparks belong to
    // the scene and need world coordinates.
    tap_x_ = engine::touch_gui_x(0);
    tap_y_ = engine::touch_gui_y(0);
    engine::particle_create(particles_, engine::touch_world_x(0), engine::touch_world_y(0), spark_, 25);
}

void obj_placeholder_show::paint_target() {
    // Returning here leaves the blend mode untouched and keeps the clear from landing on another
    // target.
    if (!engine::target_set(target_)) return;
    engine::draw_clear(0x401810);
    engine::set_blend_mode(engine::BlendMode::additive);
    for (int i = 0; i < 3; ++i) {
        // The lights stand a third of a turn apart and circle at 0.05 radians a frame, about 126
        // frames a turn. Each fades to black, which adds nothing in additive mode, so the discs
        // have no hard edge and their overlaps mix.
        double a = age_ * 0.05 + i * 2 * std::numbers::pi / 3;
        double cx = target_px / 2.0 + std::cos(a) * 30, cy = target_px / 2.0 - std::sin(a) * 30;
        constexpr engine::Color lights[] = {engine::c_red, engine::c_lime, engine::c_blue};
        engine::draw_circle_gradient(cx, cy, 40, lights[i], engine::c_black);
    }
    // Left additive, the blend mode would carry over into the drawing that follows.
    engine::set_blend_mode(engine::BlendMode::normal);
    engine::target_reset();
}

void obj_placeholder_show::on_draw() {
    // Added to one scale and taken from the other, so the figure widens as it shortens, between
    // 1.9 and 2.1.
    double bob = std::sin(age_ * 0.1) * 0.1;
    // age_ / 8 is a whole-number division, so the image index moves on once in 8 frames.
    engine::draw_sprite_ext(figure_, age_ / 8, 380, 230, 2 + bob, 2 - bob, 0, engine::c_white, 1);
    engine::draw_sprite_ext(figure_, 0, 470, 230, -2, 2, std::sin(age_ * 0.05) * 20, engine::c_aqua, 0.8);
    for (size_t i = 0; i < painted_.size(); ++i)
        engine::draw_sprite(painted_[i], age_ / 15, 50 + static_cast<double>(i) * 60, 160);
    engine::draw_target(target_, target_x, target_y);
    engine::set_color(engine::c_white);
    // The frame runs from x 558 to 689 around a picture covering 560 to 687, leaving a one-pixel
    // gap.
    engine::draw_rectangle(target_x - 2, target_y - 2, target_x + target_px + 1, target_y + target_px + 1, true);
}

void obj_placeholder_show::on_draw_gui() {
    const int w = engine::gui_width();
    engine::set_alpha(1);
    engine::set_color(placeholder_bar_color);
    engine::draw_rectangle(0, 0, w - 1, placeholder_bar_height_px - 1, false);
    engine::set_font(engine::Font::large);
    engine::set_halign(engine::HAlign::center);
    engine::set_valign(engine::VAlign::middle);
    engine::draw_text_gradient(w / 2.0, placeholder_bar_height_px / 2.0, "Quorlan", engine::c_white, 0xA0D0FF, 1);

    engine::set_alpha(0.75);
    engine::set_color(engine::c_black);
    // The panel is filled at 0.75 opacity, and its outline is drawn after alpha is back at 1.
    engine::draw_round_rectangle(10, 330, 330, 470, false, 8);
    engine::set_alpha(1);
    engine::set_color(engine::c_white);
    engine::draw_round_rectangle(10, 330, 330, 470, true, 8);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    struct Sample {
        engine::Font font;
        const char* text;
    };
    const Sample samples[] = {{engine::Font::tiny, "Tiny: the text log"},
                              {engine::Font::small, "Small: item names and counts"},
                              {engine::Font::default_font, "Default: dialogue and menus"},
                              {engine::Font::medium, "Medium: the action banner"},
                              {engine::Font::large, "Large: titles"}};
    double y = 338;
    for (const Sample& s : samples) {
        engine::set_font(s.font);
        engine::draw_text(20, y, s.text);
        // The height is measured in the font just set, so each sample starts 4 pixels below the
        // one before, whatever its size.
        y += engine::text_height(s.text) + 4;
    }
    engine::set_font(engine::Font::small);
    engine::set_halign(engine::HAlign::right);
    engine::draw_text_ext(w - 10, 50, "Tap anywhere:#sparks fly where you tap", -1, 200);
    engine::set_halign(engine::HAlign::left);

    // Before the first tap there is no position to mark.
    if (taps_ > 0) {
        engine::set_color(placeholder_tap_color);
        const double half = placeholder_tap_marker_px / 2.0;
        engine::draw_rectangle(tap_x_ - half, tap_y_ - half, tap_x_ + half - 1, tap_y_ + half - 1, false);
    }
    engine::set_color(engine::c_white);
}

// Tile layers are deleted by depth, the same two values used when adding, and before the grass
// sprite their tiles are cut from.
void obj_placeholder_show::on_destroy() {
    engine::remove_dump_section("placeholder");
    engine::particle_system_destroy(particles_);
    engine::particle_type_destroy(spark_);
    engine::particle_type_destroy(ember_);
    engine::target_free(target_);
    engine::tile_layer_delete(ground_depth);
    engine::tile_layer_delete(path_depth);
    engine::sprite_delete(figure_);
    engine::sprite_delete(grass_);
}

void obj_placeholder_walker::on_step() {
    x += 1.5;
    // At x -20 the 24-pixel figure, with its origin at 12, ends at -8, so it walks in from outside
    // the view's left edge.
    if (x > 800) x = -20;
    depth = -y;
}
