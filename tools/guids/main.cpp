// Writes the GUID map of the assets: qb_guids <assets folder> <output file>.
// Run by the build (assets/cmake/guids.cmake), so the packaged map always matches the files.
#include <cstdio>
#include <filesystem>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/GuidIndex.h"
#include "engine/save/AtomicFileWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <output file>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path output = argv[2];
    engine::AssetPaths::SetProjectFolder(assets);
    const std::string text = engine::GuidIndex::Format(engine::GuidIndex::Scan(assets));
    std::error_code ec;
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    engine::AtomicFileWriter writer;
    writer.durable = false;
    std::string error;
    if (!writer.Write(output, text, &error)) {
        std::fprintf(stderr, "qb_guids: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
