#pragma once

#include <array>

// Stable numbers of the game-object kinds that the map and creature records name. Records and save
// files store these numbers, so they never change. The classes declare them with
// ENGINE_KIND(name, parent, kinds::name).
//
// Ranges: core kinds 100-199, world kinds 200-299 (resources 200-219, details 220-239, passages 240-249, wall pieces
// 250-259), interface kinds 300-399, items kinds 400-499, placed-object kinds 500-599, creature kinds
// 600-699, front-end kinds 700-799. A placed-object kind is 500 plus the number the crafting stations
// use for it (the anvil is station 54, kind 554); the crafting windows take 580-589.
namespace kinds {

// "No kind": an empty enemy slot of a creature record.
constexpr int none = -1;

// The player; the core subsystem owns the kind, the creature records name it as their enemy.
constexpr int obj_player = 100;

// Resources.
constexpr int obj_resource_parent = 200;
constexpr int tree_object = 201;
constexpr int obj_resource_grow_framework = 202;
constexpr int obj_resource_mining_rock = 203;
constexpr int obj_resource_cacti = 204;
// A piece of a depleted resource flying off.
constexpr int obj_breakable_chunk = 205;

// Details.
constexpr int obj_detail_parent = 220;
constexpr int obj_detail_map_item = 221;
constexpr int obj_detail_cycle = 222;
constexpr int obj_detail_water_object = 223;
constexpr int obj_detail_static = 224;

// Passages between maps and the cliff steps: placed objects that the world subsystem owns.
constexpr int obj_dungeon_ladder = 240;
constexpr int obj_dungeon_entrance = 241;
constexpr int obj_cave_entrance = 242;
constexpr int obj_cave_exit = 243;
constexpr int obj_cliff_steps = 244;

// The auto-tiled wall pieces of caves and cliffs.
constexpr int wall_piece_parent = 250;
constexpr int obj_cave = 251;
constexpr int obj_cliff = 252;

// The lighting controller of the world.
constexpr int obj_lighting_control = 260;

// World generation and the changes of map between the overworld and its levels.
constexpr int obj_generate_world = 270;
constexpr int obj_return_overworld = 271;
constexpr int obj_cave_water_drops = 272;

// The weather: its controller, the rain and snow, the lightning with its flash, the cloud layer and
// the cave drips' streaks with their splats.
constexpr int obj_weather_controller = 290;
constexpr int obj_weather_rain = 291;
constexpr int obj_weather_snow = 292;
constexpr int obj_weather_clouds = 293;
constexpr int obj_lightning = 294;
constexpr int obj_flash = 295;
constexpr int obj_rain_drop = 296;
constexpr int obj_rain_splat = 297;

// Facilities of the world that nothing in the game places: the holder of a cell's tiles, and the
// map change by named warp nodes.
constexpr int obj_tile = 280;
constexpr int warp_node_0 = 281;
constexpr int warp_node_1 = 282;
constexpr int warp_node_2 = 283;
constexpr int warp_node_3 = 284;
constexpr int warp_node_4 = 285;
constexpr int obj_node_warp_delay = 286;
constexpr int obj_area_name = 287;
constexpr int obj_map_warp = 288;
constexpr int obj_transportation_pad = 289;

// Core: the frame-time object, the pointer, the sound controller, the interface rebuilder.
constexpr int obj_handle_delta = 101;
constexpr int obj_mouse = 102;
constexpr int obj_sound_controller = 103;
constexpr int obj_gui_reinitialise = 104;
// The task that stops a sound once its fade is over.
constexpr int obj_sound_remove = 105;

// Core: entering and leaving the world, the game loop, the world clock and the camera.
constexpr int obj_enter_world = 110;
constexpr int obj_game_loop = 111;
constexpr int obj_handle_world_time = 112;
constexpr int obj_camera = 113;
constexpr int obj_handle_exit = 114;
constexpr int obj_handle_free_memory = 115;

// Core: the vitals supervisor and its hunger, warmth and energy handlers, the status effects'
// heal, damage and passive objects, and the disease cloud.
constexpr int obj_handle_vitals = 120;
constexpr int obj_handle_hunger = 121;
constexpr int obj_handle_warmth = 122;
constexpr int obj_handle_energy = 123;
constexpr int obj_hot = 124;
constexpr int obj_dot = 125;
constexpr int obj_durability_placeholder = 126;
constexpr int obj_disease = 127;

// Core: the player's hit box, its controls and the tasks that draw its sheets.
constexpr int obj_player_main_hand = 140;
constexpr int obj_joystick = 141;
constexpr int obj_action_click = 142;
constexpr int obj_action_button = 143;
constexpr int obj_run_button = 144;
constexpr int obj_cancel_button = 145;
constexpr int obj_handle_click = 146;
constexpr int obj_handle_shortcuts = 147;
constexpr int obj_body_reinit = 148;
constexpr int obj_body_part_reinit = 149;
constexpr int obj_equipment_reinit = 150;
constexpr int obj_reinit_surfaces = 151;
constexpr int obj_window_drag = 152;

// Core: the player's scenes.
constexpr int obj_player_sleep = 160;
constexpr int obj_opening_scene = 161;
constexpr int obj_player_death = 162;
constexpr int obj_player_revive = 163;
constexpr int obj_player_speech = 164;
constexpr int obj_player_spin_attack = 165;

// Core: the developer overlay.
constexpr int obj_admin = 190;

// Core: saving and loading a slot.
constexpr int obj_save_game = 170;
constexpr int obj_load_game = 171;
constexpr int obj_save_message = 172;

// Interface 300-399: the clickable widgets, and the windows and dialogs that button codes address.
constexpr int obj_dynamic_button = 300;
constexpr int obj_text_button = 301;
constexpr int obj_game_menu = 302;
constexpr int obj_exit_save_notification = 303;
constexpr int obj_alert_box = 304;
constexpr int obj_gui_chest = 305;
constexpr int obj_activate_tutorial = 306;
constexpr int obj_textbox = 307;
// The HUD: the button bar with its tabs, the inventory window, the hotbar, the item panel, and the
// pause layer behind the game menu.
constexpr int obj_button_bar = 308;
constexpr int obj_inventory = 309;
constexpr int obj_hotbar = 310;
constexpr int obj_item_info = 311;
constexpr int obj_pause = 312;
// The tutorial's steps, each a picture beside what it explains.
constexpr int obj_tooltips = 313;
// The equipment window of the HUD.
constexpr int obj_equipment = 322;
// The status strip and the body status window.
constexpr int obj_modifiers = 320;
constexpr int obj_body_status = 321;
// The score screen after a death.
constexpr int obj_score_screen = 335;

// Items on the map.
constexpr int obj_ground_item = 400;
constexpr int obj_pickup_object = 401;
constexpr int obj_drop_item = 402;

// Placed objects.
constexpr int obj_object_parent = 500;
constexpr int obj_torch_generic = 546;
constexpr int obj_object_generic = 547;
constexpr int obj_defensive_structure = 548;
constexpr int obj_chest = 550;
constexpr int obj_barrel = 551;
constexpr int obj_bed = 552;
constexpr int obj_well = 553;
constexpr int obj_anvil = 554;
constexpr int cooking_pot_object = 555;
constexpr int obj_beacon = 556;
constexpr int obj_campfire = 557;
constexpr int obj_furnace = 558;
constexpr int obj_raft = 560;
// One gathering blow against a resource.
constexpr int obj_gather_resource = 590;
// One cooking on a campfire, and the cast of a fishing line.
constexpr int obj_handle_cook = 595;
constexpr int obj_action_fishing = 596;
// The interaction menu of a tapped or faced thing, and the flame of a torch held in the off hand.
constexpr int obj_interact_buttons = 570;
constexpr int obj_torch_fire = 571;
// The placing and dig modes, which choose a cell next to the character for an item.
constexpr int obj_place_item = 572;
constexpr int obj_remove_detail = 573;

// The crafting menu and its recipe window.
constexpr int obj_crafting = 580;
constexpr int obj_crafting_window = 581;

// Creatures.
constexpr int obj_enemy_structure = 600;
constexpr int ai_type_animal = 601;
constexpr int ai_combat_dummy = 602;
constexpr int ai_type_pet = 603;
// Traces of combat: the explosions (only number 4 is ever made), the bomb's scorch marks, the blood
// left where a creature dies, and the holder of an explosion's particles until the last has died.
constexpr int obj_explosion_0 = 610;
constexpr int obj_explosion_1 = 611;
constexpr int obj_explosion_2 = 612;
constexpr int obj_explosion_3 = 613;
constexpr int obj_explosion_4 = 614;
constexpr int obj_explosion_5 = 615;
constexpr int obj_explosion_6 = 616;
constexpr int obj_explosion_7 = 617;
constexpr int obj_scorch_marks = 618;
constexpr int obj_blood = 619;
constexpr int obj_particle_remains = 620;
// The waypoint of a scheme of the creatures that nothing in the game runs.
constexpr int obj_Alert_Node = 621;
// The player's running attack, its arrows and thrown bombs, and the night spawner.
constexpr int obj_handle_attack = 625;
constexpr int obj_arrow = 626;
constexpr int obj_grenade = 627;
constexpr int obj_spawn_phantoms = 628;

// Front end 700-799: the menu screens, their persistent object and the menu scenery.
constexpr int obj_menu_controller = 700;
constexpr int obj_menu_persistance = 701;
constexpr int obj_menu_switch_delay = 702;
constexpr int obj_splash_screen = 703;
constexpr int obj_credits = 704;
constexpr int obj_character_select = 705;
constexpr int obj_settings = 706;
constexpr int obj_character_creation = 707;
constexpr int obj_leaderboards = 708;
constexpr int obj_achievement_login = 709;
constexpr int obj_achievement_success = 710;
constexpr int obj_menu_background = 711;
constexpr int obj_cloud = 712;
constexpr int obj_sun_particle = 713;
constexpr int obj_menu_stars = 714;
// The local leaderboard service's own view over the front end.
constexpr int obj_leaderboard_view = 730;

// Interface: the feedback texts, the screen effects and the loading screen.
constexpr int obj_text_log = 340;
constexpr int obj_action_text = 341;
constexpr int obj_combat_text = 342;
constexpr int obj_speech_bubble = 343;
constexpr int obj_action_bubble = 344;
constexpr int obj_power_bar = 345;
constexpr int obj_image_burst = 346;
constexpr int obj_fade_in = 347;
constexpr int obj_loading_bar = 348;
// The harness's showcase of the feedback texts and the creature that speaks in it (tests only).
constexpr int obj_showcase_creature = 398;
constexpr int obj_feedback_showcase = 399;

// The parent of every kind above that has one (the classes repeat this in ENGINE_KIND; the table
// lets data code and tests reason about families without the classes).
struct KindParent {
    int kind;
    int parent;
};

inline constexpr std::array<KindParent, 32> kind_parents{{
    {tree_object, obj_resource_parent},
    {obj_resource_grow_framework, obj_resource_parent},
    {obj_resource_mining_rock, obj_resource_parent},
    {obj_resource_cacti, obj_resource_parent},
    {obj_detail_map_item, obj_detail_parent},
    {obj_detail_cycle, obj_detail_parent},
    {obj_detail_water_object, obj_detail_parent},
    {obj_detail_static, obj_detail_parent},
    {obj_dungeon_ladder, obj_object_parent},
    {obj_dungeon_entrance, obj_object_parent},
    {obj_cave_entrance, obj_object_parent},
    {obj_cave_exit, obj_object_parent},
    {obj_cliff_steps, obj_object_parent},
    {obj_cave, wall_piece_parent},
    {obj_cliff, wall_piece_parent},
    {obj_pickup_object, obj_object_parent},
    {obj_torch_generic, obj_object_parent},
    {obj_object_generic, obj_object_parent},
    {obj_defensive_structure, obj_object_parent},
    {obj_chest, obj_object_parent},
    {obj_barrel, obj_object_parent},
    {obj_bed, obj_object_parent},
    {obj_well, obj_object_parent},
    {obj_anvil, obj_object_parent},
    {cooking_pot_object, obj_object_parent},
    {obj_beacon, obj_object_parent},
    {obj_campfire, obj_object_parent},
    {obj_furnace, obj_object_parent},
    {obj_raft, obj_object_parent},
    {ai_type_animal, obj_enemy_structure},
    {ai_combat_dummy, obj_enemy_structure},
    {ai_type_pet, obj_enemy_structure},
}};

// The parent of a kind, or none for a root kind or an unknown number.
constexpr int parent_of(int kind) {
    for (const auto& entry : kind_parents)
        if (entry.kind == kind) return entry.parent;
    return none;
}

}  // namespace kinds
