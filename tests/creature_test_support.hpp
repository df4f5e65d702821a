#pragma once

// Creature tests: a world test on a grass map (or one of the test's own) with creatures built from
// their cells the way the map builds them, and a stand-in player with the character's collision box.

#include <string_view>
#include <vector>

#include "creatures/creature_parent.hpp"
#include "tests/world_test_support.hpp"

namespace creature_test {

class CreatureTest : public world_test::WorldTest {
protected:
    void SetUp() override;
    // The map the test plays on; 40 x 40 grass unless a test gives its own.
    virtual std::vector<std::string_view> map();

    // A creature of that kind built from the cell under (x, y) with its home there, shown with its walk
    // sheet and its collision box, as it stands once it has appeared. Its wander timer is stopped, so
    // it picks nothing until a test lets it.
    obj_enemy_structure* spawn(int kind, double x, double y);
    // The stand-in player at (x, y), with the character's feet as its collision box.
    engine::Instance* player_at(double x, double y);
    // The world's darkness.
    void set_darkness(double darkness);
};

}  // namespace creature_test
