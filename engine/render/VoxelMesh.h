#pragma once
// Cubes of one grid baked into a single mesh, so a voxel figure draws in one call while its cube
// list stays data. Only outer faces are kept (a face against a neighbouring cube is left out);
// faces carry flat normals and the cube's colour as vertex colour, slightly shaded by direction.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/InstancedCubes.h"

namespace engine {

class Mesh;

// `cubes` sit on a grid of edge `cell`: their centres lie on whole or half cells along each axis,
// and neighbours are one cell apart. Hidden cubes are left out; sizes and rotations are ignored
// (every cube is drawn a full cell). Faces come in cube order, then +x, -x, +y, -y, +z, -z.
std::shared_ptr<Mesh> BakeCubeMesh(const std::vector<InstancedCubes::Cube>& cubes, float cell,
                                   const std::string& name);

}  // namespace engine
