#pragma once
// Where the generator writes and how: every file goes under the assets folder it was given, with
// a GUID worked out from the file's path, so two runs write the same bytes and a check run can
// compare a fresh output with the committed one. Assets written here are loaded back so the
// templates that follow can name them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Color.h"

namespace engine {
class GameObject;
class Material;
class Image;
class Mesh;
class ScriptableObject;
struct Sprite;
}  // namespace engine

namespace content {

class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path assetsFolder);

    // The GUID of a file by its path inside Resources ("Battle/Levels/Arena01.prefab.json").
    static std::string GuidFor(const std::string& resourceFile);

    // A lit material whose colour multiplies the vertex colours.
    std::shared_ptr<engine::Material> LitMaterial(const std::string& resourcePath, const engine::Color& color);
    // Writes the material as "<resourcePath>.asset.json" and loads it back.
    std::shared_ptr<engine::Material> Material(const std::string& resourcePath, const engine::Material& material);
    // Writes the mesh as "<resourcePath>.mesh" with its meta file and loads it back.
    std::shared_ptr<engine::Mesh> Mesh(const std::string& resourcePath, const engine::Mesh& mesh);
    // Writes the picture as "<resourcePath>.png" with its meta file and loads its sprite back.
    std::shared_ptr<engine::Sprite> Picture(const std::string& resourcePath, const engine::Image& image);
    // Writes the tree as "<resourcePath>.prefab.json".
    bool Template(engine::GameObject* root, const std::string& resourcePath);
    // Writes a data asset of `type` from its field list as "<resourcePath>.asset.json".
    bool DataAsset(engine::ScriptableObject& asset, const std::string& type, const std::string& resourcePath);
    // Writes a data asset document as it stands (plus its GUID).
    bool DataAssetJson(nlohmann::json doc, const std::string& resourcePath);

    // Every file written so far, relative to the assets folder.
    const std::vector<std::string>& Written() const { return written_; }
    bool Ok() const { return ok_; }
    const std::filesystem::path& Resources() const { return resources_; }

private:
    bool WriteJson(const std::filesystem::path& file, const nlohmann::json& doc);
    void Note(const std::filesystem::path& file);

    std::filesystem::path assets_;
    std::filesystem::path resources_;
    std::vector<std::string> written_;
    bool ok_ = true;
};

}  // namespace content
