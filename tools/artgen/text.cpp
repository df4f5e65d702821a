/*
 * Measures and paints single lines of text with SDL_ttf. Both calls take the lock, then ask
 * font_for for a font, which is opened on first use and kept per size and weight. Drawing renders
 * the glyphs in white and uses them only as a coverage mask; the colour comes from the style.
 * close_fonts empties that cache and shuts the library down, after which the next call starts it
 * again.
 */
#include "tools/artgen/text.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace artgen {

namespace {

constexpr const char* font_regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* font_bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Sprites paint on several threads and the font library is not thread-safe, so every call into it
// holds this lock. Glyphs come out the same whoever draws first.
std::mutex& font_lock() {
    static std::mutex m;
    return m;
}

std::map<std::pair<int, bool>, TTF_Font*>& open_fonts() {
    static std::map<std::pair<int, bool>, TTF_Font*> fonts;
    return fonts;
}

// The caller must hold font_lock. The font stays owned by the cache and is valid until
// close_fonts.
TTF_Font* font_for(const TextStyle& style) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto& fonts = open_fonts();
    const auto key = std::make_pair(style.size, style.bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(style.bold ? font_bold : font_regular, style.size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_MONO);
    // A failed open is stored as null too, so it is not retried until close_fonts clears the map.
    fonts[key] = font;
    return font;
}

}  // namespace

void text_size(std::string_view text, const TextStyle& style, int* w, int* h) {
    *w = *h = 0;
    const std::lock_guard<std::mutex> hold(font_lock());
    TTF_Font* font = font_for(style);
    if (!font || text.empty()) return;
    // The copy supplies the terminating zero that a string_view need not have.
    TTF_SizeUTF8(font, std::string(text).c_str(), w, h);
}

int draw_text(Canvas& canvas, int x, int y, std::string_view text, const TextStyle& style, Align align) {
    const std::lock_guard<std::mutex> hold(font_lock());
    TTF_Font* font = font_for(style);
    if (!font || text.empty()) return 0;
    const std::string s(text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* glyphs = style.smooth ? TTF_RenderUTF8_Blended(font, s.c_str(), white)
                                       : TTF_RenderUTF8_Solid(font, s.c_str(), white);
    if (!glyphs) return 0;
    // This format puts the bytes in the order R, G, B, A on any machine, so the loop can read red
    // at offset 0 and alpha at 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return 0;
    const int w = rgba->w;
    // A width of 31 centred on x = 100 starts at 85.
    if (align == Align::center) x -= w / 2;
    else if (align == Align::right) x -= w;
    SDL_LockSurface(rgba);
    for (int j = 0; j < rgba->h; ++j) {
        // Rows may be padded, so they are stepped by pitch in bytes, not by w * 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + j * rgba->pitch;
        for (int i = 0; i < w; ++i) {
            // Solid rendering leaves colour keyed pixels: alpha 255 with black ink means background.
            const std::uint8_t coverage = style.smooth ? row[i * 4 + 3] : (row[i * 4] > 127 ? 255 : 0);
            if (coverage)
                canvas.blend(x + i, y + j, style.color.with_alpha(
                                               static_cast<std::uint8_t>(style.color.a * coverage / 255)));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return w;
}

void close_fonts() {
    const std::lock_guard<std::mutex> hold(font_lock());
    // Fonts have to be closed before TTF_Quit, and the map cleared so that no closed pointer is
    // handed out again.
    for (auto& [key, font] : open_fonts())
        if (font) TTF_CloseFont(font);
    open_fonts().clear();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace artgen
