/*
 * Stores a material's shader kind, main colour and texture, and maps of further named properties,
 * and converts shader kinds to and from the names used in data. The names "_Color" and "_MainTex"
 * are routed to dedicated members instead of the maps, so both ways of access see the same value.
 * Lookups of a missing name return a default and add nothing to the maps.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"
#include "engine/data/Archive.h"

namespace engine {

Material::Material(ShaderKind shader, std::string name) : name_(std::move(name)), shader_(shader) {}

// Gives one name per kind, so an alias is not kept: a material created as "Unlit/Color" is written
// as "Unlit".
std::string_view Material::ShaderName(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Lit:
            return "Standard";
        case ShaderKind::Unlit:
            return "Unlit";
        case ShaderKind::Skybox:
            return "Skybox/Gradient";
    }
    return "Standard";
}

// On failure kind is left untouched; Create and Serialize both rely on this to keep the value they
// had before.
bool Material::ShaderFromName(std::string_view shaderName, ShaderKind& kind) {
    if (shaderName == "Standard" || shaderName == "Lit")
        kind = ShaderKind::Lit;
    else if (shaderName == "Unlit" || shaderName == "Unlit/Color" || shaderName == "Unlit/Texture")
        kind = ShaderKind::Unlit;
    else if (shaderName == "Skybox" || shaderName == "Skybox/Gradient")
        kind = ShaderKind::Skybox;
    else
        return false;
    return true;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    // This initial value is the fallback when the name is unknown.
    ShaderKind kind = ShaderKind::Lit;
    if (!ShaderFromName(shaderName, kind))
        Log::Warningf("Material '{}': unknown shader '{}'; using Standard", name, shaderName);
    return std::make_shared<Material>(kind, std::move(name));
}

void Material::Serialize(Archive& ar) {
    std::string shader(ShaderName(shader_));
    ar.Field("_shader", shader, std::string("Standard"));
    // The tests run in order: writing stops at the first, an unchanged name at the second, and
    // only a differing name is parsed. "Unlit/Texture" read into a lit material differs from
    // "Standard", so the parse switches shader_ to Unlit.
    if (ar.IsReading() && shader != ShaderName(shader_) && !ShaderFromName(shader, shader_))
        ar.Reader()->Warn("unknown shader '" + shader + "'; the shader is left as " +
                          std::string(ShaderName(shader_)));
    ar.Field("_color", color_, engine::Color::white);
    ar.Field("_mainTexture", mainTexture_, nullptr);
    ar.Field("_mainTextureScale", texScale_, Vector2(1.0f));
    ar.Field("_mainTextureOffset", texOffset_, Vector2(0.0f));
    ar.Field("_blend", blend_, BlendMode::Opaque);
    ar.Field("_renderQueue", renderQueue_, -1);
    ar.Field("_colors", colors_);
    ar.Field("_floats", floats_);
    ar.Field("_textures", textures_);
}

std::shared_ptr<Material> Material::CreateSkyboxGradient(engine::Color top, engine::Color horizon,
                                                         engine::Color bottom, float exponent) {
    auto m = std::make_shared<Material>(ShaderKind::Skybox, "Skybox");
    m->SetColor("_TopColor", top);
    m->SetColor("_HorizonColor", horizon);
    m->SetColor("_BottomColor", bottom);
    m->SetFloat("_Exponent", exponent);
    return m;
}

std::shared_ptr<Material> Material::CreateSkyboxColor(engine::Color colour) {
    // With three equal colours there is nothing to blend, so the exponent has no visible effect.
    return CreateSkyboxGradient(colour, colour, colour, 1.0f);
}

int Material::RenderQueue() const {
    // Any negative value means "choose by blend mode", while 0 is a real queue. Additive shares
    // 3000 with Transparent.
    if (renderQueue_ >= 0) return renderQueue_;
    return blend_ == BlendMode::Opaque ? 2000 : 3000;
}

// The two built-in names count as present even when no main texture is set.
bool Material::HasProperty(const std::string& name) const {
    return name == "_Color" || name == "_MainTex" || colors_.count(name) || floats_.count(name) ||
           textures_.count(name);
}

engine::Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color_;
    const auto it = colors_.find(name);
    return it != colors_.end() ? it->second : engine::Color();
}

void Material::SetColor(const std::string& name, engine::Color c) {
    if (name == "_Color") {
        color_ = c;
        return;
    }
    colors_[name] = c;
}

// A missing property and one set to 0 both read as 0; HasProperty tells them apart.
float Material::GetFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetFloat(const std::string& name, float v) {
    floats_[name] = v;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    if (name == "_MainTex") return mainTexture_;
    const auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> t) {
    if (name == "_MainTex") {
        mainTexture_ = std::move(t);
        return;
    }
    // Setting null keeps the entry, so HasProperty still reports the name.
    textures_[name] = std::move(t);
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The assignment below overwrites name_ too, so it is saved first. Textures are held by shared
    // pointer, so both materials then refer to the same ones.
    const std::string keep = name_;
    *this = other;
    name_ = keep;
}

}  // namespace engine
