/*
 * Turns a Mesh into a flat byte array and back, and moves that array to and from disk. Encode
 * appends through a Writer and Decode consumes through a Reader; no common table describes the
 * layout, so field order and sizes must change in both together. Decode confirms that the bytes of
 * a section are present before it allocates room for them, and gives up with a log line and a null
 * mesh at the first problem. Write and Read only add file access and naming around these two.
 */
#include "engine/render/MeshFile.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

// Put and Get copy values in the machine's own byte order, so a big-endian build would produce and
// expect a different format.
static_assert(std::endian::native == std::endian::little, "mesh files are little-endian");

namespace {
constexpr char Magic[4] = {'Q', 'B', 'M', 'S'};
constexpr std::uint32_t HasNormals = 1, HasUV = 2, HasColors = 4, HasBones = 8;

class Writer {
public:
    template <typename T>
    void Put(const T& value) {
        // Copies the raw bytes of the object, so T must be trivially copyable and free of padding.
        // Callers therefore pass single numbers, not whole structs.
        const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
        out.insert(out.end(), p, p + sizeof(T));
    }
    void PutFloats(const float* f, int n) {
        for (int i = 0; i < n; ++i)
            Put(f[i]);
    }
    std::vector<std::uint8_t> out;
};

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    template <typename T>
    bool Get(T& value) {
        // pos_ never passes the end, so this subtraction cannot wrap around. On a short read
        // neither value nor pos_ changes.
        if (bytes_.size() - pos_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool GetFloats(float* f, int n) {
        for (int i = 0; i < n; ++i)
            if (!Get(f[i])) return false;
        return true;
    }
    // Whether `count` items of `size` bytes can still follow (guards huge counts before allocating).
    bool Fits(std::uint64_t count, std::uint64_t size) const { return count * size <= bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
};
}  // namespace

std::vector<std::uint8_t> MeshFile::Encode(const Mesh& mesh) {
    const auto n = static_cast<std::uint32_t>(mesh.VertexCount());
    std::uint32_t streams = 0;
    // An optional stream is stored only when it has exactly one entry per vertex; any other length
    // is left out without a message. The test on n keeps the bits clear for a mesh without
    // vertices, where 0 == 0 would otherwise match.
    if (mesh.Normals().size() == n && n) streams |= HasNormals;
    if (mesh.UV().size() == n && n) streams |= HasUV;
    if (mesh.Colors().size() == n && n) streams |= HasColors;
    if (mesh.BoneWeights().size() == n && n) streams |= HasBones;
    Writer w;
    w.out.insert(w.out.end(), Magic, Magic + 4);
    w.Put(Version);
    w.Put(n);
    w.Put(streams);
    w.Put(static_cast<std::uint32_t>(mesh.SubMeshes().size()));
    w.Put(static_cast<std::uint32_t>(mesh.Bindposes().size()));
    for (const Vector3& v : mesh.Vertices())
        w.PutFloats(&v.x, 3);
    if (streams & HasNormals)
        for (const Vector3& v : mesh.Normals())
            w.PutFloats(&v.x, 3);
    if (streams & HasUV)
        for (const Vector2& v : mesh.UV())
            w.PutFloats(&v.x, 2);
    if (streams & HasColors)
        for (const Color& c : mesh.Colors()) {
            // Picked out by name, so the order in the file does not depend on how Color lays out
            // its members.
            const float rgba[4] = {c.r, c.g, c.b, c.a};
            w.PutFloats(rgba, 4);
        }
    if (streams & HasBones)
        for (const BoneWeight& b : mesh.BoneWeights()) {
            for (int i = 0; i < 4; ++i)
                w.Put(static_cast<std::int32_t>(b.boneIndex[i]));
            w.PutFloats(&b.weight.x, 4);
        }
    for (const SubMeshDescriptor& sub : mesh.SubMeshes()) {
        w.Put(sub.indexCount);
        // indexStart is not stored: each sub-mesh carries its own indices, and Decode adds the
        // sub-meshes back in the same order.
        for (std::uint32_t i = 0; i < sub.indexCount; ++i)
            w.Put(mesh.Triangles()[sub.indexStart + i]);
    }
    for (const Matrix4x4& m : mesh.Bindposes())
        w.PutFloats(&m[0][0], 16);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // buffer would be copied.
    return std::move(w.out);
}

std::shared_ptr<Mesh> MeshFile::Decode(const std::vector<std::uint8_t>& bytes, std::string_view what) {
    auto fail = [what](std::string_view why) {
        Log::Errorf("Mesh '{}': {}; not loaded", what, why);
        return nullptr;
    };
    Reader r(bytes);
    char magic[4] = {};
    std::uint32_t version = 0, n = 0, streams = 0, subCount = 0, poseCount = 0;
    if (!r.Get(magic) || std::memcmp(magic, Magic, 4) != 0)
        return fail("not a mesh file (no \"QBMS\" header)");
    // If the data ends inside this field, version keeps its initial 0 and the message reports
    // version 0.
    if (!r.Get(version) || version != Version)
        return fail("mesh file version " + std::to_string(version) + " is not " + std::to_string(Version));
    if (!r.Get(n) || !r.Get(streams) || !r.Get(subCount) || !r.Get(poseCount))
        return fail("the header is cut short");
    // An unknown bit would mean data of unknown size per vertex, and everything after it would be
    // read from the wrong offset.
    if (streams & ~(HasNormals | HasUV | HasColors | HasBones)) return fail("unknown vertex streams");
    std::uint64_t perVertex = 12;
    if (streams & HasNormals) perVertex += 12;
    if (streams & HasUV) perVertex += 8;
    if (streams & HasColors) perVertex += 16;
    if (streams & HasBones) perVertex += 32;
    // One check covers all vertex streams, which is why the reads below ignore their results. With
    // normals and UVs a vertex takes 12 + 12 + 8 = 32 bytes, so 100 vertices need 3200. perVertex
    // is at most 80, so its product with a 32-bit count cannot overflow 64 bits.
    if (!r.Fits(n, perVertex)) return fail("the file is shorter than its " + std::to_string(n) + " vertices");

    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> positions(n);
    for (Vector3& v : positions)
        r.GetFloats(&v.x, 3);
    mesh->SetVertices(std::move(positions));
    if (streams & HasNormals) {
        std::vector<Vector3> normals(n);
        for (Vector3& v : normals)
            r.GetFloats(&v.x, 3);
        mesh->SetNormals(std::move(normals));
    }
    if (streams & HasUV) {
        std::vector<Vector2> uv(n);
        for (Vector2& v : uv)
            r.GetFloats(&v.x, 2);
        mesh->SetUV(std::move(uv));
    }
    if (streams & HasColors) {
        std::vector<Color> colors(n);
        for (Color& c : colors) {
            float rgba[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            r.GetFloats(rgba, 4);
            c = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        mesh->SetColors(std::move(colors));
    }
    if (streams & HasBones) {
        std::vector<BoneWeight> weights(n);
        for (BoneWeight& b : weights) {
            for (int i = 0; i < 4; ++i) {
                std::int32_t bone = 0;
                r.Get(bone);
                b.boneIndex[i] = bone;
            }
            r.GetFloats(&b.weight.x, 4);
        }
        mesh->SetBoneWeights(std::move(weights));
    }
    // subCount needs no check of its own: each pass consumes at least the 4 bytes of its count or
    // fails, so a huge value stops where the data ends.
    for (std::uint32_t s = 0; s < subCount; ++s) {
        std::uint32_t count = 0;
        if (!r.Get(count) || !r.Fits(count, 4))
            return fail("sub-mesh " + std::to_string(s) + " is cut short");
        std::vector<std::uint32_t> indices(count);
        for (std::uint32_t& i : indices)
            r.Get(i);
        // The indices refer to the vertices set above, so SetVertices has to come before this
        // call.
        if (!mesh->AddSubMesh(indices))
            return fail("sub-mesh " + std::to_string(s) + " is not whole triangles of its vertices");
    }
    if (!r.Fits(poseCount, 64)) return fail("the bind poses are cut short");
    std::vector<Matrix4x4> poses(poseCount);
    for (Matrix4x4& m : poses)
        r.GetFloats(&m[0][0], 16);
    mesh->SetBindposes(std::move(poses));
    if (!r.AtEnd()) return fail("unexpected bytes after the mesh");
    mesh->RecalculateBounds();
    return mesh;
}

bool MeshFile::Write(const Mesh& mesh, const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    // A failure to make the folders is not reported here; it shows up as the failed open below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Encoding comes before the open, because opening with trunc already empties an existing file.
    const std::vector<std::uint8_t> bytes = Encode(mesh);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        if (error) *error = "cannot write mesh file '" + file.string() + "'";
        return false;
    }
    return true;
}

std::shared_ptr<Mesh> MeshFile::Read(const std::filesystem::path& file, std::string_view what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Errorf("Mesh '{}': the file cannot be read; not loaded", what);
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Mesh> mesh = Decode(bytes, what);
    // The format stores no name, so it comes from the file name without its extension:
    // "crate.mesh" gives "crate".
    if (mesh) mesh->SetName(file.stem().string());
    return mesh;
}

}  // namespace engine
