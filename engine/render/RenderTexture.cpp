/*
 * Keeps the size, depth and created flag of a texture that cameras draw into. Setters check their
 * values first, then drop the GPU copy through Release only when something really changed; no GPU
 * object is made here.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/data/Archive.h"
#include "engine/render/detail/GpuResource.h"

#include <algorithm>

namespace engine {
namespace {

int ClampSize(int v, const char* what) {
    const int c = std::clamp(v, 1, RenderTexture::kMaxSize);
    if (c != v)
        Log::Warningf("RenderTexture: {} {} is outside 1..{}; using {}", what, v, RenderTexture::kMaxSize, c);
    return c;
}

int CheckDepth(int depth) {
    if (depth == 0 || depth == 16 || depth == 24) return depth;
    Log::Warningf("RenderTexture: depth {} is not 0, 16 or 24; using 24", depth);
    return 24;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture2D(RenderTargetTag{}, ClampSize(width, "width"), ClampSize(height, "height")),
      depth_(CheckDepth(depth)) {
    SetFilter(FilterMode::Bilinear);
    SetWrap(TextureWrapMode::Clamp);
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::SetSize(int width, int height) {
    width = ClampSize(width, "width");
    height = ClampSize(height, "height");
    // Compares the clamped values: asking for 5000 on a texture already 4096 wide, at the same
    // height, keeps the GPU copy.
    if (width == targetWidth_ && height == targetHeight_) return;
    targetWidth_ = width;
    targetHeight_ = height;
    Release();
    Apply();
}

void RenderTexture::SetDepth(int depth) {
    depth = CheckDepth(depth);
    if (depth == depth_) return;
    depth_ = depth;
    Release();
    Apply();
}

bool RenderTexture::Create() {
    // Only sets the flag, which stops RenderSystem from calling this again each frame until
    // Release clears it.
    created_ = true;
    return true;
}

void RenderTexture::Serialize(Archive& ar) {
    int width = Width(), height = Height(), depth = depth_;
    ar.Field("_width", width, 256);
    ar.Field("_height", height, 256);
    ar.Field("_depth", depth, 24);
    // Reading goes through the setters, so sizes and depths from a file get the same checks as
    // those from code.
    if (ar.IsReading()) {
        SetSize(width, height);
        SetDepth(depth);
    }
}

void RenderTexture::Release() {
    GpuSlot().reset();
    created_ = false;
}

}  // namespace engine
