#pragma once

// A small world for the character's tests: the terrain from an ASCII map (one character per 64-px
// terrain cell), water_grid marked where its tiles would be (water and tall growth), the default
// settings and a new character. The test makes only the instances it needs.
//
//   build({"....", ".--.", "...."});
//   obj_player* p = spawn(96, 96);
//   hold(gd::key_move_right);
//   frames(3);
//
// Map characters (as in the test world): '.' grass, ',' ground, '-' shallow water, '~' deep water,
// 'c' cave water, '%' tall grass, ''' shore grass, 'L' lava.

#include <gtest/gtest.h>

#include <string>
#include <vector>

class obj_player;

namespace player_test {

class PlayerScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scene takes the map's size.
    void build(const std::vector<std::string>& map);
    obj_player* spawn(double x, double y);
    // Runs frames of the whole game frame (input, handlers, drawing).
    void frames(int n);
    // Holds or lets go of the key bound to a game_data field, from the next frame on.
    void hold(int field);
    void release(int field);
    int key(int field) const;
};

}  // namespace player_test
