#pragma once
// Where tests write the pictures a person looks at: the build folder's "test-output" (ignored by
// git), never the source tree or whatever folder the test runs in.
#include <filesystem>
#include <string>

namespace test {

inline std::string OutputFile(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(QB_TEST_OUTPUT_DIR) / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}

}  // namespace test
