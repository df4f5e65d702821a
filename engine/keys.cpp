/*
 * Turns key codes into the names shown to the player, and names, other spellings or written
 * numbers back into codes. The reverse search calls key_name for the codes in turn and compares
 * the results, so a name added there can be read back with no second table to update. Both sides
 * of that comparison go through the same folding of case, spaces and underscores.
 */
#include "engine/keys.hpp"

#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// The names the settings screen shows beside each binding, as the player reads them ("Pade down"
// too); the key tests and the harness's scripts match them as they are.
constexpr std::pair<int, const char*> named_keys[] = {
    {8, "Backspace"},     {9, "Tab"},           {13, "Enter"},       {16, "Shift"},        {17, "Control"},
    {18, "Alt"},          {27, "Escape"},       {32, "Space"},       {33, "Page up"},      {34, "Pade down"},
    {35, "End"},          {36, "Home"},         {37, "Left arrow"},  {38, "Up arrow"},     {39, "Right arrow"},
    {40, "Down arrow"},   {45, "Insert"},       {46, "Delete"},      {106, "Multiply"},    {107, "Add"},
    {109, "Subtract"},    {110, "Decimal"},     {111, "Divide"},     {186, "#"},           {187, "+"},
    {188, ","},           {189, "-"},           {190, "."},          {191, "~"},           {192, "\xC3\xA7"},
    {220, "\\"},          {221, "\xC2\xAB"},    {222, "\xC2\xBA"},   {226, "<"},
};

// Other spellings a script may use.
constexpr std::pair<const char*, int> aliases[] = {
    {"ctrl", 17},  {"esc", 27},    {"return", 13}, {"left", 37},     {"up", 38},       {"right", 39},
    {"down", 40},  {"pageup", 33}, {"pagedown", 34}, {"del", 46},    {"ins", 45},      {"pause", 19},
    {"capslock", 20}, {"plus", 187}, {"minus", 189}, {"comma", 188}, {"period", 190},
};

// Aliases are compared with this result as they stand, so their table must hold lower case without
// spaces or underscores.
std::string normalised(std::string_view name) {
    std::string out;
    // std::tolower is undefined for negative values other than EOF, which the UTF-8 names would
    // give where char is signed; hence the cast.
    for (char c : name)
        if (c != ' ' && c != '_') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

std::string key_name(int code) {
    if (code >= 48 && code <= 57) return std::string(1, static_cast<char>('0' + code - 48));
    if (code >= 65 && code <= 90) return std::string(1, static_cast<char>('A' + code - 65));
    if (code >= 96 && code <= 105) return "Numpad " + std::to_string(code - 96);
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    for (const auto& [c, name] : named_keys)
        if (c == code) return name;
    return "INVALID";
}

bool key_has_name(int code) { return key_name(code) != "INVALID"; }

int key_from_name(std::string_view name) {
    if (name.empty()) return -1;
    int number = 0;
    // A number counts only if it uses up the whole text, so "F5" goes on to the name search. "116"
    // gives 116, "7" gives 48 + 7 = 55 and "300" gives -1.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size())
        // A lone digit is the digit key, as its name says.
        return name.size() == 1 ? 48 + number : (number >= 0 && number < key_code_count ? number : -1);
    std::string wanted = normalised(name);
    // Skipping unnamed codes keeps the text "invalid" from matching code 0.
    for (int code = 0; code < key_code_count; ++code)
        if (key_has_name(code) && normalised(key_name(code)) == wanted) return code;
    for (const auto& [alias, code] : aliases)
        if (wanted == alias) return code;
    return -1;
}

}  // namespace engine
