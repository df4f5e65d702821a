/*
 * Turns the text of a script into a list of commands, or into the number and reason of its first
 * bad line. parse_script cuts the text into lines, trims them, drops blanks and comments, and
 * hands the rest to parse_line, which picks a branch by the first word and fills in one Command.
 * Within parse_line an empty error string means success, so a helper's result can be returned
 * straight on. Words and remainders are views into the caller's text; what a Command keeps of them
 * is copied into its own string. Nothing is carried out here.
 */
#include "tools/playtest/script.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/keys.hpp"

namespace playtest {

namespace {

// The carriage return counts as blank so that a script with CRLF line ends parses the same. The
// result is a view into s and lives no longer than the text behind it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits on runs of spaces and tabs. Quotes mean nothing here: text "a b" gives three words, which
// is why the commands that take free text go back to the line itself.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Blanks at the end of s leave start at the end with no letters after it; the test keeps
        // that from becoming an empty word.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The whole of s has to be the number: from_chars stops at the first character that does not fit,
// so "12x" parses as 12 but fails on the end pointer. An empty s, a leading "+" and a value too
// big for long fail too.
bool whole(std::string_view s, long& out) {
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

bool real(std::string_view s, double& out) {
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts "inf" and "nan" as doubles, so they are turned away here before they can
    // become a position or a width.
    return error == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Why a line is bad; "" when it is good.
std::string parse_line(std::string_view line, Command& c) {
    std::vector<std::string_view> w = words(line);
    // Needs a line with at least one word. parse_script sees to that by skipping lines that are
    // empty once trimmed.
    std::string_view name = w[0];
    // Counts the arguments without the command word: args(2) holds for "tap 10 20", which has
    // three words.
    auto args = [&](size_t n) { return w.size() == n + 1; };
    auto frames = [&](std::string_view s, long& out) -> std::string {
        if (!whole(s, out) || out < 1 || out > max_frames_per_command)
            return "the number of frames must be a whole number from 1 to " + std::to_string(max_frames_per_command);
        return "";
    };
    auto touch_index = [&](std::string_view s) -> std::string {
        // Parsed into a local first, so c.touch takes a value only after the range check, and the
        // narrowing to int cannot lose anything.
        long t = 0;
        if (!whole(s, t) || t < 0 || t > 4) return "a touch is 0 to 4";
        c.touch = static_cast<int>(t);
        return "";
    };
    auto point = [&](std::string_view sx, std::string_view sy) -> std::string {
        if (!real(sx, c.x) || !real(sy, c.y)) return "a position is two numbers (interface pixels)";
        return "";
    };
    auto key = [&](std::string_view s) -> std::string {
        // A negative result stands for an unknown name, the same convention as Command::key, which
        // starts at -1.
        c.key = engine::key_from_name(s);
        return c.key < 0 ? "unknown key \"" + std::string(s) + "\"" : "";
    };
    // A key name may hold spaces ("Left arrow"): it is everything after the command word.
    auto rest_after = [&](size_t first_word) {
        // The words are views into line, so the distance between the two data pointers is the
        // word's offset in it. This breaks if w is ever built from a copy of the line.
        std::string_view r = line.substr(static_cast<size_t>(w[first_word].data() - line.data()));
        return trim(r);
    };

    if (name == "wait") {
        c.type = Command::wait;
        return args(1) ? frames(w[1], c.count) : "usage: wait N";
    }
    if (name == "tap") {
        c.type = Command::tap;
        return args(2) ? point(w[1], w[2]) : "usage: tap X Y";
    }
    if (name == "touch_down" || name == "touch_move") {
        c.type = name == "touch_down" ? Command::touch_down : Command::touch_move;
        if (!args(3)) return "usage: " + std::string(name) + " I X Y";
        std::string e = touch_index(w[1]);
        return e.empty() ? point(w[2], w[3]) : e;
    }
    if (name == "touch_up") {
        c.type = Command::touch_up;
        return args(1) ? touch_index(w[1]) : "usage: touch_up I";
    }
    if (name == "press" || name == "release") {
        c.type = name == "press" ? Command::press : Command::release;
        if (w.size() < 2) return "usage: " + std::string(name) + " KEY";
        return key(rest_after(1));
    }
    if (name == "hold") {
        c.type = Command::hold;
        if (w.size() < 3) return "usage: hold KEY N";
        // The count is the last word and the key is all that lies between it and the command. For
        // "hold Left arrow 30" the remainder is "Left arrow 30"; cutting it where the last word
        // begins and trimming leaves "Left arrow".
        std::string e = frames(w.back(), c.count);
        if (!e.empty()) return e;
        std::string_view k = rest_after(1);
        k = trim(k.substr(0, static_cast<size_t>(w.back().data() - k.data())));
        return key(k);
    }
    // A text in quotes, with \" and \\ escaped; "" when it is good.
    auto quoted = [&](std::string_view r, std::string usage) -> std::string {
        // The size test comes first so that a lone quote cannot serve as both the opening and the
        // closing one.
        if (r.size() < 2 || r.front() != '"' || r.back() != '"') return usage;
        r = r.substr(1, r.size() - 2);
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i] == '\\') {
                // The closing quote is already cut off, so a text ending in \" leaves a backslash
                // with nothing after it and is refused here.
                if (i + 1 >= r.size() || (r[i + 1] != '"' && r[i + 1] != '\\')) return "only \\\" and \\\\ may follow a backslash";
                // Steps over the backslash and stores the character behind it, so a\"b is kept as
                // a"b.
                c.arg.push_back(r[++i]);
            } else if (r[i] == '"') {
                return "a quote inside the text must be written \\\"";
            } else {
                c.arg.push_back(r[i]);
            }
        }
        return "";
    };
    if (name == "text") {
        c.type = Command::text;
        // With no argument there is no w[1] to measure from, so an empty view goes in and quoted
        // answers with the usage.
        return quoted(w.size() > 1 ? rest_after(1) : std::string_view{}, "usage: text \"...\"");
    }
    if (name == "dialogue") {
        c.type = Command::dialogue;
        const std::string usage = "usage: dialogue file NAME | dialogue text \"...\"";
        if (w.size() < 3 || (w[1] != "file" && w[1] != "text")) return usage;
        // The flag also settles how the rest is read: a file name is taken as it stands, spaces
        // included, while a literal text must be quoted and is unescaped.
        c.flag = w[1] == "file";
        if (c.flag) {
            c.arg = std::string(rest_after(2));
            return "";
        }
        return quoted(rest_after(2), usage);
    }
    if (name == "seed") {
        c.type = Command::seed;
        if (!args(1) || !whole(w[1], c.count) || c.count < 0) return "usage: seed N (a whole number, 0 or more)";
        return "";
    }
    if (name == "data_dir" || name == "shot" || name == "dump") {
        c.type = name == "data_dir" ? Command::data_dir : name == "shot" ? Command::shot : Command::dump;
        if (w.size() < 2) return "usage: " + std::string(name) + (name == "data_dir" ? " PATH" : " FILE");
        c.arg = std::string(rest_after(1));
        return "";
    }
    if (name == "focus") {
        c.type = Command::focus;
        if (!args(1) || (w[1] != "lost" && w[1] != "gained")) return "usage: focus lost|gained";
        c.flag = w[1] == "gained";
        return "";
    }
    if (name == "test_world") {
        c.type = Command::test_world;
        if (!args(1)) return "usage: test_world NAME";
        c.arg = std::string(w[1]);
        return "";
    }
    if (name == "button") {
        c.type = Command::button;
        // Two words or four: a code alone or a code with both coordinates. "button 7 100" has
        // three and gets the usage.
        if ((w.size() != 2 && w.size() != 4) || !whole(w[1], c.count))
            return "usage: button CODE [X Y] (a whole number, and where to put the button)";
        c.flag = w.size() == 4;
        return c.flag ? point(w[2], w[3]) : "";
    }
    if (name == "generate_world") {
        c.type = Command::generate_world;
        if (w.size() < 3 || !whole(w[1], c.count) || c.count < 0 || c.count > 2)
            return "usage: generate_world SIZE NAME (SIZE 0, 1 or 2)";
        c.arg = std::string(rest_after(2));
        return "";
    }
    if (name == "dead_character") {
        c.type = Command::dead_character;
        // The three slots must exist before the loop below parses straight into them.
        c.numbers.assign(3, 0);
        const char* usage = "usage: dead_character SLOT NIGHTS KILLS FIRES NAME (SLOT 0, 1 or 2; counts 0 or more)";
        if (w.size() < 6 || !whole(w[1], c.count) || c.count < 0 || c.count > 2) return usage;
        for (std::size_t i = 0; i < 3; ++i)
            if (!whole(w[2 + i], c.numbers[i]) || c.numbers[i] < 0) return usage;
        // The name starts at the sixth word and may hold spaces: "dead_character 1 4 10 2 Old Tom"
        // gives slot 1, numbers 4, 10, 2 and the name "Old Tom".
        c.arg = std::string(rest_after(5));
        return "";
    }
    if (name == "look") {
        c.type = Command::look;
        if (!args(3)) return "usage: look X Y WIDTH";
        if (std::string e = point(w[1], w[2]); !e.empty()) return e;
        if (!real(w[3], c.width) || c.width < 1) return "usage: look X Y WIDTH (a width of 1 or more)";
        return "";
    }
    if (name == "clock") {
        c.type = Command::clock;
        long minute = 0;
        if (!args(2) || !whole(w[1], c.count) || !whole(w[2], minute) || c.count < 0 || c.count > 23 || minute < 0 ||
            minute > 59)
            return "usage: clock HOUR MINUTE (0 to 23, 0 to 59)";
        // The hour is in count, so the minute travels as the single entry of numbers: "clock 6 30"
        // gives count 6 and numbers {30}.
        c.numbers = {minute};
        return "";
    }
    if (name == "weather") {
        c.type = Command::weather;
        if (!args(1) || (w[1] != "rain" && w[1] != "snow")) return "usage: weather rain|snow";
        c.flag = w[1] == "snow";
        return "";
    }
    if (name == "tutorial") {
        c.type = Command::tutorial;
        return args(0) ? "" : "usage: tutorial";
    }
    if (name == "quit") {
        c.type = Command::quit;
        return args(0) ? "" : "usage: quit";
    }
    return "unknown command \"" + std::string(name) + "\"";
}

}  // namespace

// Stops at the first bad line, so a caller can tell a good script by error_line being 0. An empty
// text is good and gives no commands.
Script parse_script(std::string_view text) {
    Script script;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        // Counted before blanks and comments are skipped, so the numbers match those an editor
        // shows.
        ++number;
        start = end + 1;
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        Command c;
        c.line = number;
        std::string error = parse_line(line, c);
        if (!error.empty()) {
            script.error_line = number;
            script.error = error;
            // The good commands before the bad line are dropped as well, so a script with an error
            // yields nothing to run.
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace playtest
