#pragma once
// Quality levels: a named list with a current index. The desktop build has nothing to switch
// per level yet; the level is kept so device-tier code can choose and read it back.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& Names() { return names_; }
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel() { return level_; }
    // An index outside the names logs and is clamped.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // 0: no vsync; 1 or more: wait for vertical blank (applied by the render system).
    static int VSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    static void Reset();

private:
    static inline std::vector<std::string> names_{"Low", "Medium", "High"};
    static inline int level_ = 2;
    static inline int vSyncCount_ = 1;
};

}  // namespace engine
