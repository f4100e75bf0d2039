/*
 * Assigns instance ids, 0 when no Application exists, and sends destruction to the Application or
 * straight to DestroyNow.
 */
#include "engine/object/Object.h"

#include <cassert>

#include "engine/runtime/Application.h"

namespace engine {

Object::Object() {
    Application* app = Application::Current();
    instanceId_ = app ? app->NextInstanceId() : 0;
}

Object::~Object() = default;

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyPending_) return;
    Application* app = Application::Current();
    assert(app);
    // A delayed request leaves the flag unset, so a later Destroy without delay still gets
    // through.
    if (delaySeconds <= 0.0f) object->destroyPending_ = true;
    app->MarkForDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

}  // namespace engine
