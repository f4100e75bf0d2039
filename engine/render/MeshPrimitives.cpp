/*
 * Generates each primitive by filling a Builder with vertices and triangles and then moving its
 * arrays into a new Mesh. The round shapes and the plane go through Grid, which samples a position
 * and a normal function over u and v from 0 to 1; the cube and the quad place their corners
 * directly. Generators need not care about winding, since Builder::Triangle orients each triangle
 * by its vertex normals. Create builds a fresh mesh on each call, while Shared keeps one per type
 * for the life of the program.
 */
#include "engine/render/MeshPrimitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// The first three arrays grow together in Vertex, so one index addresses position, normal and UV
// alike. Finish moves all the arrays out, so a Builder serves for one mesh.
struct Builder {
    std::vector<Vector3> pos;
    std::vector<Vector3> nrm;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;

    uint32_t Vertex(Vector3 p, Vector3 n, Vector2 t) {
        pos.push_back(p);
        nrm.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(pos.size() - 1);
    }
    // Emits the triangle in the mesh winding rule (cross product out of the front), whatever
    // order the generator produced it in.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // The summed normals give the front side without normalising, as only the sign of the dot
        // product matters. On the cube's +X face the first triangle has a cross product of (-1, 0,
        // 0) against a sum of (3, 0, 0); the dot product is -3, so b and c are swapped. Normals
        // must therefore be in place before a triangle is added.
        const Vector3 n = nrm[a] + nrm[b] + nrm[c];
        const Vector3 cr = glm::cross(pos[b] - pos[a], pos[c] - pos[a]);
        if (glm::dot(cr, n) < 0.0f) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Finish(std::string_view name) {
        auto mesh = std::make_shared<Mesh>(std::string(name));
        mesh->SetVertices(std::move(pos));
        mesh->SetNormals(std::move(nrm));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(idx));
        return mesh;
    }
};

void BuildCube(Builder& b) {
    // Each face: outward normal n, and two in-plane axes u, v.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
    }};
    // Corners are not shared between faces, because each face needs its own normal for hard edges:
    // 6 x 4 = 24 vertices and 12 triangles.
    for (const auto& f : faces) {
        const Vector3 n = f[0], u = f[1], v = f[2];
        const Vector3 c = n * 0.5f;
        const uint32_t a = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const uint32_t q = b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const uint32_t r = b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const uint32_t s = b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(a, q, r, s);
    }
}

// A grid of (cols+1) x (rows+1) vertices produced by `at(u, v)` with normal `nrm(u, v)`.
template <typename At, typename Nrm>
void Grid(Builder& b, int cols, int rows, At at, Nrm nrm) {
    // Vertices already in the builder shift the indices of this grid, which lets the capsule put
    // three grids into one mesh.
    const uint32_t base = static_cast<uint32_t>(b.pos.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            // Both ends are included, so on a round shape the columns at u = 0 and u = 1 share
            // positions but keep different UVs. Merging them would squeeze the whole texture
            // backwards into the last segment.
            const float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
            b.Vertex(at(u, v), nrm(u, v), {u, v});
        }
    }
    // Vertices are stored row by row: with 24 columns a row holds 25, so id(2, 1) is base + 27.
    const auto id = [&](int c, int r) { return base + static_cast<uint32_t>(r * (cols + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Skip triangles that collapse at a pole.
            const Vector3 p0 = b.pos[id(c, r)], p1 = b.pos[id(c + 1, r)];
            const Vector3 p2 = b.pos[id(c + 1, r + 1)], p3 = b.pos[id(c, r + 1)];
            // The cross product's length is twice the triangle's area. In the sphere's bottom row
            // p0 and p1 practically coincide, so this triangle is dropped and the second one fills
            // the gap.
            if (glm::length(glm::cross(p1 - p0, p2 - p0)) > 1e-9f)
                b.Triangle(id(c, r), id(c + 1, r), id(c + 1, r + 1));
            if (glm::length(glm::cross(p2 - p0, p3 - p0)) > 1e-9f)
                b.Triangle(id(c, r), id(c + 1, r + 1), id(c, r + 1));
        }
    }
}

constexpr float kPi = glm::pi<float>();
constexpr int kSegments = 24;

// Unit vector in the XZ plane for a fraction of a full turn: 0 gives +X and 0.25 gives +Z.
Vector3 Around(float u) {
    return {std::cos(u * 2 * kPi), 0.0f, std::sin(u * 2 * kPi)};
}

void BuildSphere(Builder& b) {
    // v runs from the south pole (latitude -90 degrees) over the equator at 0.5 to the north pole.
    // The result has unit length, so it serves as the normal and, halved, as the position.
    const auto dir = [](float u, float v) {
        const float lat = (v - 0.5f) * kPi;
        return Around(u) * std::cos(lat) + Vector3(0, std::sin(lat), 0);
    };
    Grid(
        b, kSegments, 16, [&](float u, float v) { return dir(u, v) * 0.5f; }, dir);
}

void BuildCapsule(Builder& b) {
    // Two hemispheres of radius 0.5 joined by a 1-unit cylinder: total height 2.
    const auto cap = [](float u, float v, float sign) {
        const float lat = v * 0.5f * kPi * sign;
        return Around(u) * std::cos(lat) + Vector3(0, std::sin(lat), 0);
    };
    Grid(
        b, kSegments, 8, [&](float u, float v) { return cap(u, v, 1) * 0.5f + Vector3(0, 0.5f, 0); },
        [&](float u, float v) { return cap(u, v, 1); });
    Grid(
        b, kSegments, 8, [&](float u, float v) { return cap(u, v, -1) * 0.5f - Vector3(0, 0.5f, 0); },
        [&](float u, float v) { return cap(u, v, -1); });
    Grid(
        b, kSegments, 1, [](float u, float v) { return Around(u) * 0.5f + Vector3(0, v - 0.5f, 0); },
        [](float u, float) { return Around(u); });
}

void Disc(Builder& b, float y, Vector3 n) {
    const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(b.pos.size());
    // The last rim vertex repeats the first, so the triangle loop can use first + i + 1 without
    // wrapping around.
    for (int i = 0; i <= kSegments; ++i) {
        const Vector3 a = Around(static_cast<float>(i) / kSegments);
        b.Vertex(a * 0.5f + Vector3(0, y, 0), n, {a.x * 0.5f + 0.5f, a.z * 0.5f + 0.5f});
    }
    for (int i = 0; i < kSegments; ++i)
        b.Triangle(centre, first + i, first + i + 1);
}

void BuildCylinder(Builder& b) {
    Grid(
        b, kSegments, 1, [](float u, float v) { return Around(u) * 0.5f + Vector3(0, v * 2 - 1, 0); },
        [](float u, float) { return Around(u); });
    // The caps have their own rim vertices, since their normals point along Y while the side's
    // point outwards.
    Disc(b, 1.0f, {0, 1, 0});
    Disc(b, -1.0f, {0, -1, 0});
}

void BuildPlane(Builder& b) {
    // x and z fall from 5 to -5 as u and v rise, so UV (0, 0) lies at the corner (5, 0, 5). The 10
    // x 10 cells give 121 vertices and 200 triangles.
    Grid(
        b, 10, 10, [](float u, float v) { return Vector3(5 - u * 10, 0, 5 - v * 10); },
        [](float, float) { return Vector3(0, 1, 0); });
}

void BuildQuad(Builder& b) {
    const Vector3 n(0, 0, -1);
    const uint32_t a = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const uint32_t c = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t d = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    const uint32_t e = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(a, c, d, e);
}

}  // namespace

std::string_view MeshPrimitives::Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Mesh";
}

std::shared_ptr<Mesh> MeshPrimitives::Create(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Sphere:
            BuildSphere(b);
            break;
        case PrimitiveType::Capsule:
            BuildCapsule(b);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(b);
            break;
        case PrimitiveType::Cube:
            BuildCube(b);
            break;
        case PrimitiveType::Plane:
            BuildPlane(b);
            break;
        case PrimitiveType::Quad:
            BuildQuad(b);
            break;
    }
    return b.Finish(Name(type));
}

const std::shared_ptr<Mesh>& MeshPrimitives::Shared(PrimitiveType type) {
    // Indexed by the enum's value, so the size must grow with PrimitiveType. The array is static,
    // so the returned reference stays valid.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Create(type);
    return slot;
}

}  // namespace engine
