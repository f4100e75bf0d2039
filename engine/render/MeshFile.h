#pragma once
// The mesh file (".mesh"): what content generators write and the asset store loads as a Mesh.
// Binary, little-endian, in this order:
//   header   char[4] "QBMS"; uint32 version (1); uint32 vertexCount; uint32 streams (bit 0 normals,
//            bit 1 UVs, bit 2 colours, bit 3 bone weights); uint32 subMeshCount; uint32 bindposeCount
//   vertices float[3] position per vertex, then each present stream for every vertex:
//            float[3] normal, float[2] UV, float[4] colour (r, g, b, a), int32[4] bone + float[4] weight
//   indices  per sub-mesh: uint32 indexCount, then uint32[indexCount] (triangles, 3 per face)
//   poses    float[16] per bind pose (column-major)
// Nothing may follow. Its GUID sits in "<file>.meta.json" beside it. A file that is cut short, too
// long, of another version, or holds an index outside the vertices is refused (log line, nullptr).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshFile {
public:
    static constexpr std::uint32_t Version = 1;

    static std::vector<std::uint8_t> Encode(const Mesh& mesh);
    // `what` names the source in log lines.
    static std::shared_ptr<Mesh> Decode(const std::vector<std::uint8_t>& bytes, std::string_view what);

    // Writes `mesh` to `file` (folders made as needed); false with `error` filled when it cannot.
    static bool Write(const Mesh& mesh, const std::filesystem::path& file, std::string* error = nullptr);
    // The mesh in `file`, named after it; nullptr after a log line naming `what` when it cannot be read.
    static std::shared_ptr<Mesh> Read(const std::filesystem::path& file, std::string_view what);
};

}  // namespace engine
