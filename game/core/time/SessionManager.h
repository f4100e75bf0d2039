#pragma once
// Total real time the game has run, kept across launches in the save store
// ("IngameTimeSeconds"). A pause and every read move the mark, so time in the background between a
// pause and the next read counts too. Nothing is done on resume.
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class SessionManager : public Singleton<SessionManager> {
public:
    static constexpr const char* IngameTimeKey = "IngameTimeSeconds";

    void Initialize() override;

    void RememberIngameTime();
    float IngameTimeSeconds();
    float IngameTimeMinutes();
    float SessionTime() const;

    bool IsQuiting = false;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit() { IsQuiting = true; }

    float _lastWroteTime = 0.0f;
};

}  // namespace Quorvin
