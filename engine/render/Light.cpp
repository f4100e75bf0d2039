/*
 * Keeps enabled lights in a registry shared by the whole program and packs a light's direction,
 * colour and intensity for the renderer.
 */
#include "engine/render/Light.h"

#include "engine/data/Archive.h"

#include "engine/object/Transform.h"
#include "engine/render/detail/ComponentRegistry.h"

namespace engine {

using Registry = render::detail::ComponentRegistry<Light>;

// Also covers destruction without a preceding OnDisable, which would leave a dangling pointer in
// the list.
Light::~Light() {
    Registry::Remove(this);
}
void Light::OnEnable() {
    Registry::Add(this);
}
void Light::OnDisable() {
    Registry::Remove(this);
}
const std::vector<Light*>& Light::AllLights() {
    return Registry::List();
}

DirectionalLightData Light::MakeLightData() const {
    DirectionalLightData d;
    const Transform* t = GetTransform();
    d.direction = t ? t->Forward() : Vector3(0.0f, 0.0f, 1.0f);
    d.color = Vector3(color_.r, color_.g, color_.b);
    d.intensity = intensity_;
    return d;
}

}  // namespace engine

namespace engine {

void Light::Serialize(Archive& ar) {
    ar.Field("_color", color_, engine::Color(1.0f, 0.96f, 0.84f, 1.0f));
    ar.Field("_intensity", intensity_, 1.0f);
    // Reading bypasses SetIntensity, so its lower limit is repeated here: -2 becomes 0.
    if (ar.IsReading() && intensity_ < 0.0f) intensity_ = 0.0f;
    ar.Field("_bakingOutput", bakingOutput_);
}

}  // namespace engine
