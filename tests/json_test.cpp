/*
 * Checks that engine values, rows and grids survive a trip through JSON text unchanged, and that
 * bad text is refused with a useful message and leaves the target as it was. The round trips go
 * through round_trip and expect_same, which compare reals by their bits and not by value. The
 * refusals are tables of HostileCase, one run against the value and row readers and one against
 * the grid reader. One test pins the stored text itself, since a writer and a reader that changed
 * together would still pass the round trips.
 */
#include "engine/json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using engine::Grid;
using engine::Row;
using engine::Value;
using namespace std::string_literals;

bool same_real(double a, double b) {
    // NaN is settled first because the stored form is just "nan" and keeps no payload bits. If
    // only b is NaN, the bit comparison below fails as it should.
    if (std::isnan(a)) return std::isnan(b);
    // A plain == would call -0.0 and 0.0 equal and let a lost sign through.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Values equal field by field, reals bit for bit (so -0.0 differs from 0.0 and NaN equals NaN).
void expect_same(const Value& a, const Value& b, const std::string& where = "value") {
    ASSERT_EQ(a.is_real(), b.is_real()) << where;
    ASSERT_EQ(a.is_text(), b.is_text()) << where;
    if (a.is_real()) {
        EXPECT_TRUE(same_real(a.real(), b.real())) << where << ": " << a.real() << " vs " << b.real();
    } else if (a.is_text()) {
        EXPECT_EQ(a.text(), b.text()) << where;
    } else {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i) expect_same(a[i], b[i], where + "[" + std::to_string(i) + "]");
    }
}

Value round_trip(const Value& v) {
    // Starts with a text so that a reader which reports success without writing anything is
    // noticed in the comparison.
    Value back("sentinel");
    const engine::Result r = engine::value_from_json(engine::value_to_json(v), back);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(r.ok) << r.error << " in " << engine::value_to_json(v);
    return back;
}

TEST(Json, EveryRealRoundTripsExactly) {
    // Picked for the edges of number formatting: 0.1 + 0.2 needs 17 digits, 5e-324 is the smallest
    // subnormal, and 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer holds.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal is already
    // 9007199254740992 when the test starts.
    const double reals[] = {0.0,
                            -0.0,
                            0.1 + 0.2,
                            1.0 / 3,
                            -1.5,
                            1e308,
                            5e-324,
                            DBL_MAX,
                            -DBL_MAX,
                            DBL_MIN,
                            1e21,
                            123456789012345678.0,
                            9007199254740993.0,
                            18446744073709551616.0,
                            -9223372036854775808.0,
                            100001,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    Row all;
    for (double x : reals) {
        expect_same(round_trip(Value(x)), Value(x), engine::value_to_json(Value(x)));
        all.emplace_back(x);
    }
    expect_same(round_trip(Value(all)), Value(all), "row");
}

TEST(Json, EveryTextRoundTripsByteForByte) {
    // The s suffix keeps the text with the embedded zero byte whole, since a plain literal would
    // end there. Several entries are not valid UTF-8 and need the "bytes" form. Others look like
    // JSON or like the special forms for reals and bytes; they must come back as the same text and
    // not turn into a NaN, a byte or a row.
    const std::string texts[] = {"",
                                 "Bob",
                                 "say \"hi\"\\ back\nslash\r\ttab",
                                 "nul\0byte\x01\x1f\x7f"s,
                                 "h\xC3\xA9llo \xF0\x9F\x8C\xB2",
                                 "\xFF\xFE raw bytes",
                                 "\xC0\xAF overlong",
                                 "\xED\xA0\x80 surrogate",
                                 "cut \xE2\x82",
                                 R"({"real":"nan"})",
                                 R"({"bytes":"41"})",
                                 "[1,2]",
                                 "[x]640[/x][y]1184[/y][i]80[/i][n]1[/n][d]100[/d]"};
    for (const std::string& t : texts) expect_same(round_trip(Value(t)), Value(t), engine::value_to_json(Value(t)));
}

TEST(Json, TheStoredFormIsPlainJson) {
    // Save files hold this form; a change here breaks every file written before it.
    const Row row{Value(3), Value(-0.0), Value(2.5), Value("a\"b"), Value(Row{Value(0.1 + 0.2), Value(Row{})}),
                  Value(std::numeric_limits<double>::infinity()), Value("\xFF\x01"s)};
    EXPECT_EQ(engine::row_to_json(row),
              R"([3,-0.0,2.5,"a\"b",[0.30000000000000004,[]],{"real":"inf"},{"bytes":"ff01"}])");
    Grid<double> grid(2, 1);
    grid.set(1, 0, 7);
    EXPECT_EQ(engine::grid_to_json(grid), R"({"width":2,"height":1,"cells":[0,7]})");
}

TEST(Json, ListsAndGridsRoundTrip) {
    const Row record{Value(1), Value("chest"), Value(Row{Value(Row{Value(12), Value(3), Value(80)}), Value(Row{})}),
                     Value(-4)};
    // Filled beforehand to show that reading replaces the old content and does not append to it.
    Row back{Value("stale")};
    ASSERT_TRUE(engine::row_from_json(engine::row_to_json(record), back).ok);
    expect_same(Value(back), Value(record), "record");

    Grid<Value> cells(3, 2, Value(0), Value(-1));
    cells.set(0, 0, Value(record));
    cells.set(2, 1, Value("x"));
    // The value returned for positions outside is not part of the stored text. The target is
    // therefore given its own -1, and the check at (9, 9) shows that reading keeps it.
    Grid<Value> cells_back(0, 0, Value(), Value(-1));
    ASSERT_TRUE(engine::grid_from_json(engine::grid_to_json(cells), cells_back).ok);
    ASSERT_EQ(cells_back.width(), 3);
    ASSERT_EQ(cells_back.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) expect_same(cells_back.get(x, y), cells.get(x, y), "cell");
    expect_same(cells_back.get(9, 9), Value(-1), "outside");

    Grid<double> terrain(4, 3, 1.5);
    terrain.set(3, 2, -0.0);
    terrain.set(0, 1, std::numeric_limits<double>::quiet_NaN());
    Grid<double> terrain_back;
    ASSERT_TRUE(engine::grid_from_json(engine::grid_to_json(terrain), terrain_back).ok);
    ASSERT_EQ(terrain_back.width(), 4);
    for (std::size_t i = 0; i < terrain.cells().size(); ++i)
        EXPECT_TRUE(same_real(terrain_back.cells()[i], terrain.cells()[i])) << i;

    // A grid of 3 by 0 has no cells but must keep its width of 3. The targets start at 5 by 5 so
    // that an unchanged size would be seen.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{3, 0}}) {
        Grid<double> empty(w, h), empty_back(5, 5);
        ASSERT_TRUE(engine::grid_from_json(engine::grid_to_json(empty), empty_back).ok);
        EXPECT_EQ(empty_back.width(), w);
        EXPECT_EQ(empty_back.height(), h);
    }
}

TEST(Json, LargeTextsAndGrids) {
    std::string big(5 << 20, 'a');
    // 997 is odd and the text is over five million bytes long, so i % 256 takes on all byte
    // values, zero and those from 128 up included. The lone high bytes make the text invalid
    // UTF-8, which sends the whole of it through the "bytes" form.
    for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 256);
    expect_same(round_trip(Value(Row{Value(big), Value(1)})), Value(Row{Value(big), Value(1)}), "big");

    Grid<Value> grid(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) grid.set(x, y, Value(Row{Value(x), Value(y * 0.5), Value("r")}));
    Grid<Value> back;
    ASSERT_TRUE(engine::grid_from_json(engine::grid_to_json(grid), back).ok);
    EXPECT_TRUE(back == grid);
}

TEST(Json, NestingIsLimited) {
    // nested(3) gives "[[[]]]". The text is well formed at any depth, so a refusal can only come
    // from the limit.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    Row out;
    // The limit itself is still allowed; one level more is the first to fail.
    EXPECT_TRUE(engine::row_from_json(nested(engine::max_json_depth), out).ok);
    Value v;
    // A million levels must end in the same message as one level too many, and not in an exhausted
    // stack.
    for (int depth : {engine::max_json_depth + 1, 1000000}) {
        const engine::Result r = engine::value_from_json(nested(depth), v);
        EXPECT_FALSE(r.ok) << depth;
        EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
    }
    EXPECT_FALSE(engine::value_from_json(std::string(1000000, '['), v).ok);
}

struct HostileCase {
    const char* name;
    std::string text;
    const char* message;  // a part of the error text
};

// Without it GoogleTest would print a failing case as the raw bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileValue : public ::testing::TestWithParam<HostileCase> {};

// Each text goes through both the value and the row reader. The sentinel proves that nothing is
// written on failure, even when the error comes after some elements were already read.
TEST_P(HostileValue, RefusedWithAMessageAndOutputUntouched) {
    const HostileCase& c = GetParam();
    Value v("sentinel");
    const engine::Result r = engine::value_from_json(c.text, v);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    expect_same(v, Value("sentinel"));
    Row row{Value("sentinel")};
    EXPECT_FALSE(engine::row_from_json(c.text, row).ok);
    ASSERT_EQ(row.size(), 1u);
}

// Broken syntax is reported with a line, while content that is valid JSON but has no matching
// value is reported with its position: in [1,[null]] the null is at [1][0]. The last text begins
// with a zero byte and needs the s suffix to keep it from being empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileValue,
    ::testing::Values(HostileCase{"empty", "", "empty"}, HostileCase{"truncated", "[1,[2,3]", "end of input"},
                      HostileCase{"trailing_comma", "[1,]", "line 1"}, HostileCase{"trailing_text", "[1] 2", "line 1"},
                      HostileCase{"truncated_string", "[\"abc", "line 1"}, HostileCase{"boolean", "[1,true]", "[1]: unexpected true"},
                      HostileCase{"null_deep", "[1,[null]]", "[1][0]: unexpected null"},
                      HostileCase{"plain_object", "[{\"a\":1}]", "unexpected object"},
                      HostileCase{"unknown_real", "{\"real\":\"huge\"}", "unknown real"},
                      HostileCase{"odd_hex", "{\"bytes\":\"abc\"}", "odd number"},
                      HostileCase{"bad_hex", "{\"bytes\":\"zz\"}", "hex digit"},
                      HostileCase{"duplicate_key", "{\"real\":\"nan\",\"real\":\"nan\"}", "twice"},
                      HostileCase{"raw_invalid_utf8", "[\"\xFF\"]", "line 1"},
                      HostileCase{"overflowing_number", "[1e999]", "overflow"},
                      HostileCase{"binary_garbage", "\x00\x01\x02["s, "line 1"}),
    [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.name); });

class HostileGrid : public ::testing::TestWithParam<HostileCase> {};

// The grid starts at 2 by 2 filled with 9, so a size or a cell changed before the error was found
// would show.
TEST_P(HostileGrid, RefusedWithAMessageAndGridUntouched) {
    const HostileCase& c = GetParam();
    Grid<double> reals(2, 2, 9.0);
    const engine::Result r = engine::grid_from_json(c.text, reals);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    EXPECT_EQ(reals.width(), 2);
    EXPECT_EQ(reals.get(1, 1), 9.0);
}

// The cell count must match width times height: three cells for 2 x 2 is one short. The huge size
// has a product of about 4.6e18, far beyond an int, and has to fail on its 0 cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileGrid,
    ::testing::Values(HostileCase{"too_few_cells", R"({"width":2,"height":2,"cells":[1,2,3]})", "3 cells for a grid of 2 x 2"},
                      HostileCase{"too_many_cells", R"({"width":1,"height":1,"cells":[1,2]})", "2 cells"},
                      HostileCase{"huge_size", R"({"width":2147483647,"height":2147483647,"cells":[]})", "0 cells"},
                      HostileCase{"negative_width", R"({"width":-1,"height":0,"cells":[]})", "width"},
                      HostileCase{"fractional_height", R"({"width":1,"height":0.5,"cells":[]})", "height"},
                      HostileCase{"width_as_text", R"({"width":"2","height":1,"cells":[1,2]})", "width"},
                      HostileCase{"missing_cells", R"({"width":0,"height":0})", "needs width, height and cells"},
                      HostileCase{"extra_key", R"({"width":0,"height":0,"cells":[],"x":1})", "unexpected key"},
                      HostileCase{"text_cell", R"({"width":2,"height":1,"cells":[1,"a"]})", "cells[1]: expected a number"},
                      HostileCase{"list", "[1,2,3,4]", "expected a grid"},
                      HostileCase{"truncated", R"({"width":2,"height":2,"cells":[1,2)", "end of input"}),
    [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.name); });

// Accepts spaces, exponents and a bare -0, none of which the pinned form above contains.
// 18446744073709551615 is 2^64 - 1 and rounds to 2^64 as a double, the same as the literal it is
// compared with.
TEST(Json, ReadsHandWrittenNumbers) {
    Row row;
    ASSERT_TRUE(engine::row_from_json(" [ 3 , -0 , 1E2 , 18446744073709551615 ] ", row).ok);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].real(), 3);
    EXPECT_EQ(row[1].real(), 0);
    EXPECT_FALSE(std::signbit(row[1].real()));  // a whole -0 is the whole number 0
    EXPECT_EQ(row[2].real(), 100);
    EXPECT_EQ(row[3].real(), 18446744073709551615.0);
    Value v;
    ASSERT_TRUE(engine::value_from_json("\"caf\\u00e9\"", v).ok);
    EXPECT_EQ(v.text(), "caf\xC3\xA9");
}

}  // namespace
