#pragma once
// The resource-store access component singletons need: instantiate the template stored under a
// resource path ("Prefabs/ScreensManager") at the root of the active scene.
#include <string>

namespace engine {
class GameObject;
}

namespace Quorvin::detail {

// nullptr when the store holds no template under that path.
engine::GameObject* InstantiateResourceTemplate(const std::string& resourcePath);

}  // namespace Quorvin::detail
