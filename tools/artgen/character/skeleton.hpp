#pragma once

#include <array>
#include <numbers>
#include <optional>

// The one skeleton every character layer is drawn on. The game cuts the body sheet and every
// equipment sheet by the same 64-pixel cell, so as long as each layer is painted from the pose of
// its cell, a helmet sits on the head and a sword in the hand whatever the frame.
//
// Coordinates are art pixels (1 art pixel = 2 sheet pixels) inside the 32 x 32 art cell, x to the
// right, y down, pixel centres at .5. The player's anchor (30, 60 in the sheet cell) is art (15, 30),
// where the feet stand.
namespace artgen::character {

inline constexpr double pi = std::numbers::pi;

inline constexpr int sheet_width = 832, sheet_height = 1344;
inline constexpr int sheet_columns = 13, sheet_rows = 21;
inline constexpr int cell_px = 64;
inline constexpr int art_cell = cell_px / 2;

// Row order inside every band but the lying one.
enum class Facing { up = 0, left = 1, down = 2, right = 3 };

enum class Action { spellcast, thrust, walk, slash, shoot, lie };

struct Band {
    Action action;
    int first_row;
    int rows;    // 4 facings, or 1 for lying
    int frames;  // the sheet holds frames + 1 columns of this action
};

// In sheet order, top to bottom.
inline constexpr std::array<Band, 6> bands{{
    {Action::spellcast, 0, 4, 6},
    {Action::thrust, 4, 4, 6},
    {Action::walk, 8, 4, 8},
    {Action::slash, 12, 4, 5},
    {Action::shoot, 16, 4, 12},
    {Action::lie, 20, 1, 5},
}};

const Band& band_of(Action action);

struct Joint {
    double x = 0, y = 0;
};

// Drawing depth of an arm relative to the rest of the figure.
enum class Depth { behind_torso, over_torso, over_head };

// shoulder-elbow-hand or hip-knee-ankle
struct Limb {
    Joint root, mid, end;
    Depth depth = Depth::over_torso;
};

// One frame of the figure, upright. Left-facing cells are painted from the right-facing pose and
// mirrored, lying cells from a front pose and turned (see CellFrame), so painters only ever see
// the facings up, down and right.
struct Pose {
    Action action = Action::walk;
    Facing facing = Facing::down;
    int frame = 0;  // column within the band
    Joint head;     // centre of the skull
    Joint neck, pelvis;
    // [0] the main (right) hand, [1] the off (left) hand. In profile the main arm is the near one.
    std::array<Limb, 2> arm;
    std::array<Limb, 2> leg;  // [0] the near or right leg
    // Direction in which a held item points out of each hand, degrees clockwise from +x.
    std::array<double, 2> hold{90, 90};
    double string_pull = 0;  // bow string drawn back, 0 to 1
    bool nocked = false;     // an arrow on the string
    double swing = 0;        // 0 to 1 through the blow of a slash, for motion smears
};

// Where the painted upright cell ends up in the sheet.
struct CellFrame {
    bool mirrored = false;  // left facing: painted as right, mirrored about the body's centre line
    int quarter_turns = 0;  // lying: turned a quarter counter-clockwise, head to the left
    int shift_x = 0, shift_y = 0;  // art pixels, after turning
};

struct CellPose {
    Pose pose;  // what painters draw
    CellFrame frame;
};

// The pose of a sheet cell, or nothing where the sheet has no frame.
std::optional<CellPose> pose_for_cell(int column, int row);

// The pose of an action's frame in one facing (left gives the right pose; see CellFrame).
CellPose pose_of(Action action, Facing facing, int frame);

// The art-pixel centre line the mirroring of left cells turns about.
inline constexpr double body_centre_x = 16.0;

// A point of the upright pose as it lands in the finished art cell (mirrored or turned).
Joint place(const CellFrame& frame, Joint p);

// The head's box in sheet pixels of the cell (x0, y0, x1, y1, exclusive ends), for checks that
// every layer puts the head in the same place.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PixelBox head_box_px(int column, int row);

// Radii of the skull in art pixels; the head painters and the checks share them.
inline constexpr double head_rx_front = 4.6, head_rx_side = 4.4, head_ry = 4.5;

}  // namespace artgen::character
