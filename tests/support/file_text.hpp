#pragma once

// A whole file's bytes as they are on disk, read past the engine's own reader (and any fault a test
// injected into it); "" when the file cannot be read.

#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

inline std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test_support
