#pragma once

#include <string>

// Set-up that several benchmark files share.
namespace bench {

// A headless 1280 x 720 platform, started once for the whole run whichever benchmark needs it first.
void start_headless_platform();

// A fresh folder under the system's temporary directory, removed with everything in it at the end of
// the scope; path is empty when none could be made.
struct TempFolder {
    std::string path;
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace bench
