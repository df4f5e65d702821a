#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/grid.hpp"
#include "engine/result.hpp"
#include "engine/value.hpp"

namespace engine {

// The text form of values, lists and grids, as stored inside save files. It is JSON:
//
//   real   a JSON number in the shortest form that reads back to the same double, bit for bit
//          (0.1 + 0.2 is 0.30000000000000004, -0.0 is -0.0, 5e-324 stays 5e-324). Infinities and
//          NaN, which JSON has no numbers for, are {"real":"inf"}, {"real":"-inf"}, {"real":"nan"}.
//   text   a JSON string when the text is valid UTF-8. Any other text (stray bytes from damaged
//          data, binary) is {"bytes":"<two hex digits per byte>"}, so every text reads back
//          byte for byte.
//   row    a JSON array of values.
//   grid   {"width":W,"height":H,"cells":[...]} with the W x H cells row by row, x fastest.
//          A grid's outside value is not part of it; reading keeps the one `out` has.
//
// Readers never throw. They refuse, with a message saying what and where ("cells[12]: expected a
// number"), anything that is not exactly such a form: truncated text, other JSON types (true,
// null, other objects), a grid whose cell count is not width x height, and nesting deeper than
// max_json_depth brackets, which hostile text could otherwise use to exhaust the stack. On refusal
// the output is left as it was. Writers accept any value; the game's records nest a few levels,
// far below the reading limit.
constexpr int max_json_depth = 64;

std::string value_to_json(const Value& value);
Result value_from_json(std::string_view text, Value& out);

// A list: the row itself as a JSON array.
std::string row_to_json(const Row& row);
Result row_from_json(std::string_view text, Row& out);

std::string grid_to_json(const Grid<Value>& grid);
Result grid_from_json(std::string_view text, Grid<Value>& out);
// The same text for a grid whose cells a function gives (by row-major index), so that a writer can
// store a grid with a few cells changed without copying it.
std::string grid_to_json(int width, int height, const std::function<const Value&(std::size_t index)>& cell);
// A grid of reals has the same form; every cell must be a real.
std::string grid_to_json(const Grid<double>& grid);
Result grid_from_json(std::string_view text, Grid<double>& out);

}  // namespace engine
