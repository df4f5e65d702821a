#pragma once

// One headless platform (software renderer, silent audio) for a whole test binary, started before
// its first test and shut down after its last:
//
//   const auto* platform =
//       ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform(640, 384, QUORLAN_ASSET_DIR));

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/platform.hpp"

namespace test_support {

class HeadlessPlatform : public ::testing::Environment {
public:
    // An empty asset_dir reads no manifest.
    HeadlessPlatform(int width, int height, std::string asset_dir = {})
        : width_(width), height_(height), asset_dir_(std::move(asset_dir)) {}

    void SetUp() override {
        engine::PlatformOptions options;
        options.headless = true;
        options.width = width_;
        options.height = height_;
        options.asset_dir = asset_dir_;
        ASSERT_EQ(engine::platform_init(options), "");
    }
    void TearDown() override { engine::platform_shutdown(); }

private:
    int width_, height_;
    std::string asset_dir_;
};

}  // namespace test_support
