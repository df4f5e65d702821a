#include "engine/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/strings.hpp"

namespace engine {

namespace {

using json = nlohmann::json;

// ---- Writing ----

void append_real(std::string& out, double x) {
    if (std::isnan(x)) {
        out += R"({"real":"nan"})";
        return;
    }
    if (std::isinf(x)) {
        out += x > 0 ? R"({"real":"inf"})" : R"({"real":"-inf"})";
        return;
    }
    char buffer[32];
    // Whole numbers of up to 15 digits are what the shortest form writes as plain digits; they are
    // most of a save's numbers, and much quicker to write as integers.
    if (x == std::trunc(x) && std::fabs(x) < 1e15 && !(x == 0 && std::signbit(x))) {
        const auto whole = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(x));
        out.append(buffer, static_cast<std::size_t>(whole.ptr - buffer));
        return;
    }
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
    const std::string_view digits(buffer, static_cast<std::size_t>(written.ptr - buffer));
    // "-0" would read back as the integer 0 and lose its sign.
    out += digits == "-0" ? std::string_view("-0.0") : digits;
}

void append_text(std::string& out, std::string_view text) {
    if (!is_valid_utf8(text)) {
        out += R"({"bytes":")";
        for (char c : text) append_hex_byte(out, static_cast<unsigned char>(c));
        out += "\"}";
        return;
    }
    out += '"';
    std::size_t plain_from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '"' && c != '\\' && c >= 0x20) continue;
        out.append(text.data() + plain_from, i - plain_from);
        plain_from = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                append_hex_byte(out, c);
        }
    }
    out.append(text.data() + plain_from, text.size() - plain_from);
    out += '"';
}

void append_value(std::string& out, const Value& value);

void append_row(std::string& out, const Row& row) {
    out += '[';
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i) out += ',';
        append_value(out, row[i]);
    }
    out += ']';
}

void append_value(std::string& out, const Value& value) {
    if (value.is_real()) append_real(out, value.real());
    else if (value.is_text()) append_text(out, value.text());
    else append_row(out, value.row());
}

// append_cell(out, i) writes cell i of `count`.
template <class AppendCell>
std::string grid_text(int width, int height, std::size_t count, AppendCell append_cell) {
    std::string out = R"({"width":)";
    append_real(out, width);
    out += R"(,"height":)";
    append_real(out, height);
    out += R"(,"cells":[)";
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ',';
        append_cell(out, i);
    }
    out += "]}";
    return out;
}

template <class Cell, class AppendCell>
std::string grid_text(const Grid<Cell>& grid, AppendCell append_cell) {
    const auto& cells = grid.cells();
    return grid_text(grid.width(), grid.height(), cells.size(),
                     [&](std::string& out, std::size_t i) { append_cell(out, cells[i]); });
}

// ---- Reading ----

// The tagged forms {"real": ...} and {"bytes": ...}; false with a reason for any other object.
bool tagged_value(const std::vector<std::string>& keys, Row& items, Value& out, std::string& why) {
    if (keys.size() != 1 || !items[0].is_text()) {
        why = "unexpected object";
        return false;
    }
    const std::string& tag = keys[0];
    const std::string& body = items[0].text();
    if (tag == "real") {
        if (body == "inf") out = Value(std::numeric_limits<double>::infinity());
        else if (body == "-inf") out = Value(-std::numeric_limits<double>::infinity());
        else if (body == "nan") out = Value(std::numeric_limits<double>::quiet_NaN());
        else {
            why = "unknown real \"" + body + "\"";
            return false;
        }
        return true;
    }
    if (tag == "bytes") {
        if (body.size() % 2 != 0) {
            why = "odd number of hex digits in bytes";
            return false;
        }
        std::string bytes(body.size() / 2, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int hi = hex_digit_value(body[2 * i]), lo = hex_digit_value(body[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                why = "not a hex digit in bytes";
                return false;
            }
            bytes[i] = static_cast<char>(hi * 16 + lo);
        }
        out = Value(std::move(bytes));
        return true;
    }
    why = "unexpected object key \"" + tag + "\"";
    return false;
}

// Builds values straight from the parser's events, without an intermediate document, and stops
// at the first thing that is not one of our forms. An object is kept as keys and values until it
// closes: nested ones must be tagged values, the outermost one is left to the caller (a grid).
class Builder {
public:
    bool top_is_object = false;
    Value top_value;
    std::vector<std::string> top_keys;
    Row top_items;
    std::string error;

    bool null() { return refuse("unexpected null"); }
    bool boolean(bool) { return refuse("unexpected true or false"); }
    bool number_integer(json::number_integer_t v) { return add(Value(static_cast<double>(v))); }
    bool number_unsigned(json::number_unsigned_t v) { return add(Value(static_cast<double>(v))); }
    bool number_float(json::number_float_t v, const json::string_t&) { return add(Value(v)); }
    bool string(json::string_t& s) { return add(Value(std::move(s))); }
    bool binary(json::binary_t&) { return refuse("unexpected binary data"); }

    bool start_object(std::size_t) { return open(true); }
    bool key(json::string_t& k) {
        Frame& f = stack_.back();
        for (const std::string& seen : f.keys)
            if (seen == k) return refuse("key \"" + k + "\" given twice");
        f.keys.push_back(std::move(k));
        return true;
    }
    bool end_object() {
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        if (stack_.empty()) {
            top_is_object = true;
            top_keys = std::move(f.keys);
            top_items = std::move(f.items);
            return true;
        }
        Value v;
        std::string why;
        if (!tagged_value(f.keys, f.items, v, why)) return refuse(why);
        return add(std::move(v));
    }

    bool start_array(std::size_t) { return open(false); }
    bool end_array() {
        Row items = std::move(stack_.back().items);
        stack_.pop_back();
        return add(Value(std::move(items)));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        std::string what = e.what();
        const auto bracket = what.find("] ");
        error = bracket == std::string::npos ? what : what.substr(bracket + 2);
        return false;
    }

private:
    struct Frame {
        bool object;
        Row items;
        std::vector<std::string> keys;
    };

    bool open(bool object) {
        if (stack_.size() >= static_cast<std::size_t>(max_json_depth))
            return refuse("nested deeper than " + std::to_string(max_json_depth) + " levels");
        stack_.push_back(Frame{object, {}, {}});
        return true;
    }

    bool add(Value v) {
        if (stack_.empty()) top_value = std::move(v);
        else stack_.back().items.push_back(std::move(v));
        return true;
    }

    // Where the parser is, as a path like cells[12][3].
    std::string where() const {
        std::string at;
        for (const Frame& f : stack_) {
            if (f.object) {
                if (!f.keys.empty()) at += (at.empty() ? "" : ".") + f.keys.back();
            } else {
                at += "[" + std::to_string(f.items.size()) + "]";
            }
        }
        return at.empty() ? "top" : at;
    }

    bool refuse(const std::string& why) {
        error = where() + ": " + why;
        return false;
    }

    std::vector<Frame> stack_;
};

// A reader for the forms our writer produces, many times faster than the general parser on the
// large grids of save files. It reads the same grammar and builds the same values; anything it
// does not handle itself (a \u escape, an error of any kind, whose message the general parser
// words) makes it give up, and the general parser reads the text instead.
class FastReader {
public:
    explicit FastReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Fills the builder's top fields as the general parser would; false to leave the text to it.
    bool read(Builder& b) {
        skip_space();
        if (p_ < end_ && *p_ == '{') {
            ++p_;
            if (!object_body(b.top_keys, b.top_items, 1)) return false;
            b.top_is_object = true;
        } else if (!value(b.top_value, 0)) {
            return false;
        }
        skip_space();
        return p_ == end_;
    }

private:
    void skip_space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool value(Value& out, int depth) {
        if (p_ >= end_) return false;
        const char c = *p_;
        if (c == '[') {
            if (depth + 1 > max_json_depth) return false;
            ++p_;
            Row items;
            items.reserve(reserve_hint_);
            reserve_hint_ = 0;
            skip_space();
            if (p_ < end_ && *p_ == ']') {
                ++p_;
                out = Value(std::move(items));
                return true;
            }
            for (;;) {
                skip_space();
                items.emplace_back();
                if (!value(items.back(), depth + 1)) return false;
                skip_space();
                if (p_ >= end_) return false;
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ != ']') return false;
                ++p_;
                break;
            }
            out = Value(std::move(items));
            return true;
        }
        if (c == '"') {
            std::string text;
            if (!string(text)) return false;
            out = Value(std::move(text));
            return true;
        }
        if (c == '{') {
            if (depth + 1 > max_json_depth) return false;
            ++p_;
            std::vector<std::string> keys;
            Row items;
            if (!object_body(keys, items, depth + 1)) return false;
            std::string why;
            return tagged_value(keys, items, out, why);
        }
        return number(out);
    }

    // After the '{': keys and values up to the closing '}'.
    bool object_body(std::vector<std::string>& keys, Row& items, int depth) {
        skip_space();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            skip_space();
            std::string key;
            if (p_ >= end_ || *p_ != '"' || !string(key)) return false;
            for (const std::string& seen : keys)
                if (seen == key) return false;
            skip_space();
            if (p_ >= end_ || *p_ != ':') return false;
            ++p_;
            skip_space();
            // A grid's cells follow its size: the list is made that long at once rather than grown,
            // but never longer than the text could fill.
            if (depth == 1 && key == "cells" && keys.size() == 2 && items[0].is_real() && items[1].is_real()) {
                const double cells = items[0].real() * items[1].real();
                const double room = static_cast<double>(end_ - p_) / 2 + 1;
                reserve_hint_ = cells > 0 ? static_cast<std::size_t>(std::min(cells, room)) : 0;
            }
            keys.push_back(std::move(key));
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            skip_space();
            if (p_ >= end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    bool string(std::string& out) {
        ++p_;  // the opening quote
        const char* plain = p_;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(plain, static_cast<std::size_t>(p_ - plain));
                ++p_;
                return is_valid_utf8(out);
            }
            if (c < 0x20) return false;
            if (c != '\\') {
                ++p_;
                continue;
            }
            out.append(plain, static_cast<std::size_t>(p_ - plain));
            if (++p_ >= end_) return false;
            switch (*p_) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;  // \u and anything else: the general parser
            }
            plain = ++p_;
        }
        return false;
    }

    // The JSON number grammar; a number with neither fraction nor exponent is whole, and a whole
    // -0 reads as 0, as the general parser reads whole numbers.
    bool number(Value& out) {
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ >= end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        } else {
            return false;
        }
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        double x = 0;
        const auto parsed = std::from_chars(start, p_, x);
        if (parsed.ec != std::errc() || parsed.ptr != p_ || !std::isfinite(x)) return false;
        if (whole && x == 0) x = 0.0;
        out = Value(x);
        return true;
    }

    const char* p_;
    const char* end_;
    std::size_t reserve_hint_ = 0;
};

Result parse(std::string_view text, Builder& builder) {
    if (text.empty()) return Result::failure("empty text");
    {
        Builder quick;
        if (FastReader(text).read(quick)) {
            builder = std::move(quick);
            return Result::success();
        }
    }
    try {
        if (!json::sax_parse(text.data(), text.data() + text.size(), &builder))
            return Result::failure(builder.error.empty() ? "not valid JSON" : builder.error);
    } catch (const std::exception& e) {
        return Result::failure(std::string("cannot read: ") + e.what());
    }
    return Result::success();
}

Result top_as_value(Builder& b, Value& out) {
    if (!b.top_is_object) {
        out = std::move(b.top_value);
        return Result::success();
    }
    std::string why;
    if (!tagged_value(b.top_keys, b.top_items, out, why)) return Result::failure("top: " + why);
    return Result::success();
}

// The outermost {"width":W,"height":H,"cells":[...]}, checked but not yet typed.
Result parse_grid(std::string_view text, int& width, int& height, Row& cells) {
    Builder b;
    if (Result r = parse(text, b); !r) return r;
    if (!b.top_is_object) return Result::failure("top: expected a grid object");
    const Value* w = nullptr;
    const Value* h = nullptr;
    Value* c = nullptr;
    for (std::size_t i = 0; i < b.top_keys.size(); ++i) {
        const std::string& k = b.top_keys[i];
        if (k == "width") w = &b.top_items[i];
        else if (k == "height") h = &b.top_items[i];
        else if (k == "cells") c = &b.top_items[i];
        else return Result::failure("top: unexpected key \"" + k + "\"");
    }
    if (!w || !h || !c) return Result::failure("top: a grid needs width, height and cells");
    const auto whole_size = [](const Value* v, int& n) {
        if (!v->is_real()) return false;
        const double x = v->real();
        if (!(x >= 0 && x <= std::numeric_limits<int>::max() && x == std::floor(x))) return false;
        n = static_cast<int>(x);
        return true;
    };
    if (!whole_size(w, width)) return Result::failure("width: expected a whole number from 0");
    if (!whole_size(h, height)) return Result::failure("height: expected a whole number from 0");
    if (!c->is_row()) return Result::failure("cells: expected a list");
    cells = std::move(c->row_mut());
    const std::uint64_t expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (cells.size() != expected)
        return Result::failure("cells: " + std::to_string(cells.size()) + " cells for a grid of " +
                               std::to_string(width) + " x " + std::to_string(height));
    return Result::success();
}

}  // namespace

std::string value_to_json(const Value& value) {
    std::string out;
    append_value(out, value);
    return out;
}

Result value_from_json(std::string_view text, Value& out) {
    Builder b;
    if (Result r = parse(text, b); !r) return r;
    Value v;
    if (Result r = top_as_value(b, v); !r) return r;
    out = std::move(v);
    return Result::success();
}

std::string row_to_json(const Row& row) {
    std::string out;
    append_row(out, row);
    return out;
}

Result row_from_json(std::string_view text, Row& out) {
    Builder b;
    if (Result r = parse(text, b); !r) return r;
    if (b.top_is_object || !b.top_value.is_row()) return Result::failure("top: expected a list");
    out = std::move(b.top_value.row_mut());
    return Result::success();
}

std::string grid_to_json(const Grid<Value>& grid) {
    return grid_text(grid, append_value);
}

std::string grid_to_json(int width, int height, const std::function<const Value&(std::size_t)>& cell) {
    width = width > 0 ? width : 0;
    height = height > 0 ? height : 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return grid_text(width, height, count, [&](std::string& out, std::size_t i) { append_value(out, cell(i)); });
}

Result grid_from_json(std::string_view text, Grid<Value>& out) {
    int width = 0, height = 0;
    Row cells;
    if (Result r = parse_grid(text, width, height, cells); !r) return r;
    out = Grid<Value>(width, height, std::move(cells), out.outside());
    return Result::success();
}

std::string grid_to_json(const Grid<double>& grid) {
    return grid_text(grid, append_real);
}

Result grid_from_json(std::string_view text, Grid<double>& out) {
    int width = 0, height = 0;
    Row cells;
    if (Result r = parse_grid(text, width, height, cells); !r) return r;
    Grid<double> grid(width, height, 0.0, out.outside());
    auto& reals = grid.cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].is_real()) return Result::failure("cells[" + std::to_string(i) + "]: expected a number");
        reals[i] = cells[i].real();
    }
    out = std::move(grid);
    return Result::success();
}

}  // namespace engine
