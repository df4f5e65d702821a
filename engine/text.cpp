/*
 * Breaks text into lines, measures them and draws them as textures rendered by SDL_ttf. Line
 * breaks, alignment and offsets are worked out at the font's base pixel size, while the textures
 * are rendered at a size that follows the layer scale; each draw call then stretches the texture
 * back onto the measured box. Font, alignment, open font handles and rendered lines share one
 * state object, so a draw or a measurement depends on the setters called before it. The
 * end-of-frame step trims the cache. The textures belong to the renderer, so the cache has to be
 * dropped before that renderer is destroyed.
 */
#include "engine/text.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/media_internal.hpp"

namespace engine {

namespace {

constexpr const char* font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The default font leaves the switch by break and shares the final return with any value outside
// the enum.
int base_px(Font f) {
    switch (f) {
        case Font::tiny: return font_tiny_px;
        case Font::small: return font_small_px;
        case Font::medium: return font_medium_px;
        case Font::large: return font_large_px;
        case Font::default_font: break;
    }
    return font_default_px;
}

struct TextState {
    Font font = Font::default_font;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    bool ttf_ready = false;
    // Set by a failed library start or a failed font open, at any size. From then on open_font
    // returns null at once, even for sizes already open, so the log gets one message instead of
    // one per drawn line. shutdown_text clears it.
    bool ttf_failed = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (font, pixel size)

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        // Frame number of the last draw; text_end_of_frame judges age by it.
        long last_used = 0;
    };
    // Keyed by font digit, pixel size, a \x01 byte and the line's text; see rendered.
    std::unordered_map<std::string, Line> cache;
};

TextState& state() {
    static TextState s;
    return s;
}

// Opens a font on first request for a (font, pixel size) pair and hands out the same handle
// afterwards. The state owns the handle, so callers must not close it. Null means text cannot be
// drawn, and callers fall back to zero widths and nominal heights.
TTF_Font* open_font(Font f, int px) {
    TextState& s = state();
    if (s.ttf_failed) return nullptr;
    if (!s.ttf_ready) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            media::log("cannot start the font renderer: %s", TTF_GetError());
            s.ttf_failed = true;
            return nullptr;
        }
        s.ttf_ready = true;
    }
    auto key = std::make_pair(static_cast<int>(f), px);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(font_file, px);
    if (!font) {
        media::log("cannot open %s: %s", font_file, TTF_GetError());
        s.ttf_failed = true;
        return nullptr;
    }
    s.fonts[key] = font;
    return font;
}

// Gives 0 for a missing font, an empty line or a failed measurement. wrap then sees nothing as too
// wide, and layout skips the line.
double measure(TTF_Font* font, const std::string& line) {
    if (!font || line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Without a font the base size stands in, so text heights stay above zero.
double line_height(Font f) {
    TTF_Font* font = open_font(f, base_px(f));
    return font ? TTF_FontHeight(font) : base_px(f);
}

// Measures at the base size, so the breaks do not move when the layer scale changes. The result
// holds at least one line: "" gives one empty line, and "a#" gives "a" and an empty line.
std::vector<std::string> wrap(std::string_view text, double wrap_width, Font f) {
    std::vector<std::string> lines;
    TTF_Font* font = open_font(f, base_px(f));
    std::string paragraph;
    auto flush_paragraph = [&] {
        // Without a wrap width the paragraph is kept whole, and no measuring is needed.
        if (wrap_width <= 0) {
            lines.push_back(paragraph);
            return;
        }
        std::string line;
        size_t start = 0;
        bool first_word = true;
        // The test is <= so that an empty paragraph still passes once and yields its empty line.
        // After the last word start is size + 1, which ends the loop.
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            std::string word = paragraph.substr(start, end - start);
            std::string candidate = first_word ? word : line + " " + word;
            if (!first_word && measure(font, candidate) > wrap_width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            first_word = false;
            start = end + 1;
        }
        lines.push_back(line);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Only the pair "\#" is an escape. A backslash before anything else, or at the very end,
        // is kept as an ordinary character.
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
            paragraph.push_back('#');
            ++i;
        } else if (c == '#' || c == '\n') {
            flush_paragraph();
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    // The last paragraph has no break character after it, so it is flushed here.
    flush_paragraph();
    return lines;
}

// Finds a line in the cache or renders and stores it. The pointer leads into the cache: adding
// other lines leaves it valid, since unordered_map does not move its elements, but erasing the
// entry ends it. Failures return null and are not stored, so the next draw tries again.
const TextState::Line* rendered(Font f, int px, const std::string& line) {
    TextState& s = state();
    SDL_Renderer* r = media::renderer();
    if (!r || line.empty()) return nullptr;
    std::string key;
    key.reserve(line.size() + 8);
    key += static_cast<char>('0' + static_cast<int>(f));
    key += std::to_string(px);
    // Separates the size from the text. Without it, size 13 with "5 gold" and size 135 with "
    // gold" would share the key "0135 gold".
    key += '\x01';
    key += line;
    auto it = s.cache.find(key);
    if (it != s.cache.end()) {
        it->second.last_used = media::context().frame;
        return &it->second;
    }
    TTF_Font* font = open_font(f, px);
    if (!font) return nullptr;
    // Rendered in white because colour is multiplied in when drawing; one texture then serves
    // every colour, and the colour needs no place in the key.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    TextState::Line entry;
    entry.texture = SDL_CreateTextureFromSurface(r, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.last_used = media::context().frame;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return &(s.cache[key] = entry);
}

// Lays out the lines of a text about its anchor and hands each to `draw` with its offset from the
// anchor in unscaled layer pixels.
template <class DrawLine>
void layout(std::string_view text, double separation, double wrap_width, DrawLine&& draw) {
    TextState& s = state();
    std::vector<std::string> lines = wrap(text, wrap_width, s.font);
    double lh = line_height(s.font);
    // Any negative separation selects the font's own line height.
    double step = separation >= 0 ? separation : lh;
    double total = step * static_cast<double>(lines.size());
    // Three lines with a step of 20 make a total of 60, so the first line's top lies at 0, -30 or
    // -60 for top, middle and bottom.
    double top = s.valign == VAlign::top ? 0 : s.valign == VAlign::middle ? -total / 2 : -total;
    TTF_Font* font = open_font(s.font, base_px(s.font));
    for (size_t i = 0; i < lines.size(); ++i) {
        double w = measure(font, lines[i]);
        // Empty lines draw nothing but still count in i, so the lines below keep their distance.
        if (w <= 0) continue;
        double left = s.halign == HAlign::left ? 0 : s.halign == HAlign::center ? -w / 2 : -w;
        draw(lines[i], left, top + step * static_cast<double>(i), w, lh);
    }
}

// The pixel size to render at for the current layer scale, so scaled-up interfaces stay sharp.
int render_px(double yscale) {
    const media::Transform& t = media::context().current;
    // A negative scale mirrors the text, but a font size has to be positive, so only the magnitude
    // counts.
    double scale = std::abs(t.sy * yscale);
    int px = static_cast<int>(std::lround(base_px(state().font) * scale));
    // A base size of 13 at scale 1.5 rounds from 19.5 to 20. Rounding and clamping affect
    // sharpness only: the draw code derives its stretch from the texture's real size, so the text
    // still covers its measured box.
    return std::clamp(px, 4, 256);
}

}  // namespace

namespace media {

void drop_text_cache() {
    for (auto& [key, line] : state().cache)
        if (line.texture) SDL_DestroyTexture(line.texture);
    state().cache.clear();
}

// Does nothing up to keep_lines, however old the entries are. Above it, one pass removes every
// line past its age, not just enough to get back to the limit.
void text_end_of_frame() {
    constexpr size_t keep_lines = 400;      // more than a busy HUD shows in one frame
    constexpr long unused_frames = 90;       // lines not drawn for three seconds go first
    constexpr size_t hard_limit_lines = 4000;
    auto& cache = state().cache;
    if (cache.size() <= keep_lines) return;
    // Has to be the same number the frame's draws stored; if the counter had already moved on,
    // lines just drawn would lose the protection below.
    long now = context().frame;
    for (auto it = cache.begin(); it != cache.end();) {
        // The size is read again for each entry, so with 4100 lines the pass drops entries in hash
        // order until 4000 remain, and from there on only old ones. Lines drawn in this frame stay
        // even above the hard limit.
        bool stale = now - it->second.last_used > unused_frames || cache.size() > hard_limit_lines;
        if (stale && it->second.last_used != now) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void shutdown_text() {
    drop_text_cache();
    // Fonts have to be closed before TTF_Quit.
    for (auto& [key, font] : state().fonts) TTF_CloseFont(font);
    state().fonts.clear();
    if (state().ttf_ready) TTF_Quit();
    // With both flags cleared, the next open_font starts the library afresh.
    state().ttf_ready = false;
    state().ttf_failed = false;
}

}  // namespace media

// These numbers do not follow the enum's order (1 is large here, while the enum's 1 is small), so
// a cast cannot replace the switch.
Font font_from_number(int number) {
    switch (number) {
        case 1: return Font::large;
        case 2: return Font::medium;
        case 3: return Font::small;
        case 4: return Font::tiny;
        default: return Font::default_font;
    }
}

void set_font(Font f) { state().font = f; }
Font get_font() { return state().font; }
void set_halign(HAlign h) { state().halign = h; }
HAlign get_halign() { return state().halign; }
void set_valign(VAlign v) { state().valign = v; }
VAlign get_valign() { return state().valign; }

double font_line_height(Font f) { return line_height(f); }

std::vector<std::string> text_lines(std::string_view text, double wrap_width, Font f) {
    return wrap(text, wrap_width, f);
}

double text_width(std::string_view text) { return text_width_ext(text, -1, -1); }
double text_height(std::string_view text) { return text_height_ext(text, -1, -1); }

double text_width_ext(std::string_view text, double separation, double wrap_width) {
    TTF_Font* font = open_font(state().font, base_px(state().font));
    double widest = 0;
    for (const std::string& line : wrap(text, wrap_width, state().font)) widest = std::max(widest, measure(font, line));
    return widest;
}

// Counts empty lines too, so "" is one step high and three lines at a separation of 20 give 60.
double text_height_ext(std::string_view text, double separation, double wrap_width) {
    double step = separation >= 0 ? separation : line_height(state().font);
    return step * static_cast<double>(wrap(text, wrap_width, state().font).size());
}

void draw_text(double x, double y, std::string_view text) { draw_text_ext_transformed(x, y, text, -1, -1, 1, 1, 0); }

void draw_text_ext(double x, double y, std::string_view text, double separation, double wrap_width) {
    draw_text_ext_transformed(x, y, text, separation, wrap_width, 1, 1, 0);
}

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale, double angle) {
    draw_text_ext_transformed(x, y, text, -1, -1, xscale, yscale, angle);
}

void draw_text_ext_transformed(double x, double y, std::string_view text, double separation, double wrap_width,
                               double xscale, double yscale, double angle) {
    // A zero scale would show nothing, and it is caught before any line is rendered.
    if (!media::renderer() || xscale == 0 || yscale == 0) return;
    const Font f = state().font;
    const int px = render_px(yscale);
    const Color color = media::context().color;
    const double alpha = media::context().alpha;
    layout(text, separation, wrap_width, [&](const std::string& line, double left, double top, double w, double lh) {
        const TextState::Line* r = rendered(f, px, line);
        if (!r) return;
        // The anchor, expressed in the rendered line's own pixels, is the pivot of scale and turn.
        double per_px_x = w / r->width, per_px_y = lh / r->height;
        SDL_Rect src{0, 0, r->width, r->height};
        media::draw_texture(r->texture, src, x, y, -left / per_px_x, -top / per_px_y, xscale * per_px_x,
                            yscale * per_px_y, angle, color, alpha);
    });
}

void draw_text_gradient(double x, double y, std::string_view text, Color top, Color bottom, double alpha) {
    draw_text_gradient_ext(x, y, text, -1, -1, top, bottom, alpha);
}

void draw_text_gradient_ext(double x, double y, std::string_view text, double separation, double wrap_width,
                            Color top_color, Color bottom_color, double alpha) {
    SDL_Renderer* renderer = media::renderer();
    if (!renderer) return;
    const Font f = state().font;
    const int px = render_px(1);
    layout(text, separation, wrap_width, [&](const std::string& line, double left, double top, double w, double lh) {
        const TextState::Line* r = rendered(f, px, line);
        if (!r) return;
        const media::Transform& t = media::context().current;
        // The corners go through the layer transform here because the geometry call below takes
        // target coordinates.
        float l = t.x(x + left), rt = t.x(x + left + w), tp = t.y(y + top), b = t.y(y + top + lh);
        SDL_Color ct = media::sdl_color(top_color, alpha), cb = media::sdl_color(bottom_color, alpha);
        // Corners run from top left to top right, bottom right and bottom left, with texture
        // coordinates from 0 to 1. The upper two carry the top colour and the lower two the bottom
        // colour, and the renderer blends between them.
        SDL_Vertex v[4] = {{{l, tp}, ct, {0, 0}}, {{rt, tp}, ct, {1, 0}}, {{rt, b}, cb, {1, 1}}, {{l, b}, cb, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        // The cached texture is shared with the other draw functions, so its modulation and blend
        // mode are set here and not taken as they were left.
        SDL_SetTextureColorMod(r->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(r->texture, 255);
        SDL_SetTextureBlendMode(r->texture, media::sdl_blend(media::context().blend));
        media::note_drawn(l, tp, rt, b);
        SDL_RenderGeometry(renderer, r->texture, v, 4, indices, 6);
    });
}

int text_cache_size() { return static_cast<int>(state().cache.size()); }

}  // namespace engine
