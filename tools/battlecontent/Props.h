#pragma once
// Breakable props and floor hazards of the arenas: crates, barrels and pillars that shatter into
// voxel chunks (each kind's chunks are a fragments template of their own), and spike strips that
// kill like the drop below the floor. Which arena holds what is a table here.
#include <memory>

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace content {

class ContentFiles;
struct ArenaSpec;

// Writes the props' meshes, sounds and fragments templates. Call once before any arena.
bool WriteProps(ContentFiles& files, const std::shared_ptr<engine::Material>& voxelMaterial);

// Places the arena's breakable props and hazards under `environment` (after WriteProps).
void PlaceProps(const ArenaSpec& plan, engine::Transform* environment, ContentFiles& files,
                const std::shared_ptr<engine::Material>& voxelMaterial);

}  // namespace content
