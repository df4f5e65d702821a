#pragma once

#include <string>
#include <string_view>
#include <vector>

// `map_item_tag`: the text of the loose items of a bundle (a kind_items cell record, field 3). One
// group per item, "[x]" x "[/x][y]" y "[/y][i]" id "[/i][n]" count "[/n][d]" durability "[/d]",
// groups end to end; numbers as number_to_text writes them (whole numbers plain, others with two
// decimals). Writers put only numbers between the tags, so no text can open a group of its own.

struct ItemTagGroup {
    double x = 0, y = 0;  // scene px
    double item = 0;
    double count = 0;
    double durability = 0;
};

// The five fields of one group (the text up to and including its "[/d]"); false when a tag is
// missing or a field is not a number. Whether the group names a sound item is not asked here.
bool read_item_tag_group(std::string_view group, ItemTagGroup& out);

// One group; x and y are rounded to whole pixels.
std::string map_item_tag(double x, double y, double item, double count, double durability);
std::string map_item_tag(const ItemTagGroup& group);

// The groups of a bundle's text in order. Each group is the text up to and including the next
// "[/d]" and must hold its own five fields; a group that does not, or whose numbers are not
// numbers, names no item (ids 1 to 133), has no count or lies outside [0, width_px] x [0, height_px]
// (when given: above 0), is skipped and counted in `skipped`. Text after the last "[/d]" is no group.
std::vector<ItemTagGroup> parse_item_tags(std::string_view tags, double width_px = 0, double height_px = 0,
                                          int* skipped = nullptr);

// The text again with only the sound groups.
std::string clean_item_tags(std::string_view tags, double width_px = 0, double height_px = 0, int* skipped = nullptr);
