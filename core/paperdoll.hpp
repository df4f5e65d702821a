#pragma once

#include <string>

#include "data/kind_numbers.hpp"
#include "engine/instance.hpp"

// The character's render targets: the body sheet player_sprite, composed from the five look-part
// images, and per equipment slot a worn and an attack layer in player_paperdoll, drawn from the
// item's images (and, during character creation, the preview of each look part). Every step that
// loads an image runs in a short-lived task that spreads the work over frames, and every image is
// freed as soon as it is drawn: only the composed targets stay in memory.

// A sheet: 13 columns x 21 rows of 64-px cells.
constexpr int sheet_width_px = 832;
constexpr int sheet_height_px = 1344;
constexpr int sheet_cell_px = 64;

// The one cell of a look-part sheet that the creation preview shows: the walk row facing down,
// first frame. The preview layers hold only that cell of their image, at its place in the sheet.
constexpr int preview_cell_x = 0, preview_cell_y = 640, preview_cell_px = 64;

// The two layers of a slot in player_paperdoll.
constexpr int paperdoll_worn = 0;
constexpr int paperdoll_attack = 1;

// look_part
constexpr int part_body = 0;
constexpr int part_hair = 1;
constexpr int part_eyes = 2;
constexpr int part_ears = 3;
constexpr int part_nose = 4;
constexpr int look_part_count = 5;

// Paths of the look-part images in the asset directory. The body's is given whether or not its file
// exists (an unknown index gives "light"); the others give "" (no image) when the index names none
// or the file is missing. Hair style 9, ears 0 and nose 0 are "none".
std::string scr_player_body_sprite(int look_body);
std::string scr_player_hair_sprite(int look_hair_style, int look_hair_color);
std::string spr_player_eye_sprite(int look_eyes);
std::string spr_player_ear_sprite(int look_ears);
std::string spr_player_nose_sprite(int look_nose);
// The path of a look part from player_array's look fields.
std::string look_part_path(int part);

// (Re)composes the body sheet: ends a composition still running, makes the sheet when it does not
// exist and starts a new obj_body_reinit.
void scr_handle_player_sprite();
// Redraws the creation preview layer of a look part (row `part`, layer 0 of player_paperdoll): the
// preview cell of the part's image, loaded alone, since a whole sheet would stall the screen.
void scr_handle_body_part_reinit(int part);
// Rebuilds the layers of a slot 0..6, or of all for -1. A request ends the running equipment tasks
// when the first of them is an all-slots one.
void scr_handle_player_equipment(int slot);
// Clears both layers of the slot to transparent, where they exist.
void scr_handle_player_equipment_clean(int slot);
// Draws the slot's item images into its layers, sizing each to its image.
void scr_handle_equipment_surface(int slot);

// Composes the body sheet one look part every 3 frames: body, hair, eyes, ears, nose.
class obj_body_reinit : public engine::Instance {
    ENGINE_KIND(obj_body_reinit, engine::Instance, kinds::obj_body_reinit)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    int next_part = part_body;
};

// Draws one look part's creation preview; `part` is set by its maker in the creating step.
class obj_body_part_reinit : public engine::Instance {
    ENGINE_KIND(obj_body_part_reinit, engine::Instance, kinds::obj_body_part_reinit)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    int part = -1;
};

// Rebuilds the equipment layers of `slot` (-1 all, one slot every 2 frames); set by its maker in
// the creating step.
class obj_equipment_reinit : public engine::Instance {
    ENGINE_KIND(obj_equipment_reinit, engine::Instance, kinds::obj_equipment_reinit)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    int slot = -1;
    int next_slot = 0;
};

// Rebuilds every character target after the platform lost them: everything else stands still, the
// interface is hidden and "Reinitialising surfaces..." shows for 43 frames over the pause picture
// and the light map, when they exist. Made by the game loop,
// the end of the pause and the revive scene, each only when none exists.
class obj_reinit_surfaces : public engine::Instance {
    ENGINE_KIND(obj_reinit_surfaces, engine::Instance, kinds::obj_reinit_surfaces)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_draw_gui() override;
    void on_destroy() override;
};
