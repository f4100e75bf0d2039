// The packaged GUID map: its text through the engine's and the game's readers, and every GUID
// in it looked up as the asset store would.
#include "FuzzSupport.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/GuidIndex.h"
#include "engine/assets/Resources.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/base/Log.h"
#include "game/core/assetlinks/GuidMapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    const std::filesystem::path& root = fuzz::FreshFolder();
    fuzz::WriteFile(root / "raw/guids", text);
    fuzz::WriteFile(root / "assets/Resources/Known.asset.json", R"({"$type": "None"})");
    engine::AssetPaths::SetProjectFolder(root / "assets");
    engine::AssetPaths::SetRawFilesFolder(root / "raw");
    for (const auto& [guid, projectPath] : engine::GuidIndex::Parse(text, "guids")) {
        engine::GuidIndex::IsValidGuid(guid);
        engine::AssetPaths::FileOfProjectPath(projectPath);
        engine::detail::AssetDatabase::Get().FileOfGuid(guid);
    }
    Quorvin::GuidMapper::Reset();
    Quorvin::GuidMapper::ParseText(text);
    for (const auto& [guid, projectPath] : Quorvin::GuidMapper::GuidMap())
        Quorvin::GuidMapper::GuidToAssetPath(guid);
    Quorvin::GuidMapper::Reset();
    return 0;
}
