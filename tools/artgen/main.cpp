/*
 * Turns the command line into Options, runs the generator and reports through the exit code: 0
 * when everything was written, 1 when the run broke off or a file failed, 2 for bad arguments.
 * Sprites painted by the fallback do not count as failures.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/artgen/generator.hpp"

// quorlan-artgen ASSET_DIR [--stride N] [--no-sounds] [--no-files] [--no-contact-sheet] [--quiet]
int main(int argc, char** argv) {
    artgen::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Text that is no number becomes 0, which generate() raises to 1. A trailing --stride
        // without a value falls through to the unknown-argument branch, as does a second
        // directory.
        if (arg == "--stride" && i + 1 < argc) options.sprite_stride = std::atoi(argv[++i]);
        else if (arg == "--no-sounds") options.sounds = false;
        else if (arg == "--no-files") options.files = false;
        else if (arg == "--no-contact-sheet") options.contact_sheet = false;
        else if (arg == "--quiet") options.verbose = false;
        else if (!arg.empty() && arg[0] != '-' && options.asset_dir.empty()) options.asset_dir = arg;
        else {
            std::fprintf(stderr, "quorlan-artgen: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.asset_dir.empty()) {
        std::fprintf(stderr, "usage: quorlan-artgen ASSET_DIR [--stride N] [--no-sounds] [--no-files] "
                             "[--no-contact-sheet] [--quiet]\n");
        return 2;
    }
    const artgen::Result r = artgen::generate(options);
    if (!r.error.empty()) {
        std::fprintf(stderr, "quorlan-artgen: %s\n", r.error.c_str());
        return 1;
    }
    if (options.verbose)
        std::fprintf(stderr, "quorlan-artgen: %d sprites (%d without a painter), %d failures\n", r.sprites,
                     r.fallbacks, r.failures);
    return r.failures == 0 ? 0 : 1;
}
