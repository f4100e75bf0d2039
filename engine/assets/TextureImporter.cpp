/*
 * Builds a texture and a sprite from one picture file and its settings. Both paths read the
 * settings anew from the load context; MakeSprite then fits them to the real picture size, warning
 * and falling back where they do not fit.
 */
#include "engine/assets/TextureImporter.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Archive.h"

namespace engine {

// The defaults here repeat the member initialisers in the header; change both together.
void TextureImporter::Serialize(Archive& ar) {
    ar.Field("_filterMode", _filterMode, FilterMode::Bilinear);
    ar.Field("_wrapMode", _wrapMode, TextureWrapMode::Repeat);
    ar.Field("_spriteRect", _spriteRect, Rect());
    ar.Field("_spritePivot", _spritePivot, Vector2(0.5f, 0.5f));
    ar.Field("_spritePixelsPerUnit", _spritePixelsPerUnit, 100.0f);
    ar.Field("_spriteBorder", _spriteBorder, Vector4(0.0f));
}

namespace {
TextureImporter ReadSettings(AssetLoadContext& load) {
    TextureImporter settings;
    Archive ar(load.ctx, load.data);
    settings.Serialize(ar);
    ar.ReportUnknownFields();
    return settings;
}
}  // namespace

std::shared_ptr<Texture2D> TextureImporter::LoadTexture(AssetLoadContext& load) {
    Image image = Image::LoadFile(load.file.string());
    if (image.Empty()) {
        Log::Errorf("Texture2D '{}' is not a picture that can be read; not loaded", load.display);
        return nullptr;
    }
    TextureImporter settings = ReadSettings(load);
    auto texture = std::make_shared<Texture2D>(std::move(image), load.file.stem().string());
    texture->SetFilter(settings._filterMode);
    texture->SetWrap(settings._wrapMode);
    return texture;
}

// A null texture is passed on without a log line, since LoadTexture logs an unreadable picture
// itself.
std::shared_ptr<Sprite> TextureImporter::MakeSprite(std::shared_ptr<Texture2D> texture,
                                                    AssetLoadContext& load) {
    if (!texture) return nullptr;
    TextureImporter settings = ReadSettings(load);
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    Rect rect = settings._spriteRect;
    // A 0 x 0 rectangle quietly means the whole picture, while 32 x 0 has one side set and warns
    // first.
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        if (rect.width != 0.0f || rect.height != 0.0f)
            load.ctx.Warn("\"_spriteRect\" has no area; the whole picture is used");
        rect = Rect(0.0f, 0.0f, w, h);
    } else if (rect.x < 0.0f || rect.y < 0.0f || rect.xMax() > w || rect.yMax() > h) {
        load.ctx.Warn("\"_spriteRect\" reaches outside the " + std::to_string(texture->Width()) + "x" +
                      std::to_string(texture->Height()) + " picture; the whole picture is used");
        rect = Rect(0.0f, 0.0f, w, h);
    }
    if (settings._spritePixelsPerUnit <= 0.0f) {
        load.ctx.Warn("\"_spritePixelsPerUnit\" must be above 0; 100 is used");
        settings._spritePixelsPerUnit = 100.0f;
    }
    Vector4 border = settings._spriteBorder;
    const bool negative = border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0;
    // Tested against the final rectangle, after any fallback above. Left plus right must fit the
    // width and bottom plus top the height: at width 32, 20 + 12 passes, while 20 + 13 drops all
    // four borders.
    if (negative || border.x + border.z > rect.width || border.y + border.w > rect.height) {
        load.ctx.Warn("\"_spriteBorder\" does not fit the sprite rectangle; no nine-slice borders");
        border = Vector4(0.0f);
    }
    auto sprite =
        Sprite::Create(std::move(texture), rect, settings._spritePivot, settings._spritePixelsPerUnit);
    sprite->border = border;
    sprite->name = load.file.stem().string();
    return sprite;
}

}  // namespace engine
