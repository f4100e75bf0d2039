/*
 * Builds textures from images or files, and sprites that share ownership of the texture they cut
 * from. Loading a sprite goes through the texture loader, so a failed load still yields a usable
 * sprite, one pixel in size.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"

#include <filesystem>

namespace engine {

Texture2D::Texture2D(int width, int height, glm::u8vec4 fill) : image_(width, height, fill) {}

Texture2D::Texture2D(Image image, std::string name) : image_(std::move(image)), name_(std::move(name)) {}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    Image img = Image::LoadFile(path);
    const std::string name = std::filesystem::path(path).stem().string();
    if (img.Empty()) {
        Log::Warningf("Texture2D: '{}' could not be loaded; using a white texture", path);
        return std::make_shared<Texture2D>(Image(1, 1, {255, 255, 255, 255}), name);
    }
    return std::make_shared<Texture2D>(std::move(img), name);
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    // Created on the first call and shared by all callers, so an edit to it shows wherever it is
    // used.
    static const auto white = std::make_shared<Texture2D>(Image(1, 1, {255, 255, 255, 255}), "White");
    return white;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // Both sides must be zero or less to mean the whole texture; a rectangle with one positive
    // side is kept as given.
    if (texture && rect.width <= 0.0f && rect.height <= 0.0f) {
        rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    }
    // The name has to be read before the next line moves the texture away.
    if (texture) s->name = texture->Name();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::string& path) {
    return Create(Texture2D::LoadFromFile(path));
}

Vector4 Sprite::UVRect() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // On a 64 x 32 texture, a rectangle at (16, 8) sized 16 x 8 gives 0.25, 0.25, 0.5, 0.5.
    return {rect.x / w, rect.y / h, rect.xMax() / w, rect.yMax() / h};
}

}  // namespace engine
