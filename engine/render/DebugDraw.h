#pragma once
// Debug lines in world space, drawn over the scene by every camera. A line lasts one frame unless
// given a duration in seconds.
#include "engine/render/RenderFrame.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class DebugDraw {
public:
    static void Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color = glm::vec4(1.0f),
                     float duration = 0.0f);
    static void Ray(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color = glm::vec4(1.0f),
                    float duration = 0.0f);
    // Twelve edges of an axis-aligned box.
    static void Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color = glm::vec4(1.0f),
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
