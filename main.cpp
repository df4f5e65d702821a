#include <cstdio>
#include <string>

#include "engine/platform.hpp"
#include "game/game_start.hpp"

int main() {
    engine::PlatformOptions options;
    options.asset_dir = QUORLAN_ASSET_DIR;
    if (std::string error = engine::platform_init(options); !error.empty()) {
        std::fprintf(stderr, "Quorlan needs a graphical display: %s\n", error.c_str());
        return 1;
    }
    game_start();
    int status = engine::platform_run();
    engine::platform_shutdown();
    return status;
}
