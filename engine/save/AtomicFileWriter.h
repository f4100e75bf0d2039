#pragma once
// Writes a whole file so that a reader sees either the old contents or the new, never a mix: the
// bytes go to "<name>.tmp" beside it, are flushed to disk, and the temporary file is renamed over
// the old one. A crash before the rename leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // False (with `error` filled when given) when the file could not be replaced.
    bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Flush to the disk (fsync) before renaming; off only where durability does not matter
    // (benchmarks comparing the cost).
    bool durable = true;

protected:
    // Runs after the temporary file is complete, just before the rename. Returning false stops
    // the write there, as a crash at that moment would; tests use it to check what survives.
    virtual bool BeforeRename(const std::filesystem::path& temp, const std::filesystem::path& target) {
        (void)temp;
        (void)target;
        return true;
    }
};

}  // namespace engine
