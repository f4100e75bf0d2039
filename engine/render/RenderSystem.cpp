/*
 * Drives a frame from gathered scene data to device calls. OnFrameStart brings the screen size and
 * vsync up to date, then OnRender opens the device frame, fills scene_ through Collect, draws the
 * camera views and the overlays, serves picture requests and closes the frame. Overlays,
 * contributors and picture requests wait in member lists until OnRender uses them; the first two
 * stay until removed, while requests are dropped once served.
 */
#include "engine/render/RenderSystem.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

RenderSystem::RenderSystem(const RenderDeviceOptions& options)
    : RenderSystem(RenderDevice::Create(options)) {}

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {
    if (!device_) {
        // Only a caller that forbade fallbacks gets here with nothing; keep running headless.
        Log::Warning("RenderSystem: no render device; using the null device");
        RenderDeviceOptions o;
        o.mode = RenderMode::Headless;
        device_ = RenderDevice::Create(o);
    }
    // The device starts as its options say; later changes of the vsync count reach it.
    QualitySettings::SetVSyncCount(device_->VSync() ? 1 : 0);
    // Remembers the count the device already has, so OnFrameStart calls SetVSync only after
    // somebody changes the setting.
    appliedVSync_ = QualitySettings::VSyncCount();
    Hook();
}

// The hook captures this and is held by the static Screen, so it must be cleared before device_
// goes away; otherwise a later resize would call into a destroyed object.
RenderSystem::~RenderSystem() {
    Screen::SetResizeHook(nullptr);
}

void RenderSystem::Hook() {
    const Vector2Int size = device_->Size();
    Screen::UpdateSize(size.x, size.y);
    Screen::SetDpi(device_->Dpi());
    Screen::SetResizeHook([this](int w, int h) { device_->Resize(w, h); });
}

void RenderSystem::RequestScreenshot(std::string path) {
    screenshots_.push_back(std::move(path));
}

void RenderSystem::CaptureNextFrame(std::function<void(const Image&)> fn) {
    captures_.push_back(std::move(fn));
}

int RenderSystem::AddOverlay(Overlay overlay, int order) {
    // Overlays, mesh overlays and scene contributors draw their ids from this one counter, so an
    // id names one entry across both lists and is not handed out again after removal.
    const int id = nextOverlay_++;
    overlays_.push_back({id, order, std::move(overlay), nullptr});
    // The sort is stable, so overlays of equal order run in the order they were added. Sorting
    // here lets OnRender walk the list as it stands.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

int RenderSystem::AddMeshOverlay(MeshOverlay overlay, int order) {
    const int id = nextOverlay_++;
    overlays_.push_back({id, order, nullptr, std::move(overlay)});
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

int RenderSystem::AddSceneContributor(SceneContributor contributor) {
    const int id = nextOverlay_++;
    contributors_.emplace_back(id, std::move(contributor));
    return id;
}

void RenderSystem::RemoveSceneContributor(int id) {
    std::erase_if(contributors_, [id](const auto& e) { return e.first == id; });
}

std::vector<Camera*> RenderSystem::CamerasInDrawOrder() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
        // True sorts first, so cameras with a target texture come before screen cameras whatever
        // their depth; a screen camera can then show a texture drawn in the same frame. For
        // example, a texture camera at depth 5 draws before a screen camera at depth 0.
        if (ta != tb) return ta;
        return a->Depth() < b->Depth();
    });
    return cameras;
}

RenderView RenderSystem::MakeOverlayView(Vector2Int size) {
    // Screen pixels seen like a camera at the screen looking along +z; z only orders, within
    // a generous range, and nothing is tested against depth.
    constexpr float kRange = 100000.0f;
    // A minimised window can report a size of 0; at least one pixel keeps glm::ortho from dividing
    // by zero.
    const float w = static_cast<float>(std::max(size.x, 1)), h = static_cast<float>(std::max(size.y, 1));
    RenderView v;
    v.overlay = true;
    v.clearFlags = CameraClearFlags::Nothing;
    v.pixelRect = engine::Rect(0.0f, 0.0f, w, h);
    // glm::ortho expects a view that looks along -z, so z is flipped: a point at z = 5 lands at
    // -5, in front of the viewer. x and y stay in pixels with the origin at the lower left.
    v.view = glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    v.projection = glm::ortho(0.0f, w, 0.0f, h, -kRange, kRange);
    v.position = Vector3(w * 0.5f, h * 0.5f, -kRange);
    return v;
}

void RenderSystem::OnFrameStart() {
    // A window may have been resized since the last frame.
    const Vector2Int size = device_->Size();
    if (size.x != Screen::Width() || size.y != Screen::Height()) Screen::UpdateSize(size.x, size.y);
    if (QualitySettings::VSyncCount() != appliedVSync_) {
        appliedVSync_ = QualitySettings::VSyncCount();
        device_->SetVSync(appliedVSync_ > 0);
    }
}

void RenderSystem::Collect() {
    // scene_ is a member that outlives the frame, so it is emptied first; otherwise draws would
    // pile up from frame to frame. Contributors run last and see a scene that already holds the
    // environment, light, renderers and lines.
    scene_.Clear();
    scene_.environment = RenderSettings::Current();
    for (const Light* l : Light::AllLights()) {
        scene_.lights.push_back(l->MakeLightData());
        break;  // one directional light lights the scene
    }
    for (Renderer* r : Renderer::AllRenderers())
        r->CollectDraws(scene_);
    DebugDraw::Collect(scene_.lines);
    // Copy: a contributor may add or remove contributors.
    const auto contributors = contributors_;
    for (const auto& [id, fn] : contributors)
        fn(scene_);
}

void RenderSystem::OnRender() {
    const bool graphics = device_->HasGraphics();
    device_->BeginFrame();
    if (graphics || collectAlways_) Collect();
    const std::vector<Camera*> cameras = CamerasInDrawOrder();
    // Target textures are in use from the first frame a camera holds one, graphics or not.
    for (const Camera* c : cameras)
        if (const auto& t = c->TargetTexture(); t && !t->IsCreated()) t->Create();
    // Without graphics the overlay callbacks are not called at all, even when collecting was
    // forced on, but the picture requests below are still answered.
    if (graphics) {
        for (const Camera* c : cameras)
            device_->DrawView(c->MakeRenderView(), scene_);
        quads_.clear();
        // Copy: an overlay may add or remove overlays.
        const std::vector<OverlayEntry> overlays = overlays_;
        bool overlayPassDone = false;
        // Flushes the quads of negative orders, then draws the overlay view on top. With orders
        // -5, 0 and 3 it runs once, just before the overlay of order 0; with only negative orders,
        // or no overlays, the call after the loop runs it.
        const auto overlayPass = [&] {
            device_->DrawScreenQuads(quads_);
            quads_.clear();
            device_->DrawView(MakeOverlayView(device_->Size()), scene_);
            overlayPassDone = true;
        };
        for (const auto& o : overlays) {
            if (!overlayPassDone && o.order >= 0) overlayPass();
            if (o.fn) o.fn(quads_);
            if (!o.meshFn) continue;
            // Quads gathered so far go first, so the order of overlays holds.
            device_->DrawScreenQuads(quads_);
            quads_.clear();
            mesh_.Clear();
            o.meshFn(mesh_);
            device_->DrawScreenMesh(mesh_);
        }
        if (!overlayPassDone) overlayPass();
        device_->DrawScreenQuads(quads_);
    }
    if (!screenshots_.empty() || !captures_.empty()) {
        // One readback serves every screenshot and capture of the frame, and it happens before
        // EndFrame closes the frame.
        const Image picture = device_->ReadPixels();
        for (const std::string& path : screenshots_) {
            if (picture.Empty()) {
                Log::Errorf("Screenshot '{}' not written: the {} renderer draws no picture", path,
                            ToString(device_->Mode()));
                lastScreenshotOk_ = false;
                continue;
            }
            // With several paths in one frame, the flag ends up telling only how the last one
            // went.
            lastScreenshotOk_ = picture.WritePng(path);
            if (lastScreenshotOk_) Log::Infof("Screenshot written: {}", path);
        }
        screenshots_.clear();
        // The list is moved out before the callbacks run, so one that calls CaptureNextFrame adds
        // to the emptied member and is served next frame, instead of growing the vector being
        // looped over.
        auto captures = std::move(captures_);
        captures_.clear();
        for (auto& fn : captures)
            fn(picture);
    }
    device_->EndFrame();
    DebugDraw::Advance(Time::UnscaledDeltaTime());
}

}  // namespace engine
