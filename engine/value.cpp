/*
 * Backs Value's forgiving access: const reads of the wrong kind or past the end return shared
 * constants, while mutable access converts or grows the value in place.
 */
#include "engine/value.hpp"

namespace engine {

namespace {
const std::string empty_text;
const Value::Row empty_row;
const Value zero_value;
}  // namespace

const std::string& Value::text() const {
    return is_text() ? std::get<std::string>(data_) : empty_text;
}

const Value::Row& Value::row() const {
    return is_row() ? std::get<Row>(data_) : empty_row;
}

Value::Row& Value::row_mut() {
    if (!is_row()) data_ = Row{};
    return std::get<Row>(data_);
}

Value& Value::operator[](std::size_t index) {
    Row& r = row_mut();
    // Growing can move the row's storage, so references to its elements taken earlier must not be
    // used afterwards.
    if (index >= r.size()) r.resize(index + 1);
    return r[index];
}

const Value& Value::operator[](std::size_t index) const {
    const Row& r = row();
    return index < r.size() ? r[index] : zero_value;
}

Row make_row(std::size_t n, double fill) {
    return Row(n, Value(fill));
}

}  // namespace engine
