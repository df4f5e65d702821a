#pragma once

// A small world for the character's tests: the test world's grids from an ASCII map (its legend,
// one character per 64-px terrain cell), water_grid marked where the terrain's tiles would mark it
// (water and tall growth), the default settings and a new character. Unlike a full entry into the
// test world, nothing is made but what the test makes.
//
//   build({"....", ".--.", "...."});
//   obj_player* p = spawn(96, 96);
//   hold(gd::key_move_right);
//   frames(3);
//
// Some of the test world's map characters: '.' grass, ',' ground, '-' shallow water, '~' deep water,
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
