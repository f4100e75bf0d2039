#pragma once
// Shared pieces of the fuzz harnesses. Each harness file defines LLVMFuzzerTestOneInput; built
// with clang's libFuzzer it is a fuzzer, built with the replay driver (FuzzReplay.cpp) it feeds
// each file of its committed corpus to the same function, so every input that once failed stays
// fixed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut into `parts` pieces at lines holding only "--" (missing pieces are empty), so one
// input can hold several files.
std::vector<std::string> Split(std::string_view text, std::size_t parts);

// A folder of this process for the files a harness writes; emptied by each call.
const std::filesystem::path& FreshFolder();

void WriteFile(const std::filesystem::path& path, std::string_view text);

}  // namespace fuzz
