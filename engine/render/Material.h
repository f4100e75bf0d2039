#pragma once
// Materials: which shader draws a surface (lit, unlit, gradient skybox), its main colour and
// texture, blending, and named colour/float/texture properties. Renderers share a material
// through a shared_ptr; a per-renderer copy is an ordinary copy.
#include "engine/base/Color.h"
#include "engine/data/EnumNames.h"
#include "engine/render/Texture2D.h"

#include "engine/base/MathTypes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class ShaderKind {
    Lit,     // ambient + one directional light + fog
    Unlit,   // colour (times texture when one is set) + fog
    Skybox,  // vertical gradient _TopColor / _HorizonColor / _BottomColor, sharpened by _Exponent
};

enum class BlendMode { Opaque, Transparent, Additive };

inline std::span<const EnumName<BlendMode>> EnumNames(BlendMode) {
    static constexpr EnumName<BlendMode> names[] = {{BlendMode::Opaque, "Opaque"},
                                                    {BlendMode::Transparent, "Transparent"},
                                                    {BlendMode::Additive, "Additive"}};
    return names;
}

class Archive;

class Material {
public:
    static constexpr std::string_view AssetTypeName = "Material";

    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});

    // Shader names as data files write them: "Standard"/"Lit", "Unlit", "Unlit/Color",
    // "Unlit/Texture", "Skybox", "Skybox/Gradient". An unknown name logs and gives a lit material.
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = {});
    static std::shared_ptr<Material> CreateSkyboxGradient(engine::Color top, engine::Color horizon,
                                                          engine::Color bottom, float exponent = 1.0f);
    static std::shared_ptr<Material> CreateSkyboxColor(engine::Color colour);
    static std::string_view ShaderName(ShaderKind kind);
    // False for a name that is not one of the above.
    static bool ShaderFromName(std::string_view shaderName, ShaderKind& kind);

    // Data files ("X.asset.json" with "$type": "Material"):
    //   {"_shader": "Unlit/Texture", "_color": [r, g, b, a], "_mainTexture": {"$guid": ...},
    //    "_mainTextureScale": [1, 1], "_mainTextureOffset": [0, 0],
    //    "_blend": "Opaque" | "Transparent" | "Additive", "_renderQueue": 3000 (-1: by blend),
    //    "_colors": {"_TopColor": [...]}, "_floats": {"_Exponent": 1}, "_textures": {"_Detail": {"$path":
    //    ...}}}
    // An unknown shader name is a warning and leaves the shader as it was.
    void Serialize(Archive& ar);

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    ShaderKind Shader() const { return shader_; }
    void SetShader(ShaderKind s) { shader_ = s; }

    // Main colour (`_Color`), white by default.
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color c) { color_ = c; }
    // Main texture (`_MainTex`); empty draws as white.
    const std::shared_ptr<Texture2D>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }
    Vector2 MainTextureScale() const { return texScale_; }
    void SetMainTextureScale(Vector2 s) { texScale_ = s; }
    Vector2 MainTextureOffset() const { return texOffset_; }
    void SetMainTextureOffset(Vector2 o) { texOffset_ = o; }

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode b) { blend_ = b; }
    // Lower queues draw first; opaque 2000, transparent 3000 unless set.
    int RenderQueue() const;
    void SetRenderQueue(int q) { renderQueue_ = q; }

    // Named properties. "_Color" and "_MainTex" reach the main colour and texture.
    bool HasProperty(const std::string& name) const;
    engine::Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, engine::Color c);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> t);

    // Takes the shader and every property of another material.
    void CopyPropertiesFrom(const Material& other);

private:
    std::string name_;
    ShaderKind shader_;
    engine::Color color_ = engine::Color::white;
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 texScale_{1.0f};
    Vector2 texOffset_{0.0f};
    BlendMode blend_ = BlendMode::Opaque;
    int renderQueue_ = -1;
    std::map<std::string, engine::Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

}  // namespace engine
