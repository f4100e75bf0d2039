#pragma once
// How a picture file (PNG, or anything stb_image reads) becomes a Texture2D and a Sprite. The
// settings sit in "<file>.meta.json" beside the picture; every key is optional:
//     {"$guid": "<32 hex>",
//      "_filterMode": "Bilinear",           Point | Bilinear | Trilinear
//      "_wrapMode": "Repeat",               Repeat | Clamp
//      "_spriteRect": {"x": 0, "y": 0, "width": 32, "height": 32},   pixels from the bottom-left;
//                                           absent: the whole picture
//      "_spritePivot": [0.5, 0.5],          0..1 of the rectangle
//      "_spritePixelsPerUnit": 100,
//      "_spriteBorder": [0, 0, 0, 0]}       nine-slice left, bottom, right, top, in pixels
// A picture that cannot be read is a log line naming it and no asset; settings that do not fit
// the picture (a rectangle outside it, borders wider than the rectangle) are warnings, and the
// nearest sensible value is used.
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Archive;

class TextureImporter {
public:
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    Rect _spriteRect;
    Vector2 _spritePivot{0.5f, 0.5f};
    float _spritePixelsPerUnit = 100.0f;
    Vector4 _spriteBorder{0.0f};

    void Serialize(Archive& ar);

    static std::shared_ptr<Texture2D> LoadTexture(AssetLoadContext& load);
    // A sprite of `texture` (the texture asset of the same file).
    static std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture2D> texture, AssetLoadContext& load);
};

}  // namespace engine
