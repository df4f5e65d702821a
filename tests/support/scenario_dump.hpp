#pragma once

// A state dump that a scenario's harness left in the working folder (ctest runs the scenario
// before its checks). When the file is not there the check fails and an empty object stands in.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace test_support {

inline nlohmann::json read_dump(const std::string& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file << ": run by ctest after its scenario";
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

}  // namespace test_support
