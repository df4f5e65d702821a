/*
 * Checks the command line, brings up the platform, starts the game and runs it until the platform
 * loop returns. The exit code is 2 for an unknown option, 1 when the platform can't start, and
 * otherwise the loop's own status.
 */
#include <cstdio>
#include <string>

#include "engine/platform.hpp"
#include "game/game_start.hpp"
#include "game/startup.hpp"

// quorlan [--developer]
//   --developer   the developer overlay and its keys in every world entered
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--developer") {
            set_developer_option(true);
        } else {
            std::fprintf(stderr, "quorlan: unknown option %s\nusage: quorlan [--developer]\n", arg.c_str());
            return 2;
        }
    }
    engine::PlatformOptions options;
    options.asset_dir = QUORLAN_ASSET_DIR;
    // An empty string means success; the game is started only after that.
    if (std::string error = engine::platform_init(options); !error.empty()) {
        std::fprintf(stderr, "Quorlan needs a graphical display: %s\n", error.c_str());
        return 1;
    }
    game_start();
    int status = engine::platform_run();
    engine::platform_shutdown();
    return status;
}
