/*
 * Checks the edge rules of the 2D Rect and the 3D Bounds, which differ: a Rect leaves out its max
 * edges and needs shared interior to overlap, while Bounds count their faces as inside and as
 * touching. Rect is built from a corner and a size, Bounds from a center and a full size.
 */
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Rect, EdgesAndContainment) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40);
    EXPECT_EQ(r.yMax(), 60);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));   // min edges inside
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));  // max edges outside
    EXPECT_FALSE(r.Contains(Vector2(9.9f, 30)));
    Rect moved = r;
    moved.SetXMin(0);  // the right edge stays
    EXPECT_EQ(moved.xMax(), 40);
    EXPECT_EQ(moved.width, 40);
}

TEST(Rect, OverlapNeedsSharedInterior) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching only
    EXPECT_FALSE(a.Overlaps(Rect(15, 15, 10, 10)));
    // With a negative size the second edge lies before the first; the flag asks for the edges to
    // be put in order before the test.
    const Rect inverted(10, 10, -5, -5);  // covers 5..10
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds b(Vector3(0.0f), Vector3(2.0f));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));  // already inside: no change
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans -6..-4 in y and lies inside on x and z, so only the lower y face moves and
    // the height becomes 1 - (-6) = 7.
    b.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(1, 2, 1)));
    EXPECT_EQ(b.min(), Vector3(-1, -6, -1));
    EXPECT_EQ(b.size(), Vector3(4, 7, 2));
}

TEST(Bounds, ContainsIntersectsAndClosestPoint) {
    Bounds b(Vector3(1, 1, 1), Vector3(2, 2, 2));  // 0..2 on each axis
    EXPECT_TRUE(b.Contains(Vector3(0, 2, 1)));     // faces count
    EXPECT_FALSE(b.Contains(Vector3(2.01f, 1, 1)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching at x = 2
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.5f, 1, 1), Vector3(2, 2, 2))));
    // Each axis is clamped to 0..2 by itself, so the offset is (3, 0, -3), whose squares make the
    // 18 below.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 1, -3)), Vector3(2, 1, 0));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 1, -3)), 9 + 9);
    // Expand adds to the full size, one unit on each side.
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(4, 4, 4));
    EXPECT_EQ(b.center, Vector3(1, 1, 1));
}

}  // namespace
