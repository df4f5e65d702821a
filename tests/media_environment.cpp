/*
 * Sets up what the media tests share: the headless platform, a temporary asset folder, and helpers
 * to build sprites and read pixels. The platform starts once for the test program, while
 * MediaTest::SetUp restores the drawing state before its tests.
 */
#include "tests/media_environment.hpp"

#include "engine/files.hpp"
#include "engine/render_target.hpp"
#include "engine/text.hpp"
#include "engine/world_pass.hpp"
#include "tests/support/headless_platform.hpp"
#include "tests/support/temp_dir.hpp"

namespace media_test {

namespace {

class Environment : public test_support::HeadlessPlatform {
public:
    Environment() : HeadlessPlatform(frame_width, frame_height) {}
    void SetUp() override {
        HeadlessPlatform::SetUp();
        // Sounds and images the tests write are found beside each other here.
        engine::set_asset_dir(temp_dir());
    }
};

// Registration happens while globals are initialised, before the tests run. GoogleTest takes
// ownership of the object, so nothing here deletes it.
const auto* environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

const std::string& temp_dir() {
    static const test_support::TempDir dir("quorlan_media");
    return dir.path();
}

engine::Color pixel(const engine::Pixels& p, int x, int y) {
    return engine::make_color_rgb(p.red(x, y), p.green(x, y), p.blue(x, y));
}

int solid_sprite(int w, int h, engine::Color c, int xorigin, int yorigin, int frames) {
    // Frames lie side by side in one strip: three frames of width 8 need 24 pixels.
    engine::Pixels p(w * frames, h);
    p.fill(engine::color_red(c), engine::color_green(c), engine::color_blue(c), 255);
    return engine::sprite_create_from_pixels("test_solid", p, frames, xorigin, yorigin);
}

void MediaTest::SetUp() {
    // Leaves render targets an earlier test left set, until none remains; otherwise the clear at
    // the end could hit one of those instead of the frame.
    while (engine::target_reset()) {
    }
    engine::set_world_layer(0, 0, frame_width, frame_height);
    engine::set_color(engine::c_white);
    engine::set_alpha(1);
    engine::set_blend_mode(engine::BlendMode::normal);
    engine::set_font(engine::Font::default_font);
    engine::set_halign(engine::HAlign::left);
    engine::set_valign(engine::VAlign::top);
    engine::draw_clear(engine::c_black);
}

}  // namespace media_test
