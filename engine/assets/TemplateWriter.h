#pragma once
// Templates written from live objects: a tool builds a tree in C++ and saves it as a
// ".prefab.json" file that loads back (Resources::Load, Instantiate) as the same tree.
//
//   GameObject* root = GameObject::Create("Crate");
//   root->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
//   TemplateWriter::Write(root, "assets/Resources/Prefabs/Crate.prefab.json");
//
// Every object and component gets a local id, so references between them (a button's target
// graphic, a joint's connected body) stay references; references to loaded assets are written
// by GUID (or resource path); anything else outside the tree is written empty, with a warning.
// Fields equal to their declared default are left out. Component classes must be registered
// (ComponentRegistry); unregistered ones are left out with a warning.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

class TemplateWriter {
public:
    // The template document for the tree under `root`: {"$guid": guid, "root": {...}}. An empty
    // `guid` leaves the key out.
    static nlohmann::json ToJson(GameObject* root, const std::string& guid = {});

    // Writes the document to `file`. Without a `guid` the file keeps the GUID it already has, or
    // gets a new one. False (after logging) when the file cannot be written.
    static bool Write(GameObject* root, const std::filesystem::path& file, std::string guid = {});
};

}  // namespace engine
