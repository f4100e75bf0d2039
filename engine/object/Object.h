#pragma once
// Base of everything that lives in a scene (game objects and their components): a name, an
// instance id, a lifetime that weak handles observe, and the two ways to destroy.
#include <string>

#include "engine/base/Lifetime.h"

namespace engine {

class Object : public Trackable {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // Marks for destruction at the end of the frame (after `delaySeconds` of game time when > 0).
    // Destroying something already marked is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys now. Not for use on an object whose own callback is running further up the stack
    // unless that callback touches nothing of the object afterwards.
    static void DestroyImmediate(Object* object);

    bool IsDestroyPending() const { return destroyPending_; }

protected:
    friend class Application;
    virtual void DestroyNow() = 0;

    std::string name_;

private:
    int instanceId_;
    bool destroyPending_ = false;
};

}  // namespace engine
