#include "engine/render/CameraMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>

using namespace engine;

namespace {

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}
bool Near(const Vector2& a, const Vector2& b, float eps) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

Quaternion Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0));
}

CameraLens Perspective(float fov) {
    CameraLens l;
    l.fieldOfView = fov;
    l.nearClipPlane = 0.5f;
    l.farClipPlane = 100.0f;
    return l;
}

CameraLens Ortho(float size) {
    CameraLens l;
    l.orthographic = true;
    l.orthographicSize = size;
    l.nearClipPlane = 0.5f;
    l.farClipPlane = 100.0f;
    return l;
}

struct ProjectCase {
    const char* name;
    CameraLens lens;
    Vector3 position;
    Quaternion rotation;
    Vector2 screen;
    Vector3 world;
    Vector3 expectedScreen;  // pixels from the bottom-left, z = depth
};

}  // namespace

TEST(CameraMath, WorldToScreenTable) {
    CameraLens rightHalf = Perspective(90);
    rightHalf.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    const ProjectCase cases[] = {
        // 90 degrees on a square screen: the edges are at 45 degrees.
        {"centre", Perspective(90), {0, 0, 0}, Yaw(0), {100, 100}, {0, 0, 5}, {50, 50, 5}},
        {"right edge", Perspective(90), {0, 0, 0}, Yaw(0), {100, 100}, {2, 0, 2}, {100, 50, 2}},
        {"top edge", Perspective(90), {0, 0, 0}, Yaw(0), {100, 100}, {0, 3, 3}, {50, 100, 3}},
        // A wide screen widens the view, not the height.
        {"wide", Perspective(90), {0, 0, 0}, Yaw(0), {200, 100}, {4, 0, 2}, {200, 50, 2}},
        {"camera moved", Perspective(90), {10, 0, -4}, Yaw(0), {100, 100}, {10, -1, -3}, {50, 0, 1}},
        // Turned to look along +X: -Z is on the right (left-handed, +Y up).
        {"yaw 90 centre", Perspective(90), {0, 0, 0}, Yaw(90), {100, 100}, {4, 0, 0}, {50, 50, 4}},
        {"yaw 90 right", Perspective(90), {0, 0, 0}, Yaw(90), {100, 100}, {4, 0, -4}, {100, 50, 4}},
        // Orthographic: size is half the height; width follows the aspect.
        {"ortho", Ortho(5), {0, 0, 0}, Yaw(0), {200, 100}, {5, 2.5f, 3}, {150, 75, 3}},
        {"ortho far away", Ortho(5), {0, 0, 0}, Yaw(0), {200, 100}, {5, 2.5f, 90}, {150, 75, 90}},
        // A camera drawing into the right half of the screen.
        {"viewport", rightHalf, {0, 0, 0}, Yaw(0), {200, 100}, {0, 0, 1}, {150, 50, 1}},
        {"behind", Perspective(90), {0, 0, 0}, Yaw(0), {100, 100}, {0, 0, -2}, {50, 50, -2}},
    };
    for (const auto& c : cases) {
        const CameraProjection p(c.lens, c.position, c.rotation, c.screen);
        EXPECT_TRUE(Near(p.WorldToScreenPoint(c.world), c.expectedScreen))
            << c.name << ": got " << p.WorldToScreenPoint(c.world).x << ", "
            << p.WorldToScreenPoint(c.world).y << ", " << p.WorldToScreenPoint(c.world).z;
        // The way back gives the same world point (except behind the camera, where the
        // projection folds over).
        if (c.expectedScreen.z > 0) {
            EXPECT_TRUE(Near(p.ScreenToWorldPoint(c.expectedScreen), c.world)) << c.name << " (back)";
        }
    }
}

TEST(CameraMath, ScreenPointToRayPassesThroughThePointsThatProjectThere) {
    const Quaternion tilted = Yaw(30) * glm::angleAxis(glm::radians(20.0f), Vector3(1, 0, 0));
    for (const CameraLens& lens : {Perspective(60), Ortho(4)}) {
        const CameraProjection p(lens, {1, 2, 3}, tilted, {540, 960});
        for (const Vector2& pixel : {Vector2(270, 480), Vector2(0, 0), Vector2(500, 100)}) {
            const Ray ray = p.ScreenPointToRay(pixel);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // The ray starts on the near plane at that pixel...
            EXPECT_TRUE(Near(p.WorldToScreenPoint(ray.origin), {pixel, lens.nearClipPlane}));
            // ...and every point along it projects to the same pixel.
            EXPECT_TRUE(Near(Vector2(p.WorldToScreenPoint(ray.GetPoint(25.0f))), pixel, 1e-2f))
                << lens.orthographic;
        }
        // The centre ray runs along the camera's forward axis.
        EXPECT_TRUE(Near(p.ScreenPointToRay({270, 480}).direction, p.Forward()));
    }
    // Orthographic rays are parallel.
    const CameraProjection o(Ortho(4), {0, 0, 0}, tilted, {540, 960});
    EXPECT_TRUE(Near(o.ScreenPointToRay({0, 0}).direction, o.ScreenPointToRay({540, 960}).direction));
}

TEST(CameraMath, ViewportAndScreenConversionsFollowTheCameraRect) {
    CameraLens lens = Perspective(60);
    lens.rect = {0.25f, 0.5f, 0.5f, 0.5f};
    const CameraProjection p(lens, {0, 0, 0}, Yaw(0), {400, 200});
    EXPECT_EQ(p.PixelRect(), Rect(100, 100, 200, 100));
    EXPECT_FLOAT_EQ(p.Aspect(), 2.0f);
    EXPECT_TRUE(Near(p.ScreenToViewportPoint({100, 100, 7}), {0, 0, 7}));
    EXPECT_TRUE(Near(p.ViewportToScreenPoint({1, 1, 2}), {300, 200, 2}));
    // A rect hanging off the screen is clamped to it.
    EXPECT_EQ(CameraProjection::MakePixelRect({0.5f, -0.5f, 1.0f, 1.0f}, {100, 100}), Rect(50, 0, 50, 50));
}

TEST(CameraMath, DegenerateInputsGiveFiniteResults) {
    CameraLens lens = Perspective(0);  // no field of view
    lens.nearClipPlane = 0;
    lens.farClipPlane = 0;
    for (const Vector2& screen : {Vector2(0, 0), Vector2(100, 0)}) {
        const CameraProjection p(lens, {0, 0, 0}, Quaternion(0, 0, 0, 0), screen);
        const Vector3 s = p.WorldToScreenPoint({1, 2, 3});
        const Ray r = p.ScreenPointToRay({5, 5});
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
        EXPECT_TRUE(std::isfinite(r.direction.x) && std::isfinite(r.origin.y));
        EXPECT_TRUE(std::isfinite(p.ProjectionMatrix()[0][0]));
    }
    const CameraProjection p(Perspective(60), {0, 0, 0}, Yaw(0), {100, 100});
    const Vector3 eye = p.WorldToScreenPoint({0, 0, 0});  // the eye itself
    EXPECT_TRUE(std::isfinite(eye.x) && std::isfinite(eye.y));
}
