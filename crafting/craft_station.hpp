#pragma once

#include <string>

// The stations a recipe may need beside the character. A recipe names its station by number
// (data::craft_station_*), and that number is the kind of placed object that must stand near: a
// placed object's kind is 500 plus its station number (the anvil, station 54, is kind 554). The
// check looks for the station by its kind alone, so whatever places anvils, furnaces and campfires
// in the world makes them count, without this code knowing how they came there. The reach is the
// fires' station_reach_px (crafting/fires.hpp).

// The placed-object kind a station number names, or kinds::none when it names no kind of object
// (the recipe then needs no station).
int craft_station_kind(int station);

struct CraftStationCheck {
    bool passed = true;
    std::string refusal;  // the banner of a refusal, "" when passed
};

// The station test of a craft started by the character at (x, y): nothing to test for a number
// that names no kind; else the nearest instance of the kind decides, and it fails when there is
// none, when it stands farther than 75 px, or when it is a campfire that is not burning. A furnace
// within reach is told to set its fire going (its timer 0 in one frame), pass or fail.
CraftStationCheck scr_craft_station_check(int station, double x, double y);
