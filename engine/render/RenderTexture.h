#pragma once
// A texture that a camera draws into (Camera::SetTargetTexture) and the user interface shows
// (RawImage), such as a character preview in a popup. It has a size and a depth buffer; the
// renderer makes its GPU copy when it is first drawn into or shown and remakes it after a size
// change. Release() frees the GPU copy at once; destroying the texture (its last owner letting
// go) frees it too. Without graphics (the null renderer) nothing is ever made. As data it is an
// "X.asset.json" with "$type": "RenderTexture" and "_width", "_height", "_depth", so a camera's
// target and a raw image can name the one texture.
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace engine {

class Archive;

class RenderTexture : public Texture2D {
public:
    static constexpr std::string_view AssetTypeName = "RenderTexture";

    // Sizes are clamped to 1..kMaxSize with a log line; depth is the depth buffer's bits (0, 16
    // or 24; anything else logs and uses 24).
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture();

    static constexpr int kMaxSize = 4096;

    int Depth() const { return depth_; }
    // Changing the size or depth releases the GPU copy; the next draw makes a new one.
    void SetSize(int width, int height);
    void SetDepth(int depth);

    // Marks the texture for use; the GPU copy follows on the next draw. True once created.
    bool Create();
    bool IsCreated() const { return created_; }
    // Frees the GPU copy; drawing into it again creates it anew.
    void Release();

    // The size and depth as fields; reading applies them through SetSize and SetDepth.
    void Serialize(Archive& ar);

    // Times a renderer made a GPU copy of this texture (tests see remakes and releases by it).
    int GpuCreations() const { return gpuCreations_; }
    void NoteGpuCreated() const {
        ++gpuCreations_;
        created_ = true;
    }

private:
    int depth_ = 24;
    mutable bool created_ = false;
    mutable int gpuCreations_ = 0;
};

}  // namespace engine
