#pragma once

// Sprite pictures. Sprites of the manifest (engine::sprites()) are loaded from the asset directory
// when first drawn; sprites can also be made at run time from pixels, loaded from image files, or
// copied out of a render target. Run-time sprites take ids from 100000 upward and live until
// sprite_delete.
//
//   engine::Pixels p(16, 16);
//   p.fill(255, 255, 255, 255);
//   int spr = engine::sprite_create_from_pixels("spr_dot", p, 1, 8, 8);
//   int face = engine::sprite_add(path, 1, true, 0, 0);   // -1 when the file cannot be read
//   ...
//   engine::sprite_delete(face);

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture, 4 bytes per pixel in the order red, green, blue, alpha, rows top to bottom.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void set(int x, int y, int r, int g, int b, int a = 255);
    void fill(int r, int g, int b, int a = 255);
    void fill_rect(int x, int y, int w, int h, int r, int g, int b, int a = 255);
    // Channels of one pixel (0 outside the picture).
    int red(int x, int y) const { return at(x, y, 0); }
    int green(int x, int y) const { return at(x, y, 1); }
    int blue(int x, int y) const { return at(x, y, 2); }
    int alpha(int x, int y) const { return at(x, y, 3); }

private:
    int at(int x, int y, int channel) const {
        return inside(x, y) ? rgba[(static_cast<size_t>(y) * width + x) * 4 + channel] : 0;
    }
};

// Makes a sprite from a strip of `frames` frames side by side (each pixels.width / frames wide).
// The bounding box covers the whole frame. Returns the new id, or -1 for an empty picture.
int sprite_create_from_pixels(const std::string& name, const Pixels& pixels, int frames, int xorigin, int yorigin);

// Loads an image file (PNG) as a sprite of `frames` frames side by side. With remove_background the
// colour of the bottom-left pixel becomes transparent wherever it occurs. Returns -1 when the file
// cannot be read.
int sprite_add(const std::string& path, int frames, bool remove_background, int xorigin, int yorigin);

// Loads only a rectangle of an image file as a one-frame sprite, with the same pixels sprite_add
// would give there (the background colour is still the whole image's bottom-left pixel), without
// the cost of a sprite of the whole image. The rectangle is cut to the image; -1 when the file
// cannot be read or the rectangle misses the image.
int sprite_add_part(const std::string& path, int x, int y, int width, int height, bool remove_background,
                    int xorigin, int yorigin);

// Copies a rectangle of a render target into a new one-frame sprite; -1 if the target is gone.
int sprite_create_from_target(int target, int x, int y, int width, int height, int xorigin, int yorigin);

// Frees a run-time sprite (manifest sprites stay). Deleting a deleted sprite does nothing.
void sprite_delete(int sprite);

// Drops every loaded sprite picture from video memory; each is loaded again when next drawn.
void textures_flush();

// Reads a whole sprite strip back (for tests and tools); empty when the sprite has no picture.
Pixels sprite_read_pixels(int sprite);
// Reads an image file (PNG); empty when it cannot be read. Needs no platform.
Pixels image_read_pixels(const std::string& path);

}  // namespace engine
