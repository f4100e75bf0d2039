/*
 * Starts routines for a behaviour and remembers them by weak pointer, so the scheduler can be told
 * to stop them all, which the destructor also does. Entries whose state has expired are pruned at
 * the next successful start check.
 */
#include "engine/object/MonoBehaviour.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() { StopAllCoroutines(); }

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + Name() + "' is inactive");
        return {};
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& w) { return w.expired(); }),
                    routines_.end());
    RoutineHandle h = StartRoutine(std::move(routine), this);
    if (h.IsValid()) routines_.push_back(h.State());
    return h;
}

void MonoBehaviour::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void MonoBehaviour::StopAllCoroutines() {
    Application* app = Application::Current();
    // The list is moved out first, so a routine started while others are being stopped lands in
    // routines_, not in the vector being walked.
    auto routines = std::move(routines_);
    routines_.clear();
    if (!app) return;
    for (auto& w : routines)
        if (auto s = w.lock()) app->GetScheduler().Stop(s);
}

}  // namespace engine
