#pragma once
// Generated primitive meshes with normals and UVs, sized like the usual built-in primitives:
// cube 1x1x1, sphere of diameter 1, capsule and cylinder 2 high and 1 wide (along Y), plane 10x10
// in XZ facing +Y, quad 1x1 in XY facing -Z (towards a camera looking along +Z).
#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class MeshPrimitives {
public:
    // A new mesh the caller may edit.
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    // One mesh per type shared by everyone (do not edit it); lets the renderer batch all cubes.
    static const std::shared_ptr<Mesh>& Shared(PrimitiveType type);
    static std::string_view Name(PrimitiveType type);
};

}  // namespace engine
