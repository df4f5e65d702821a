#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One field of a positional record: a real, a text or a nested row. Copies are deep, so a record
// handed to a caller can neither change nor be changed by the table it came from.
class Value {
public:
    using Row = std::vector<Value>;

    Value() : data_(0.0) {}
    Value(double real) : data_(real) {}
    Value(int real) : data_(static_cast<double>(real)) {}
    Value(long real) : data_(static_cast<double>(real)) {}
    Value(long long real) : data_(static_cast<double>(real)) {}
    Value(unsigned real) : data_(static_cast<double>(real)) {}
    Value(unsigned long real) : data_(static_cast<double>(real)) {}
    Value(bool flag) : data_(flag ? 1.0 : 0.0) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(Row row) : data_(std::move(row)) {}

    bool is_real() const { return std::holds_alternative<double>(data_); }
    bool is_text() const { return std::holds_alternative<std::string>(data_); }
    bool is_row() const { return std::holds_alternative<Row>(data_); }

    // A text or a row reads as 0 when a number is asked for.
    double real() const { return is_real() ? std::get<double>(data_) : 0.0; }
    int whole() const { return static_cast<int>(real()); }
    // True above 0.5, the game's rule for truth values.
    bool truthy() const { return real() > 0.5; }
    // A real or a row reads as the empty text.
    const std::string& text() const;
    // A real or a text reads as the empty row.
    const Row& row() const;
    // Turns this value into a row first when it is not one.
    Row& row_mut();

    // Rows grow when stored to: writing index i of a shorter row (or of a non-row) extends it with 0s.
    Value& operator[](std::size_t index);
    // Reading outside a row, or indexing a non-row, gives 0 and never touches memory outside it.
    const Value& operator[](std::size_t index) const;
    std::size_t size() const { return is_row() ? std::get<Row>(data_).size() : 0; }

    friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

private:
    std::variant<double, std::string, Row> data_;
};

using Row = Value::Row;

// A row of n reals, all set to fill.
Row make_row(std::size_t n, double fill = 0.0);

}  // namespace engine
