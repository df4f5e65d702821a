/*
 * Writes and reads the tagged text that holds a bundle's loose items. Reading goes through
 * each_group, which cuts the text after each closing durability tag, has read_item_tag_group fill
 * in the five numbers and hands sound groups to a callback. The parser collects those groups in a
 * vector, while the cleaner writes them out again through map_item_tag.
 */
#include "world/item_tag.hpp"

#include <cmath>

#include "data/items.hpp"
#include "engine/math.hpp"
#include "engine/strings.hpp"

namespace {

constexpr std::string_view group_end = "[/d]";

// The number between open and close inside the group; false when either tag is missing or the
// text between them is not a number.
bool field_of(std::string_view group, std::string_view open, std::string_view close, double& out) {
    const auto start = group.find(open);
    if (start == std::string_view::npos) return false;
    const auto from = start + open.size();
    // The search for the closing tag starts behind the opening one, so a stray closing tag earlier
    // in the group cannot match.
    const auto stop = group.find(close, from);
    if (stop == std::string_view::npos) return false;
    return engine::real_from_text(group.substr(from, stop - from), out) && std::isfinite(out);
}

// A width or height of 0 turns that bound off; otherwise both edges count as inside, so x = 0 and
// x = width_px pass.
bool group_sound(const ItemTagGroup& g, double width_px, double height_px) {
    if (!engine::whole_in(g.item, 1, data::item_count)) return false;
    if (g.count < 1) return false;
    if (width_px > 0 && (g.x < 0 || g.x > width_px)) return false;
    if (height_px > 0 && (g.y < 0 || g.y > height_px)) return false;
    return true;
}

template <class Fn>
void each_group(std::string_view tags, double width_px, double height_px, int* skipped, Fn&& fn) {
    int bad = 0;
    for (;;) {
        const auto end = tags.find(group_end);
        if (end == std::string_view::npos) break;
        const std::string_view group = tags.substr(0, end + group_end.size());
        // Cutting the group off before it is judged moves the scan on even past a bad group, and
        // keeps that group from borrowing fields from the next.
        tags.remove_prefix(group.size());
        ItemTagGroup g;
        if (read_item_tag_group(group, g) && group_sound(g, width_px, height_px)) fn(g);
        else ++bad;
    }
    if (skipped) *skipped = bad;
}

}  // namespace

bool read_item_tag_group(std::string_view group, ItemTagGroup& out) {
    return field_of(group, "[x]", "[/x]", out.x) && field_of(group, "[y]", "[/y]", out.y) &&
           field_of(group, "[i]", "[/i]", out.item) && field_of(group, "[n]", "[/n]", out.count) &&
           field_of(group, "[d]", "[/d]", out.durability);
}

std::string map_item_tag(double x, double y, double item, double count, double durability) {
    auto text = [](double v) { return engine::number_to_text(v); };
    return "[x]" + text(engine::round(x)) + "[/x][y]" + text(engine::round(y)) + "[/y][i]" + text(item) + "[/i][n]" +
           text(count) + "[/n][d]" + text(durability) + "[/d]";
}

std::string map_item_tag(const ItemTagGroup& g) {
    return map_item_tag(g.x, g.y, g.item, g.count, g.durability);
}

std::vector<ItemTagGroup> parse_item_tags(std::string_view tags, double width_px, double height_px, int* skipped) {
    std::vector<ItemTagGroup> groups;
    each_group(tags, width_px, height_px, skipped,
               [&](const ItemTagGroup& g) { groups.push_back(g); });
    return groups;
}

std::string clean_item_tags(std::string_view tags, double width_px, double height_px, int* skipped) {
    std::string kept;
    // Rewriting instead of copying also drops text around the tags and rounds positions, so an x
    // of 10.6 comes back as 11.
    each_group(tags, width_px, height_px, skipped,
               [&](const ItemTagGroup& g) { kept += map_item_tag(g); });
    return kept;
}
