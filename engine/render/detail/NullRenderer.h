/*
 * Answers the device calls from a stored size and vsync flag and leaves the drawing calls empty,
 * so a frame loop can run the same sequence without graphics.
 */
#pragma once
// The renderer of headless runs: keeps a target size and counts nothing; no GL at all.
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine::render::detail {

class NullRenderer final : public RenderDevice {
public:
    NullRenderer(int width, int height) : size_(std::max(width, 1), std::max(height, 1)) {}

    RenderMode Mode() const override { return RenderMode::Headless; }
    bool HasGraphics() const override { return false; }
    glm::ivec2 Size() const override { return size_; }
    // The same floor as in the constructor: Resize(0, 720) gives 1x720, so an aspect ratio never
    // divides by zero.
    void Resize(int width, int height) override { size_ = {std::max(width, 1), std::max(height, 1)}; }
    void SetVSync(bool on) override { vsync_ = on; }
    bool VSync() const override { return vsync_; }
    std::string Description() const override { return "none"; }

    void BeginFrame() override { stats_ = {}; }
    void DrawView(const RenderView&, const RenderScene&) override {}
    void DrawScreenQuads(const std::vector<ScreenQuad>&) override {}
    // The image is empty whatever Size() says, so check it before reading pixels.
    Image ReadPixels() override { return {}; }
    void EndFrame() override {}

private:
    glm::ivec2 size_;
    bool vsync_ = false;
};

}  // namespace engine::render::detail
