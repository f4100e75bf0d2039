#pragma once
// The whole battle content in one pass: materials, fighters, the dummy weapon, the arenas, the
// battle settings and the locations settings that lead from one arena to the next.
namespace content {

class ContentFiles;

// Everything but the locations asset lives under Resources/<kBattleFolder>.
inline constexpr const char* kBattleFolder = "Battle";
inline constexpr const char* kLocationsSettingsPath = "Settings/CommonLocationsSettings";

bool WriteBattleContent(ContentFiles& files);

}  // namespace content
