// What the UI hands the renderer: image meshes (simple, sliced, filled, aspect-fitted), draw
// order, canvas layers and their sorting, clipping by masks, group alpha and batching.
#include <algorithm>
#include <cmath>

#include "UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Lists() hands out a reference to what the UI system just built, so a test finishes reading one
// result before it changes the scene and calls Lists() again.
class DrawListTest : public UITest {
protected:
    const std::vector<CanvasDrawList>& Lists() { return UISystem::Get()->BuildDrawLists(); }
    // Sums half the absolute cross product of each index triple. Taking the absolute value makes
    // the winding irrelevant, and overlapping triangles count twice, so a mesh that covers some
    // part double misses its expected area too. An empty mesh gives 0.
    static float Area(const UIMesh& m) {
        float a = 0.0f;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vector3 p0 = m.vertices[m.indices[i]].position, p1 = m.vertices[m.indices[i + 1]].position,
                          p2 = m.vertices[m.indices[i + 2]].position;
            // For (0,0), (10,0), (0,10) this is |10 * 10 - 0 * 0| * 0.5 = 50. Depth is ignored,
            // which suits flat UI meshes.
            a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
        }
        return a;
    }
    // Minimum corner in x and y, maximum corner in z and w. It reads the vertices and not the
    // indices, so a vertex that no triangle uses would still widen the box.
    static Vector4 Bounds2D(const UIMesh& m) {
        // Starts inside out so that the first vertex replaces all four values. A mesh without
        // vertices returns these limits unchanged.
        Vector4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (const auto& v : m.vertices) {
            b.x = std::min(b.x, v.position.x);
            b.y = std::min(b.y, v.position.y);
            b.z = std::max(b.z, v.position.x);
            b.w = std::max(b.w, v.position.y);
        }
        return b;
    }
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // Its meaning depends on the method: for the straight fills 0 is left or bottom and 1 is right
    // or top, while in the radial cases 0 starts at the bottom and 2 at the top.
    int origin;
    float amount;
    Vector4 bounds;  // x0, y0, x1, y1 of the mesh in the 200 x 100 image's local space
};

class FillTable : public DrawListTest, public ::testing::WithParamInterface<FillCase> {};

// Area and bounds are both needed. Area alone would accept the right share on the wrong side, and
// bounds alone would accept a shape with holes or doubled triangles.
TEST_P(FillTable, FilledImageShowsItsShare) {
    const FillCase& c = GetParam();
    Image* img = MakeImage("bar", Root(), Vector2(0), Vector2(200, 100));
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.amount);
    const UIMesh& mesh = img->GetMesh();
    // One square unit of slack on a full area of 20000 absorbs float error from the sweep's
    // slanted edges.
    EXPECT_NEAR(Area(mesh), 200.0f * 100.0f * c.amount, 1.0f) << c.name;
    const Vector4 b = Bounds2D(mesh);
    EXPECT_NEAR(b.x, c.bounds.x, 1e-3f) << c.name;
    EXPECT_NEAR(b.y, c.bounds.y, 1e-3f) << c.name;
    EXPECT_NEAR(b.z, c.bounds.z, 1e-3f) << c.name;
    EXPECT_NEAR(b.w, c.bounds.w, 1e-3f) << c.name;
}

using FM = Image::FillMethod;
// The pivot is the centre, so x runs from -100 to 100 and y from -50 to 50. A left quarter is 200
// * 0.25 = 50 wide and ends at -50; the bottom 30 percent is 30 high and ends at -20. A quarter
// sweep clockwise from the top fills the upper right quadrant, 100 x 50 = 5000, a quarter of
// 20000.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTable,
    ::testing::Values(FillCase{"left quarter", FM::Horizontal, 0, 0.25f, {-100, -50, -50, 50}},
                      FillCase{"right half", FM::Horizontal, 1, 0.5f, {0, -50, 100, 50}},
                      FillCase{"bottom 30 percent", FM::Vertical, 0, 0.3f, {-100, -50, 100, -20}},
                      FillCase{"top 10 percent", FM::Vertical, 1, 0.1f, {-100, 40, 100, 50}},
                      FillCase{"sweep quarter from top clockwise", FM::Radial360, 2, 0.25f, {0, 0, 100, 50}},
                      FillCase{
                          "sweep half from bottom clockwise", FM::Radial360, 0, 0.5f, {-100, -50, 0, 50}},
                      FillCase{"full sweep", FM::Radial360, 0, 1.0f, {-100, -50, 100, 50}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "left
        // quarter" becomes "left_quarter". Two cases must not end up with the same name after
        // this.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(DrawListTest, EmptyFillDrawsNothing) {
    Image* img = MakeImage("bar", Root(), Vector2(0), Vector2(200, 100));
    img->SetType(Image::Type::Filled);
    img->SetFillAmount(0.0f);
    // At zero the mesh must have no triangles at all, not triangles with zero area.
    EXPECT_TRUE(img->GetMesh().indices.empty());
}

TEST_F(DrawListTest, SlicedImageKeepsBordersAtTheirSize) {
    auto tex = std::make_shared<Texture2D>(30, 30);
    auto sprite = Sprite::Create(tex);
    // The four borders are equal, so the test does not depend on which component belongs to which
    // side.
    sprite->border = Vector4(10, 10, 10, 10);
    Image* img = MakeImage("panel", Root(), Vector2(0), Vector2(300, 90));
    img->SetSprite(sprite);
    img->SetType(Image::Type::Sliced);
    const UIMesh& mesh = img->GetMesh();
    // Cells do not share vertices: neighbouring cells repeat their common corners, giving 36
    // instead of the 16 points of a 4 x 4 grid.
    EXPECT_EQ(mesh.vertices.size(), 9u * 4u);
    // The corner cell keeps 10 x 10 and samples the sprite's 10-texel corner.
    const UIVertex& bl = mesh.vertices[0];
    // Vertices 0 and 2 are opposite corners of the first quad, so their difference is the cell's
    // size. This relies on the bottom left cell being written first.
    const UIVertex& tr = mesh.vertices[2];
    EXPECT_NEAR(tr.position.x - bl.position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(tr.position.y - bl.position.y, 10.0f, 1e-4f);
    // 10 of the texture's 30 texels, so a third of the uv range, however wide the panel is.
    EXPECT_NEAR(tr.uv.x - bl.uv.x, 1.0f / 3.0f, 1e-4f);
    img->SetFillCenter(false);
    EXPECT_EQ(img->GetMesh().vertices.size(), 8u * 4u);
    // Smaller than its borders: they shrink together.
    img->GetRectTransform()->SetSizeDelta(Vector2(10, 90));
    const UIMesh& small = img->GetMesh();
    EXPECT_NEAR(small.vertices[2].position.x - small.vertices[0].position.x, 5.0f, 1e-4f);
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteByThePivot) {
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(100, 50));
    Image* img = MakeImage("pic", Root(), Vector2(0), Vector2(200, 200));
    img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    // The sprite is twice as wide as high. In a 200 x 200 rect the width is the limit, so the
    // picture becomes 200 x 100 and, with a centred pivot, spans -50 to 50 vertically.
    Vector4 b = Bounds2D(img->GetMesh());
    EXPECT_NEAR(b.y, -50.0f, 1e-4f);
    EXPECT_NEAR(b.w, 50.0f, 1e-4f);
    EXPECT_NEAR(b.z - b.x, 200.0f, 1e-4f);
    // Unlike the aspect fit, which changes just the mesh, this changes the rect itself to the
    // sprite's 100 x 50.
    img->SetNativeSize();
    EXPECT_EQ(img->GetRectTransform()->GetRect().size(), Vector2(100, 50));
}

TEST_F(DrawListTest, GraphicsAreDrawnInSiblingOrderInScreenPixels) {
    Image* back = MakeImage("back", Root(), Vector2(0), Vector2(100, 100), Color::red);
    Image* front = MakeImage("front", Root(), Vector2(10, 0), Vector2(100, 100), Color::blue);
    const auto& lists = Lists();
    ASSERT_EQ(lists.size(), 1u);
    const CanvasDrawList& l = lists[0];
    EXPECT_EQ(l.graphicCount, 2);
    // Two quads of four vertices: 0 to 3 belong to the graphic drawn first, 4 to 7 to the one over
    // it. The colour checks below use this layout to read the order.
    ASSERT_EQ(l.vertices.size(), 8u);
    EXPECT_EQ(l.vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(l.vertices[4].color, Color32(0, 0, 255, 255));
    // The screen centre is (540, 960) and the image reaches 50 to each side, so its first corner
    // is at 540 - 50 and 960 - 50.
    EXPECT_NEAR(l.vertices[0].position.x, 490.0f, 1e-3f);  // screen pixels
    EXPECT_NEAR(l.vertices[0].position.y, 910.0f, 1e-3f);
    ASSERT_EQ(l.commands.size(), 1u);  // same texture, no clip: one run
    EXPECT_EQ(l.commands[0].indexCount, 12u);
    EXPECT_LT(back->Depth(), front->Depth());
    // Reordering siblings alone must change the next build; the colours show that blue now comes
    // first.
    front->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(Lists()[0].vertices[0].color, Color32(0, 0, 255, 255));
}

TEST_F(DrawListTest, GroupAlphaMultipliesAndHiddenThingsAreSkipped) {
    RectTransform* panel =
        MakeRect("panel", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(300, 300));
    Image* img = MakeImage("img", panel, Vector2(0), Vector2(100, 100), Color(1, 1, 1, 0.5f));
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // The image's own alpha 0.5 times the group's 0.5. The expected value goes through the same
    // byte conversion, so rounding cannot make the two differ.
    EXPECT_EQ(Lists()[0].vertices[0].color.a, Color32::ToByte(0.25f));
    // A fully transparent group is left out of the list rather than drawn invisibly. The event
    // tests show that it can still catch clicks.
    group->SetAlpha(0.0f);
    EXPECT_EQ(Lists()[0].graphicCount, 0);
    // Each switch is put back before the next one is tried, so every zero count has a single
    // cause.
    group->SetAlpha(1.0f);
    img->SetEnabled(false);
    EXPECT_EQ(Lists()[0].graphicCount, 0);
    img->SetEnabled(true);
    panel->GetGameObject()->SetActive(false);
    EXPECT_EQ(Lists()[0].graphicCount, 0);
    panel->GetGameObject()->SetActive(true);
    canvas->SetEnabled(false);  // a hidden page: its canvas is off
    // A disabled canvas yields no list, whereas the hidden graphics above left a list with a count
    // of 0.
    EXPECT_TRUE(Lists().empty());
}

TEST_F(DrawListTest, MasksClipAndCull) {
    RectTransform* view =
        MakeRect("view", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(200, 200));
    // The mask spans -100 to 100. "inside" covers -50 to 50, "partly" covers 70 to 170 and crosses
    // the right edge, and "outside" covers 350 to 450.
    view->GetGameObject()->AddComponent<RectMask2D>();
    MakeImage("inside", view, Vector2(0), Vector2(100, 100));
    MakeImage("partly", view, Vector2(120, 0), Vector2(100, 100));
    MakeImage("outside", view, Vector2(400, 0), Vector2(100, 100));
    Image* free = MakeImage("unmasked", view, Vector2(400, 0), Vector2(100, 100));
    // It sits exactly where the culled image does, so its being drawn can only come from this
    // flag.
    free->SetMaskable(false);
    const CanvasDrawList& l = Lists()[0];
    EXPECT_EQ(l.graphicCount, 3);  // the one wholly outside is culled
    ASSERT_EQ(l.commands.size(), 2u);
    EXPECT_TRUE(l.commands[0].clipped);
    // Screen pixels again: 540 - 100 and 960 - 100, then width and height.
    EXPECT_EQ(l.commands[0].clipRect, Rect(440, 860, 200, 200));
    // Two full quads of six indices. The partly visible image is not cut in the mesh; the clip
    // rect does that when drawing.
    EXPECT_EQ(l.commands[0].indexCount, 12u);
    // The texture is the same, but a different clip state has to start a new command.
    EXPECT_FALSE(l.commands[1].clipped);
}

TEST_F(DrawListTest, CanvasLayersSortByOrder) {
    MakeImage("base", Root(), Vector2(0), Vector2(10, 10));
    GameObject* top = CreateUIObject("Top");
    auto* topCanvas = top->AddComponent<Canvas>();
    // Creation order is base, top, nested, world, while the expected order is world, base, top,
    // nested. Lists kept in creation order would therefore fail.
    topCanvas->SetSortingOrder(10);
    MakeImage("popup", top->GetTransform(), Vector2(0), Vector2(10, 10));
    GameObject* nested = CreateUIObject("Nested", Root());
    auto* nc = nested->AddComponent<Canvas>();
    // With its own sorting the nested canvas leaves its parent's place in the order, and its 20
    // puts it even above the separate canvas with 10.
    nc->SetOverrideSorting(true);
    nc->SetSortingOrder(20);
    MakeImage("inNested", nested->GetTransform(), Vector2(0), Vector2(10, 10));
    GameObject* world = CreateUIObject("World");
    world->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    MakeImage("sign", world->GetTransform(), Vector2(0), Vector2(10, 10));
    const auto& lists = Lists();
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0].mode, RenderMode::WorldSpace);  // world canvases first
    EXPECT_EQ(lists[1].canvas.Get(), canvas);
    EXPECT_EQ(lists[2].canvas.Get(), topCanvas);
    EXPECT_EQ(lists[3].canvas.Get(), nc);
    // Each canvas owns one image. A count of 2 on the main canvas would mean that the nested
    // canvas's image was drawn in both lists.
    for (const auto& l : lists)
        EXPECT_EQ(l.graphicCount, 1);
}

TEST_F(DrawListTest, TextAndImagesBatchByTexture) {
    MakeImage("a", Root(), Vector2(0, 0), Vector2(10, 10));
    RectTransform* label =
        MakeRect("label", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(300, 60));
    auto* t = label->GetGameObject()->AddComponent<Text>();
    t->SetText("Hi");
    // "b" covers 45 to 55 vertically and the label -30 to 30. They do not overlap, yet "b" is not
    // moved ahead of the text to join "a": only neighbours in draw order are merged.
    MakeImage("b", Root(), Vector2(0, 50), Vector2(10, 10));
    MakeImage("c", Root(), Vector2(0, 80), Vector2(10, 10));
    const CanvasDrawList& l = Lists()[0];
    ASSERT_EQ(l.commands.size(), 3u);  // white, glyph page, white (b and c share one run)
    EXPECT_EQ(l.commands[0].texture, Texture2D::White());
    EXPECT_EQ(l.commands[1].texture, Font::Default()->FirstPage());
    EXPECT_EQ(l.commands[2].indexCount, 12u);
}

}  // namespace
}  // namespace uitest
