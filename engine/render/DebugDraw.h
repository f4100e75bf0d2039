#pragma once
// Debug lines in world space, drawn over the scene by every camera. A line lasts one frame unless
// given a duration in seconds.
#include "engine/base/Color.h"
#include "engine/render/RenderFrame.h"

#include "engine/base/MathTypes.h"

#include <vector>

namespace engine {

class DebugDraw {
public:
    static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::white,
                     float duration = 0.0f);
    static void Ray(const Vector3& origin, const Vector3& direction, const Color& color = Color::white,
                    float duration = 0.0f);
    // Twelve edges of an axis-aligned box.
    static void Box(const Vector3& center, const Vector3& size, const Color& color = Color::white,
                    float duration = 0.0f);

    // Appends the lines alive now.
    static void Collect(std::vector<DebugLine>& out);
    // Ages the lines by `seconds` after a frame was drawn; one-frame lines go.
    static void Advance(float seconds);
    static void Clear();
    static size_t Count();

private:
    struct Timed {
        DebugLine line;
        float remaining;
    };
    static inline std::vector<Timed> lines_;
};

}  // namespace engine
