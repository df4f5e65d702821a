#pragma once

#include <string>
#include <string_view>

// The two text routines of the feedback texts. Positions count characters from 1, as the scripts
// do; neither routine reads or writes outside its text.

// The text with line breaks ("#") so that lines run about `line_length` characters: each break
// takes the place of the last space met before the running count passed the length. The count
// restarts where the overflow was found, so a line may hold more than the length. A first line
// without any space breaks before its character at the line length; later long words run on.
std::string string_convsize(std::string_view text, int line_length);

// What one call of the typewriter did.
struct TypewriteStep {
    std::string shown;   // the revealed beginning of the text
    bool blip = false;   // a new, non-space character came into view (before the text's end)
};

// Moves `position` on by speed / 30 characters and reports the revealed part.
TypewriteStep typewrite_step(std::string_view text, double speed, double& position);

// The typewriter as the scripts call it: moves the caller's typing position on, plays the voice
// blip for a newly shown character when `voice` is 1, and returns the revealed beginning.
std::string string_typewrite(std::string_view text, double speed, int voice, double& position);
