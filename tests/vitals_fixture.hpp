#pragma once

// What the vitals, status and sound tests share: a fresh runtime and globals on the headless
// platform that has read the game's assets (its sprites and sounds), a new character's records, a
// seeded generator, and a stand-in character that stays where it is put.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/records.hpp"
#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

namespace vitals_test {

class stand_in_player : public engine::Instance {
    ENGINE_KIND(stand_in_player, engine::Instance, kinds::obj_player)
};

class VitalsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Runs n whole frames (the audio clock moves on with them).
    static void frames(int n);
    static engine::Instance* put_player(double x = 100, double y = 100);
    static void set_limbs(const std::vector<double>& parts);
    static double limb(int part);
    static engine::Value& field(int f) { return globals().player_array[static_cast<std::size_t>(f)]; }
    static const engine::Value& row(int r) { return globals().modifier_list[static_cast<std::size_t>(r)]; }
    // The texts of the log's rows, oldest first, empty rows left out; lines handed this frame show
    // from the next.
    static std::vector<std::string> log_lines();
    // The texts queued for the action banner, in the order queued.
    static std::vector<std::string> banner_texts();
    // The texts of the floating numbers alive.
    static std::vector<std::string> floating_numbers();
};

}  // namespace vitals_test
