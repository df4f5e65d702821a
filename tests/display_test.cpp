// The window against a display: the platform opens a real window on SDL's dummy video driver, whose
// one display measures 1024 x 768, and the window starts as 800 x 600 centred on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "engine/display.hpp"
#include "engine/platform.hpp"

namespace {

class Display : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before platform_init because SDL picks its driver when video starts; the 1 replaces
        // any value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::PlatformOptions options;
        options.width = 800;
        options.height = 600;
        options.audio = false;
        ASSERT_EQ(engine::platform_init(options), "");
        // The expected corners below are worked out from this size; a fatal failure here skips the
        // test body, though TearDown still runs.
        ASSERT_EQ(engine::display_width(), 1024);
        ASSERT_EQ(engine::display_height(), 768);
    }
    void TearDown() override { engine::platform_shutdown(); }
};

struct PlaceCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Stored at registration but called in the test body, once SetUp has opened the window.
    std::function<void()> change;
    int x, y;  // where the window's corner ends
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class WindowPlace : public Display, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WindowPlace, TheWindowStaysOnItsDisplay) {
    GetParam().change();
    EXPECT_EQ(engine::window_x(), GetParam().x);
    EXPECT_EQ(engine::window_y(), GetParam().y);
}

// The window starts at ((1024 - 800) / 2, (768 - 600) / 2) = (112, 84). Each axis is judged alone:
// at 1000 wide the right edge would reach 1112, so x drops by 88 to 24, while y stays 84.
INSTANTIATE_TEST_SUITE_P(
    Changes, WindowPlace,
    ::testing::Values(
        PlaceCase{"a_smaller_window_keeps_its_place", [] { engine::window_set_size(640, 480); }, 112, 84},
        PlaceCase{"grown_to_the_display_it_sits_at_its_corner", [] { engine::window_set_size(1024, 768); }, 0, 0},
        PlaceCase{"wider_than_the_display_it_sits_at_its_left_edge", [] { engine::window_set_size(1200, 600); }, 0,
                  84},
        PlaceCase{"grown_past_the_right_edge_it_is_pulled_back", [] { engine::window_set_size(1000, 600); }, 24, 84},
        PlaceCase{"leaving_full_screen_keeps_the_window_on_the_display",
                  [] {
                      engine::window_set_fullscreen(true);
                      engine::window_set_fullscreen(false);
                      // Centring gives (0, 0) only for a window of the display's size; 800 x 600
                      // would land at (112, 84).
                      engine::window_center();
                  },
                  0, 0}),
    [](const ::testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.name); });

}  // namespace
