/*
 * Checks the rows that the record builders return and how player_array_load_resets rewrites a
 * stored player row. A helper fills a creation row, which two of the tests turn into a player row.
 * Rows are edited in place first and wrapped in a Value afterwards, and the checks on single
 * fields read that Value.
 */
#include "core/records.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Row;
using engine::Value;

// The six looks get six different numbers, so a look that lands in the wrong field shows up as a
// wrong value.
Row chosen() {
    Row c = new_creation_data();
    c[cd::chosen_name] = "Ada";
    c[cd::chosen_body] = 3;
    c[cd::chosen_hair_style] = 9;
    c[cd::chosen_hair_color] = 7;
    c[cd::chosen_eyes] = 2;
    c[cd::chosen_ears] = 14;
    c[cd::chosen_nose] = 20;
    return c;
}

TEST(Records, ANewCharacterHasItsLooksAndTheBaseValues) {
    const Value p(new_player_array(chosen()));
    // Stops the test here if the row has the wrong length, before any field is indexed.
    ASSERT_EQ(p.size(), static_cast<std::size_t>(pa::count));
    struct Field {
        int field;
        double value;
    };
    // The comparison is exact, so 3.8 must be that very double and not a sum that comes close.
    for (const Field& f : {Field{pa::record_marker, 1}, Field{pa::overall_health, 20}, Field{pa::limb_max_health, 20},
                           Field{pa::hunger, 100}, Field{pa::energy, 100}, Field{pa::warmth, 100},
                           Field{pa::attack_cooldown_mod, 1}, Field{pa::attack_cooldown_base, 1},
                           Field{pa::attack_damage, 1.5}, Field{pa::life_state, life_alive},
                           Field{pa::location, loc_overworld}, Field{pa::last_anim_state, anim_none},
                           Field{pa::walk_speed, 3}, Field{pa::diagonal_speed, 3}, Field{pa::run_speed, 3.8},
                           Field{pa::swim_speed, 1.8}, Field{pa::look_body, 3}, Field{pa::look_hair_style, 9},
                           Field{pa::look_hair_color, 7}, Field{pa::look_eyes, 2}, Field{pa::look_ears, 14},
                           Field{pa::look_nose, 20}, Field{pa::intro_seen, 0}, Field{pa::poisoned, 0}})
        EXPECT_EQ(p[f.field].real(), f.value) << "field " << f.field;
    EXPECT_EQ(p[pa::player_name].text(), "Ada");
    // A nested row with 20 for each limb, the same number as limb_max_health, so a new character
    // starts unhurt.
    EXPECT_EQ(p[pa::limb_health], Value(engine::make_row(limb_count, 20)));
    EXPECT_EQ(p[pa::action_flags], Value(engine::make_row(af::count)));
}

TEST(Records, ALoadForcesTheBasesAndKeepsTheRest) {
    Row p = new_player_array(chosen());
    // A character saved wearing bonuses, on a raft, mid-swing, hurt.
    p[pa::limb_max_health] = 26;
    // Each forced field is first given a value unlike its base, here 4 against 1.5, so a reset
    // that skips it fails.
    p[pa::attack_damage] = 4;
    p[pa::armor_value] = 12;
    p[pa::move_penalty] = 0.3;
    p[pa::raft_ridden] = 100042;
    p[pa::action_flags] = Row{0.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 1.0};
    // The first limb's 24 lies between the base cap of 20 and the worn cap of 26: a reset that
    // clamped limbs would cut it to 20.
    p[pa::limb_health] = Row{24.0, 3.0, 20.0, 20.0, 20.0, 20.0};
    p[pa::overall_health] = 17.8;
    player_array_load_resets(p);
    const Value v(p);
    EXPECT_EQ(v[pa::limb_max_health].real(), 20);
    EXPECT_EQ(v[pa::attack_damage].real(), 1.5);
    EXPECT_EQ(v[pa::armor_value].real(), 0);
    EXPECT_EQ(v[pa::move_penalty].real(), 0);
    EXPECT_EQ(v[pa::raft_ridden].real(), 0);
    EXPECT_EQ(v[pa::action_flags], Value(engine::make_row(af::count)));
    EXPECT_EQ(v[pa::limb_health][0].real(), 24);  // as stored, above the new cap until the bonus returns
    EXPECT_EQ(v[pa::overall_health].real(), 17.8);

    Row cut{1.0, 5.0};  // a record cut short grows to its full length
    player_array_load_resets(cut);
    // The row passed in is itself lengthened, from two entries to pa::count.
    EXPECT_EQ(cut.size(), static_cast<std::size_t>(pa::count));
}

TEST(Records, ANewWorldStartsAtNoonAndNamesAndCodesHoldTheirTables) {
    const Value w(new_world_data());
    EXPECT_EQ(w.size(), static_cast<std::size_t>(wd::count));
    EXPECT_EQ(w[wd::hour].real(), 12);
    EXPECT_EQ(w[wd::dawn_hour].real(), 6);
    EXPECT_EQ(w[wd::dusk_hour].real(), 20);
    EXPECT_EQ(w[wd::weather_instance].real(), -4);
    EXPECT_EQ(new_statistics(), engine::make_row(st::count));
    EXPECT_EQ(limb_name(limb_right_leg), "Right leg");
    EXPECT_EQ(limb_name(limb_random), "");
    // Code 1 must be refused too, so accepting all non-negative numbers would not do.
    EXPECT_FALSE(location_valid(1));
    EXPECT_TRUE(location_valid(loc_cave_last));
    EXPECT_FALSE(location_valid(31));
}

}  // namespace
