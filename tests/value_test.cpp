/*
 * Checks how a Value acts as number, text or nested row: storing past the end grows it, reading
 * there gives zero, and changing a copy leaves the source alone.
 */
#include <gtest/gtest.h>

#include "engine/value.hpp"

using engine::Row;
using engine::Value;

TEST(Value, RowsGrowWhenStoredTo) {
    Value v;
    v[3] = 7.5;
    ASSERT_TRUE(v.is_row());
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].real(), 0.0);
    EXPECT_EQ(v[3].real(), 7.5);
}

TEST(Value, ReadsOutsideARowGiveZero) {
    const Value v(Row{1.0, "a"});
    EXPECT_EQ(v[5].real(), 0.0);
    EXPECT_EQ(v[1].text(), "a");
    EXPECT_EQ(v[1].real(), 0.0);
    const Value number(4.0);
    EXPECT_EQ(number[0].real(), 0.0);
}

TEST(Value, CopiesAreDeep) {
    Value a(Row{1.0, Row{2.0, 3.0}});
    Value b = a;
    b[1][0] = 9.0;
    EXPECT_EQ(a[1][0].real(), 2.0);
    EXPECT_FALSE(a == b);
}

TEST(Value, TruthIsAboveOneHalf) {
    EXPECT_FALSE(Value(0.5).truthy());
    EXPECT_TRUE(Value(0.51).truthy());
    // Text does not count as true, even when it spells a number.
    EXPECT_FALSE(Value("1").truthy());
}
