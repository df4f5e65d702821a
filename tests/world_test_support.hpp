#pragma once

// The world's tests run against a headless platform that has read the generated assets (so the
// terrain sheets, wall pieces and records' sprites exist with their real sizes and masks), on small
// hand-made maps: one character per terrain cell.
//
//   . void   d ground   i inland   s shore   l lava   w shallow water   W deep water   g grass
//   r river  h shore grass   t tall grass   f forest   n snow   o farm soil   c cave wall
//   v cave water   m mountain   N snow rim   L lava rim   k cliff

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"
#include "engine/value.hpp"

class MapThing;

namespace world_test {

constexpr int frame_width = 640;
constexpr int frame_height = 384;

// The terrain code of a map character; -2 for a character that is not in the legend.
int code_of(char c);

// A map of grass, width x height terrain cells; its rows share one string, valid until the next
// call.
std::vector<std::string_view> grass_map(int width, int height);

// Makes the grids (and the two path grids) for the map, sizes the game's test scene to it and goes
// there. Rows may differ in length; missing cells are void.
void build_test_world(const std::vector<std::string_view>& rows);

// Fresh cell records stored into resource cell (x, y).
void place_resource(int x, int y, int number);
void place_object(int x, int y, int number);
void place_detail(int x, int y, int number);
void place_creature(int x, int y, int number);
void place_bundle(int x, int y, std::string_view tags);
engine::Value& cell_at(int x, int y);
// The live thing of resource cell (x, y), or null.
MapThing* thing_of(int x, int y);

// Stands in for the player: the streaming and the lighting look for an instance of kind 100.
class test_player : public engine::Instance {
    ENGINE_KIND(obj_player, engine::Instance, kinds::obj_player)

public:
    void on_draw() override;
};

// Every test starts with a fresh runtime, globals and tile store, the game's kinds registered and
// the generator seeded; `drawn` tests draw frames through the platform.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Connects the platform's frame hooks so that frames are drawn.
    void attach_platform();
    // Runs n frames.
    void frames(int n);
    // Puts the view's top-left corner there, at the frame's size.
    void view_at(double x, double y);
};

}  // namespace world_test
