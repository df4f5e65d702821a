#include "engine/ini.hpp"

// Only the char interface is used and UTF-8 is checked here, so the wide-character converters
// (and their ICU or ConvertUTF sources) are not needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <exception>

#include "engine/files.hpp"
#include "engine/strings.hpp"

namespace engine {

struct IniFile::Store {
    // UTF-8, one value per key, single-line values: a value can never swallow the lines after it.
    CSimpleIniA ini{true, false, false};
    Store() { ini.SetSpaces(false); }
};

namespace {

bool has_byte(std::string_view s, char c) {
    return s.find(c) != std::string_view::npos;
}

bool edge_space(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    return !s.empty() && (space(s.front()) || space(s.back()));
}

bool valid_section(std::string_view s) {
    return !s.empty() && !edge_space(s) && !has_byte(s, '\n') && !has_byte(s, '\r') && !has_byte(s, '\0') &&
           !has_byte(s, ']');
}

bool valid_key(std::string_view k) {
    return !k.empty() && !edge_space(k) && !has_byte(k, '\n') && !has_byte(k, '\r') && !has_byte(k, '\0') &&
           !has_byte(k, '=') && k.front() != '[' && k.front() != ';' && k.front() != '#';
}

// True for a byte that escaping never touches away from the ends: printable ASCII but the backslash.
bool plain_byte(unsigned char b) {
    return b >= 0x20 && b < 0x7F && b != '\\';
}

// Drops one pair of enclosing double quotes.
std::string_view unquoted(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::string ini_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of plain bytes inside the text go over whole; long texts (grids) are mostly that.
        if (at > 0) {
            std::size_t run = at;
            while (run + 1 < text.size() && plain_byte(static_cast<unsigned char>(text[run]))) ++run;
            if (run > at) {
                out.append(text.substr(at, run - at));
                at = run;
                continue;
            }
        }
        const std::size_t n = utf8_char_bytes(text, at);
        const auto b = static_cast<unsigned char>(text[at]);
        const bool at_edge = at == 0 || at + n == text.size();
        if (b == '\\') {
            out += "\\\\";
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b < 0x20 || b == 0x7F || (n == 1 && b >= 0x80) || (at_edge && (b == ' ' || b == '"'))) {
            out += "\\x";
            append_hex_byte(out, b);
        } else {
            out.append(text.substr(at, n));
        }
        at += n;
    }
    return out;
}

std::string ini_unescape(std::string_view stored) {
    if (stored.find('\\') == std::string_view::npos) return std::string(stored);
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        if (c != '\\' || i + 1 == stored.size()) {
            out += c;
            continue;
        }
        const char e = stored[i + 1];
        if (e == '\\') out += '\\', ++i;
        else if (e == 'n') out += '\n', ++i;
        else if (e == 'r') out += '\r', ++i;
        else if (e == 'x' && i + 3 < stored.size() && hex_digit_value(stored[i + 2]) >= 0 &&
                 hex_digit_value(stored[i + 3]) >= 0) {
            out += static_cast<char>(hex_digit_value(stored[i + 2]) * 16 + hex_digit_value(stored[i + 3]));
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

IniFile::IniFile() : store_(std::make_unique<Store>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

namespace {

enum class LineKind { blank, section, key, broken_section, junk };

// What one line of INI text is, with leading blanks already removed.
LineKind line_kind(std::string_view line) {
    if (line.empty() || line.front() == ';' || line.front() == '#') return LineKind::blank;
    if (line.front() == '[') return has_byte(line, ']') ? LineKind::section : LineKind::broken_section;
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && equals > 0) return LineKind::key;
    return LineKind::junk;
}

std::string_view without_leading_blanks(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '\r'))
        line.remove_prefix(1);
    return line;
}

std::string_view without_bom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

}  // namespace

Result IniFile::check_text(std::string_view text) {
    text = without_bom(text);
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return Result::failure("binary data at byte " + std::to_string(nul));
    if (!is_valid_utf8(text)) return Result::failure("not UTF-8 text");
    std::size_t line_number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const LineKind kind = line_kind(without_leading_blanks(text.substr(start, end - start)));
        start = end + 1;
        ++line_number;
        if (kind == LineKind::blank || kind == LineKind::section || kind == LineKind::key) continue;
        return Result::failure("line " + std::to_string(line_number) + " is neither a section, a key nor a comment");
    }
    return Result::success();
}

std::string IniFile::salvage_text(std::string_view text, int* dropped) {
    text = without_bom(text);
    std::string kept;
    kept.reserve(text.size());
    int lost = 0;
    bool under_broken_section = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const bool readable = !has_byte(line, '\0') && is_valid_utf8(line);
        const LineKind kind = readable ? line_kind(without_leading_blanks(line)) : LineKind::junk;
        bool keep = false;
        switch (kind) {
            case LineKind::blank: keep = readable; break;
            case LineKind::section: keep = true, under_broken_section = false; break;
            case LineKind::broken_section: under_broken_section = true; break;
            case LineKind::key: keep = !under_broken_section; break;
            case LineKind::junk: break;
        }
        if (keep) {
            kept.append(line);
            kept += '\n';
        } else if (!without_leading_blanks(line).empty()) {
            ++lost;
        }
    }
    if (dropped) *dropped = lost;
    return kept;
}

Result IniFile::open(const std::string& path, IniParse parse) {
    path_ = path;
    missing_ = false;
    loaded_backup_ = false;
    dropped_lines_ = 0;
    store_ = std::make_unique<Store>();
    std::string bytes;
    const Result r = read_with_backup(path, check_text, bytes, &loaded_backup_);
    if (r) return load(bytes, Result::success());  // the read has checked the text already
    if (r.not_found) {
        missing_ = true;
        return Result::success();
    }
    if (parse == IniParse::strict) return r;
    // Neither copy is sound: salvage what the file (or else its backup) still holds.
    loaded_backup_ = false;
    if (!read_file(path, bytes)) {
        if (!read_file(backup_path(path), bytes)) return r;
        loaded_backup_ = true;
    }
    return from_text(bytes, IniParse::lenient);
}

Result IniFile::from_text(std::string_view text, IniParse parse) {
    dropped_lines_ = 0;
    Result checked = check_text(text);
    if (checked || parse == IniParse::strict) return load(text, std::move(checked));
    const std::string salvaged = salvage_text(text, &dropped_lines_);
    return load(salvaged, check_text(salvaged));
}

Result IniFile::load(std::string_view text, Result checked) {
    auto fresh = std::make_unique<Store>();
    if (checked) {
        try {
            if (fresh->ini.LoadData(text.data(), text.size()) < 0) checked = Result::failure("not INI text");
        } catch (const std::exception& e) {
            checked = Result::failure(std::string("cannot read: ") + e.what());
        }
    }
    store_ = checked ? std::move(fresh) : std::make_unique<Store>();
    return checked;
}

std::string IniFile::to_text() const {
    std::string out;
    store_->ini.Save(out, false);
    return out;
}

Result IniFile::save() const {
    if (path_.empty()) return Result::failure("no file to save to");
    return atomic_write(path_, to_text());
}

Result IniFile::save_as(const std::string& path) {
    path_ = path;
    return save();
}

double IniFile::read_real(std::string_view section, std::string_view key, double fallback) const {
    const char* v = store_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    double x = fallback;
    if (v && real_from_text(unquoted(v), x)) return x;
    return fallback;
}

std::string IniFile::read_text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const char* v = store_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    if (!v) return std::string(fallback);
    return ini_unescape(unquoted(v));
}

bool IniFile::write_real(std::string_view section, std::string_view key, double value) {
    if (!std::isfinite(value)) return false;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return write_text(section, key, std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

bool IniFile::write_text(std::string_view section, std::string_view key, std::string_view text) {
    if (!valid_section(section) || !valid_key(key)) return false;
    return store_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), ini_escape(text).c_str()) >= 0;
}

bool IniFile::section_exists(std::string_view section) const {
    return store_->ini.GetSection(std::string(section).c_str()) != nullptr;
}

bool IniFile::key_exists(std::string_view section, std::string_view key) const {
    return store_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr) != nullptr;
}

bool IniFile::delete_section(std::string_view section) {
    return store_->ini.Delete(std::string(section).c_str(), nullptr);
}

bool IniFile::delete_key(std::string_view section, std::string_view key) {
    return store_->ini.Delete(std::string(section).c_str(), std::string(key).c_str(), false);
}

std::vector<std::string> IniFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    store_->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& entry : names) out.emplace_back(entry.pItem);
    return out;
}

}  // namespace engine
