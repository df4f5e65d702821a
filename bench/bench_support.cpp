#include "bench/bench_support.hpp"

#include <stdlib.h>

#include <filesystem>

#include "engine/platform.hpp"

namespace bench {

void start_headless_platform() {
    if (engine::platform_ready()) return;
    engine::PlatformOptions o;
    o.headless = true;
    o.width = 1280;
    o.height = 720;
    engine::platform_init(o);
}

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path = pattern;
}

TempFolder::~TempFolder() {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace bench
