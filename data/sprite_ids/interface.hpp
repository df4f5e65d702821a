#pragma once

// Interface sprites 1500-1699 (the rest of the block, 1700-2999, is for later windows).
namespace spr {

// Button images: three equal state frames side by side (normal, hover, pressed) in one picture;
// the colour swatch has one sub-image per hair colour. The menu buttons carry their labels.
constexpr int button_play = 1500;
constexpr int button_options = 1501;
constexpr int button_credits = 1502;
constexpr int button_exit = 1503;
constexpr int button_slot_play = 1504;
constexpr int button_widen_view = 1505;
constexpr int button_volume_up = 1506;
constexpr int button_volume_down = 1507;
constexpr int button_settings_close = 1508;
constexpr int button_back = 1509;
constexpr int button_create = 1510;
constexpr int button_arrow_next = 1511;
constexpr int button_arrow_prev = 1512;
constexpr int button_color_swatch = 1513;
constexpr int button_text = 1514;
constexpr int button_option_stretch = 1515;
constexpr int button_menu_stretch = 1516;
constexpr int button_answer = 1517;
constexpr int button_delete = 1518;
constexpr int button_spare_26 = 1519;
constexpr int button_leaderboards = 1520;
constexpr int button_close = 1521;
constexpr int button_narrow_view = 1522;
constexpr int button_spare_37 = 1523;

// The main menu and its scenery.
constexpr int menu_bg = 1540;
constexpr int splash_logo = 1541;
constexpr int cloud = 1542;
constexpr int sun = 1543;
constexpr int sun_beam = 1544;
// A soft puff of the sun's glow in four turns, so the glow varies without drawing rotated.
constexpr int sun_puff = 1545;

}  // namespace spr
