#pragma once
// RawImage: draws a whole texture (or a part given by uvRect) without sprite data; for
// pictures made at run time such as render targets or downloaded images.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class RawImage : public Graphic {
public:
    void Serialize(engine::Archive& ar);
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    // Part of the texture shown, as fractions from its bottom-left corner.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r);

    std::shared_ptr<Texture2D> MainTexture() const override {
        return texture_ ? texture_ : Texture2D::White();
    }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
