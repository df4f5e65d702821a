#pragma once

// A fresh, empty folder of its own under the system's temporary folder, removed with everything in
// it when the object goes (also when an assertion ends the test early). mkdtemp makes the name
// unique, so test runs of several checkouts at once never share a folder.
//
//   test_support::TempDir dir("quorlan_files");
//   engine::write_file(engine::path_join(dir.path(), "a.ini"), text);
//   std::ofstream(dir / "sounds") << "x";

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

class TempDir {
public:
    explicit TempDir(const std::string& prefix)
        : path_((std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string()) {
        if (::mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder " + path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return std::filesystem::path(path_) / relative;
    }

private:
    std::string path_;
};

}  // namespace test_support
