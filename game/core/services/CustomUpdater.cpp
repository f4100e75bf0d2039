#include "game/core/services/CustomUpdater.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/services/DelayManager.h"
#include "game/core/services/MainGameMonoBehavour.h"

namespace Quorvin {

CustomUpdater::~CustomUpdater() {
    // The unscaled pass lives on the DelayManager object and must not outlive this updater.
    if (engine::Application::Current()) _unscaledRoutine.Stop();
}

void CustomUpdater::Initialize() {
    Singleton<CustomUpdater>::Initialize();
    if (DelayManager* delays = DelayManager::Instance())
        _unscaledRoutine = delays->ExecuteRoutine(UnscaledUpdate());
    if (MainGameMonoBehavour* relay = MainGameMonoBehavour::Instance())
        relay->UpdateEvent.Subscribe(this, [this] { ScaledUpdate(); });
}

CustomUpdater::Entry CustomUpdater::MakeEntry(ICustomUpdate* object) {
    Entry e;
    e.object = object;
    if (auto* trackable = dynamic_cast<const engine::Trackable*>(object)) {
        e.life = trackable->Lifetime();
        e.tracked = true;
    }
    return e;
}

void CustomUpdater::RemoveFirst(std::vector<Entry>& list, ICustomUpdate* object) {
    // Dead entries go first, so a new object at a dead one's address is not confused with it.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.Alive(); }),
               list.end());
    auto it = std::find_if(list.begin(), list.end(), [object](const Entry& e) { return e.object == object; });
    if (it != list.end()) list.erase(it);
}

void CustomUpdater::AtEndOfFrame(std::function<void()> change) {
    if (DelayManager* delays = DelayManager::Instance()) {
        delays->ExecuteInEndOnFrame(std::move(change), this);
        return;
    }
    // The delay service is gone (destroyed, or no application): nothing would run the change at
    // the end of the frame, so it is made now.
    engine::Log::Warning("CustomUpdater: no DelayManager; the registration change is made at once");
    change();
}

void CustomUpdater::Register(ICustomUpdate* object) {
    Entry e = MakeEntry(object);
    AtEndOfFrame([this, e] { _customUpdateObjects.push_back(e); });
}

void CustomUpdater::RegisterUnscaled(ICustomUpdate* object) {
    Entry e = MakeEntry(object);
    AtEndOfFrame([this, e] { _customUnscaledUpdateObjects.push_back(e); });
}

void CustomUpdater::Unregister(ICustomUpdate* object) {
    AtEndOfFrame([this, object] { RemoveFirst(_customUpdateObjects, object); });
}

void CustomUpdater::UnregisterUnscaled(ICustomUpdate* object) {
    AtEndOfFrame([this, object] { RemoveFirst(_customUnscaledUpdateObjects, object); });
}

void CustomUpdater::Tick(std::vector<Entry>& list, const std::function<float()>& elapsed) {
    // By index, reading the length each time: the list only changes at the end of the frame,
    // except for dead objects, which are dropped here.
    for (std::size_t i = 0; i < list.size();) {
        if (!list[i].Alive()) {
            list.erase(list.begin() + static_cast<long>(i));
            continue;
        }
        ICustomUpdate* object = list[i].object;
        ++i;
        object->CustomUpdate(elapsed());
    }
}

void CustomUpdater::ScaledUpdate() {
    Tick(_customUpdateObjects, [] { return engine::Time::DeltaTime(); });
}

engine::Routine CustomUpdater::UnscaledUpdate() {
    _lastUpdateTime = engine::Time::RealtimeSinceStartup();
    co_await engine::NextFrame{};
    while (true) {
        // Real time is read again for each object (it can move within a frame on the real clock).
        Tick(_customUnscaledUpdateObjects,
             [this] { return static_cast<float>(engine::Time::RealtimeSinceStartup() - _lastUpdateTime); });
        _lastUpdateTime = engine::Time::RealtimeSinceStartup();
        co_await engine::NextFrame{};
    }
}

std::size_t CustomUpdater::ScaledCount() const {
    return static_cast<std::size_t>(std::count_if(_customUpdateObjects.begin(), _customUpdateObjects.end(),
                                                  [](const Entry& e) { return e.Alive(); }));
}

std::size_t CustomUpdater::UnscaledCount() const {
    return static_cast<std::size_t>(std::count_if(_customUnscaledUpdateObjects.begin(),
                                                  _customUnscaledUpdateObjects.end(),
                                                  [](const Entry& e) { return e.Alive(); }));
}

}  // namespace Quorvin
