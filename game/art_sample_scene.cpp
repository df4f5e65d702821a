#include "game/art_sample_scene.hpp"

#include <cmath>

#include "engine/draw.hpp"
#include "engine/files.hpp"
#include "engine/math.hpp"
#include "engine/textures.hpp"

namespace {

// The character sheets: 64-px cells; the walk rows start at y 512 (up, left, down, right), the
// standing frame in column 0 and eight walking frames after it.
constexpr int cell_px = 64;
constexpr int walk_row_top_px = 512;
constexpr int walk_frames = 8;
constexpr double walk_frame_speed = 0.2;  // sheet frames per game frame
constexpr double walk_speed_px = 1.5;     // per frame
constexpr double walk_span_px = 96;       // there and back again
constexpr double cell_origin_x = 32, cell_origin_y = 60;

constexpr const char* body_sheet = "body/light.png";
constexpr const char* helmet_sheet = "paperdoll/iron/armor_plate_head.png";
constexpr const char* sword_sheet = "paperdoll/longsword/weapon_longsword.png";

int load(const char* relative) {
    return engine::sprite_add(engine::path_join(engine::asset_dir(), relative), 1, false, 0, 0);
}

class obj_art_sample_ground : public engine::Instance {
    ENGINE_KIND(obj_art_sample_ground, engine::Instance, 9911)

public:
    void on_create() override {
        sprite_index = load("sample_world.png");
        depth = 1'000'000;
    }
    void on_draw() override {
        if (sprite_index >= 0) engine::draw_sprite(sprite_index, 0, 0, 0);
    }
};

}  // namespace

void add_art_sample_scene() {
    engine::Scene scene;
    scene.id = room_art_sample;
    scene.name = "room_art_sample";
    scene.width = 1792;
    scene.height = 1664;
    scene.on_start = [] {
        engine::Runtime& rt = engine::runtime();
        // The sample world's grass around its fenced field.
        rt.view() = engine::View{640, 300, 480, 288};
        rt.create<obj_art_sample_ground>(0, 0);
        const int body = load(body_sheet), helmet = load(helmet_sheet), sword = load(sword_sheet);
        for (int row = 0; row < 4; ++row) {
            auto* w = rt.create<obj_art_sample_walker>(740 + row * 70, 470 + (row % 2) * 50);
            w->facing_row = row;
            w->body = body;
            w->helmet = helmet;
            w->sword = sword;
        }
    };
    engine::runtime().add_scene(scene);
}

void obj_art_sample_walker::on_step() {
    walked += walk_speed_px;
    const double phase = std::fmod(walked, 2 * walk_span_px);
    const double along = phase < walk_span_px ? walk_speed_px : -walk_speed_px;
    // Up and down walk along y, left and right along x; the facing row never changes, so the
    // character backs up on the return leg, which is fine for judging the frames.
    const double dir = facing_row == 0 || facing_row == 1 ? -along : along;
    if (facing_row % 2 == 0)
        y += dir;
    else
        x += dir;
    image_index += walk_frame_speed;
    depth = -y;
}

void obj_art_sample_walker::on_draw() {
    const int column = 1 + static_cast<int>(image_index) % walk_frames;
    const int top = walk_row_top_px + facing_row * cell_px;
    for (int sheet : {body, helmet, sword})
        if (sheet >= 0)
            engine::draw_sprite_part(sheet, 0, column * cell_px, top, cell_px, cell_px, engine::round(x - cell_origin_x),
                                     engine::round(y - cell_origin_y));
}
