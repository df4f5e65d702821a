#include "interface/text_routines.hpp"

#include <vector>

#include "engine/math.hpp"
#include "engine/strings.hpp"
#include "interface/voice.hpp"

namespace {

// The text cut into characters, so that positions are character positions however the text is
// encoded.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t n = engine::utf8_char_bytes(text, at);
        out.push_back(text.substr(at, n));
        at += n;
    }
    return out;
}

}  // namespace

std::string string_convsize(std::string_view text, int line_length) {
    std::vector<std::string_view> chars = characters(text);
    const int length = static_cast<int>(chars.size());
    std::vector<bool> broken(chars.size(), false);
    int count = 0;
    int break_at = line_length;
    for (int i = 1; i < length; ++i) {
        ++count;
        if (chars[i - 1] == " ") break_at = i;
        if (count > line_length) {
            count = 0;
            // A length below 1 leaves the break before the text, where there is nothing to break.
            if (break_at >= 1 && break_at <= length) broken[break_at - 1] = true;
        }
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < length; ++i) {
        if (!broken[i]) {
            out += chars[i];
        } else if (chars[i] == " ") {
            out += '#';
        } else {
            // A first line without a space breaks before its last character rather than over it,
            // so no letter is lost.
            out += '#';
            out += chars[i];
        }
    }
    return out;
}

TypewriteStep typewrite_step(std::string_view text, double speed, double& position) {
    const double before = engine::round(position);
    position += speed / 30.0;
    const double now = engine::round(position);
    const int length = engine::string_length(text);
    TypewriteStep step;
    if (now > before && now < length) {
        const int at = static_cast<int>(now);
        step.blip = engine::string_char_at(text, at) != " ";
    }
    // A position past the end shows the whole text; string_copy never reads beyond it.
    const double shown = engine::clamp(now, 0, length);
    step.shown = engine::string_copy(text, 1, static_cast<int>(shown));
    return step;
}

std::string string_typewrite(std::string_view text, double speed, int voice, double& position) {
    TypewriteStep step = typewrite_step(text, speed, position);
    if (voice == 1 && step.blip) play_voice_blip();
    return std::move(step.shown);
}
