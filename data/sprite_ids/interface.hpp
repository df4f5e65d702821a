#pragma once

// Interface sprites 1500-1899 (the rest of the block, 1900-2999, is for later windows).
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

// ---- the game menu, the score screen and the crafting menu (1600-1699) ----
// The game menu's board, which gives the menu its size; origin top left.
constexpr int options_menu = 1600;
// The dead character on the score screen, drawn centred under the name; origin at its centre.
constexpr int score_player_dead = 1601;
// The crafting menu's tab icons, one frame per tab (materials, tools and weapons, clothing and
// armour, necklaces, consumables, structures); origin top left.
constexpr int crafting_menu_icons = 1602;
// The crafting menu's tab background, frame 0 plain, frame 1 the open tab; the frame of a row's
// slot; the scroll arrows, frame 0 normal, frame 1 under the pointer (drawn at 1.6 times); the
// directory panel (six entries in two columns from (7, 6) in steps of 50); the recipe window
// (ingredient boxes from (17, 36) in steps of 51 on the left, the result on the right, the Craft!
// button at (200, 143)). Origins top left.
constexpr int crafting_tab = 1603;
constexpr int crafting_slot = 1604;
constexpr int crafting_arrow_up = 1605;
constexpr int crafting_arrow_down = 1606;
constexpr int crafting_panel = 1607;
constexpr int crafting_window = 1608;

// ---- feedback texts, screen effects and the loading screen (1700-1799) ----
// A speech bubble's corners, one frame per corner (top left, top right, bottom left, bottom
// right), each drawn with its origin on that corner of the text block.
constexpr int spch_corner = 1700;
// The bubble's tail; its origin is the tip, which points down at the speaker.
constexpr int spch_left_flick = 1701;
// The item bubble: a rounded frame for an icon, with a tail; origin top left.
constexpr int action_bubble = 1702;
// Power bars: frame 0 the frame (clear inside), frame 1 the fill; origin top left.
constexpr int power_bar = 1703;
constexpr int power_bar_crafting = 1704;
// The loading screen's sky, tiled every 256 px.
constexpr int sky_purple = 1705;
// The dialogue box's board (the text stands 100 px in from its left edge) and its next arrow, two
// frames that blink; origins top left.
constexpr int textbox = 1710;
constexpr int textbox_arrow = 1711;

// ---- character select and creation (1800-1899) ----
// Origins are top left. Character select: the banner over the slots, a slot's frame, the card of
// an occupied slot (a band at its top for the name) and the picture of an empty one.
constexpr int character_select_panel = 1800;
constexpr int character_slot_bg = 1801;
constexpr int character_slot_card = 1802;
constexpr int character_create_slot = 1803;
// Character creation: the panel with its headings and the name box, the frame of the preview, the
// world sizes (one frame per size code) and the sign of a refused name.
constexpr int character_creation_panel = 1804;
constexpr int character_preview_frame = 1805;
constexpr int world_size = 1806;
constexpr int creation_error_sign = 1807;
// The board of the two questions (deleting a character, saving before leaving).
constexpr int alert_box = 1808;
constexpr int alert_box_panel = alert_box;

// ---- the settings window (1820-1839) ----
// The window (origin top left); its four tabs, one frame per tab (general, display, sound, keys),
// each with the inactive look in its left half and the active look in its right half; the groove
// of a volume bar and the bars themselves, one frame per channel (music, effects, misc).
constexpr int settings_window = 1820;
constexpr int settings_tab = 1821;
constexpr int volume_metre = 1822;
constexpr int volume_bar = 1823;

// ---- the HUD's windows (1900-1999) ----
// The button bar in the top-right corner: its picture holds the frames of the three vital bars,
// the place of the body figure and the five closed tabs (a column of 44 x 43 px cells from
// (172, 108), the last one 4 px lower). Origin top left, like every window below.
constexpr int button_bar = 1900;
// The look of an open tab over its cell, and the icons of the five tabs (frame = tab code), drawn
// 5 px in from the cell's corner.
constexpr int bar_open_tab = 1901;
constexpr int bar_tab_icons = 1902;
// The fill of the three vital bars, frame 0 hunger, 1 energy, 2 warmth; cut from the left to the
// vital's share of its width.
constexpr int vital_bars = 1903;
// The body figure in three states of health, frame = body part (limb order: head, left arm, right
// arm, torso, left leg, right leg); every frame is the whole figure's size with only its part
// painted, so the six frames drawn at one place make the figure. Origin at the top centre.
constexpr int body_figure_green = 1904;
constexpr int body_figure_yellow = 1905;
constexpr int body_figure_red = 1906;
// The inventory: 5 x 4 cells of 34 px, from (7, 7) in steps of 44.
constexpr int inventory_window = 1907;
// The hotbar: six 48 px slots 2 px apart.
constexpr int hotbar = 1908;
// The item panel at the bottom centre.
constexpr int item_info_panel = 1909;
// The chest window: 3 x 4 cells of 34 px from (18, 41), columns 45 px and rows 44 px apart.
constexpr int chest_window = 1910;
// The interaction menu's board: the title on its left, three 34 px icon places from (151, 8),
// 54 px apart.
constexpr int interact_menu = 1911;
// The interaction icons, one 34 px frame per icon number of the option table.
constexpr int interact_icons = 1912;
// The equipment window: a figure with the seven slot cells of 34 px (items/equipment.hpp places
// them), and room right of it for the column of the character's figures.
constexpr int equipment_window = 1920;

// ---- the status strip and the body status window (2000-2049) ----
// The status types' own icons, 32 px like item icons (a row may show an item's icon instead), origin
// top left. Heal over time and the idle cold share one; damage over time and poison share one.
constexpr int status_heal = 2000;
constexpr int status_damage = 2001;
constexpr int status_fire = 2002;
constexpr int status_breaking = 2003;
constexpr int status_cold = 2004;
constexpr int status_hungry = 2005;
constexpr int status_legs = 2006;
constexpr int status_arms = 2007;
constexpr int status_feet = 2008;
constexpr int status_rested = 2009;
constexpr int status_rain = 2010;
// A slot of the strip (its icon sits 8 px in) and the panel that explains a tapped one (icon at
// (11, 16), title at (50, 7), text from (50, 30) wrapped at 130 px).
constexpr int status_slot = 2011;
constexpr int status_panel = 2012;
// The body status window, and its figure in three states of health: frame = body part in limb
// order, each frame the whole figure's size with only its part painted; drawn at twice the size
// with the origin at the figure's centre.
constexpr int body_status_window = 2013;
constexpr int body_status_green = 2014;
constexpr int body_status_yellow = 2015;
constexpr int body_status_red = 2016;

}  // namespace spr
