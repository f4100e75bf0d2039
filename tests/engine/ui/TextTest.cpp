// Text: fonts from the build's assets, CJK glyphs in the atlas, line wrapping, truncation,
// alignment, rich-text styles and the preferred sizes layout reads.
#include <algorithm>

#include "UITestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/TextGenerator.h"

namespace uitest {
namespace {

// Checks text through the quads, line counts and sizes that Layout() and the preferred-size calls
// report. MakeText puts a Text on a centred rect under the fixture's canvas; several tests then
// change one property and read the layout again, so they also cover that a setter's change reaches
// the next read. Wrap widths are multiples of a measured Advance() instead of fixed units, and
// that measure matches the text only at font size 40 and canvas scale 1.
class TextTest : public UITest {
protected:
    Text* MakeText(const std::string& s, Vector2 size, float fontSize = 40.0f) {
        RectTransform* rt =
            MakeRect("text", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), size);
        auto* t = rt->GetGameObject()->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    // Width of one character at size 40 (scale 1).
    static float Advance(char32_t c) { return Font::Default()->GetGlyph(c, 40, false).advance; }
};

TEST_F(TextTest, DefaultFontCoversLatinCyrillicAndCjk) {
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font->IsValid()) << "fonts missing from " << Font::AssetPath("");
    for (char32_t c : {U'A', U'ж', U'奖', U'金', U'关', U'卡'})
        EXPECT_TRUE(font->HasCharacter(c)) << int(c);
}

TEST_F(TextTest, CjkTextPutsItsGlyphsInTheAtlas) {
    Text* t = MakeText("奖金关卡", Vector2(400, 100));
    const ui::detail::TextLayout& layout = t->Layout();
    ASSERT_EQ(layout.quads.size(), 4u);
    std::shared_ptr<Font> font = Font::Default();
    EXPECT_TRUE(font->IsInAtlas(U'奖', 40));
    EXPECT_TRUE(font->IsInAtlas(U'卡', 40));
    // The glyph's atlas cell holds inked texels.
    const ui::detail::TextQuad& q = layout.quads[0];
    ASSERT_TRUE(q.page);
    const Texture2D& page = *q.page;
    int inked = 0;
    // v grows upwards: the top-left corner has the larger y, so rows run from the bottom-right's v
    // to the top-left's. With the two swapped the loop would never run and inked would stay 0.
    for (int y = int(q.uvBottomRight.y * page.Height()); y < int(q.uvTopLeft.y * page.Height()); ++y)
        for (int x = int(q.uvTopLeft.x * page.Width()); x < int(q.uvBottomRight.x * page.Width()); ++x)
            if (page.GetPixel(x, y).a > 128) ++inked;
    EXPECT_GT(inked, 50);
    // The draw list samples the atlas page.
    const auto& lists = UISystem::Get()->BuildDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_FALSE(lists[0].commands.empty());
    EXPECT_EQ(lists[0].commands[0].texture, q.page);
}

struct WrapCase {
    const char* name;
    std::string text;
    // A fraction such as 3.5 keeps the rect's edge away from a glyph boundary, so rounding can't
    // move a break.
    float widthInAdvances;  // rect width in advances of the reference character
    char32_t reference;
    bool wrap;
    int expectLines;
};

class WrapTable : public TextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTable, BreaksLinesWhereTheyRunOut) {
    const WrapCase& c = GetParam();
    const float width = Advance(c.reference) * c.widthInAdvances;
    Text* t = MakeText(c.text, Vector2(width, 1000));
    t->SetHorizontalOverflow(c.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->Layout().lineCount, c.expectLines) << c.name;
    if (c.wrap) {
        // Only wrapped text is held to the rect, since overflowing text may run past it. The small
        // margin absorbs float rounding.
        EXPECT_LE(t->Layout().width, width + 1e-3f) << c.name;
    }
}

// Two cases worked through: ten a's at 4.5 advances are cut into 4 + 4 + 2, three lines; the eight
// CJK characters have no spaces and at 3.5 split into 3 + 3 + 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTable,
    ::testing::Values(WrapCase{"fits", "aaa bbb", 20, U'a', true, 1},
                      // "aaa bbb" is 7 advances (all of a's width in DejaVu are not equal; use 7.5)
                      WrapCase{"two words per line", "aaa aaa aaa aaa", 7.5f, U'a', true, 2},
                      WrapCase{"one word per line", "aaa aaa aaa", 3.5f, U'a', true, 3},
                      WrapCase{"long word is cut", "aaaaaaaaaa", 4.5f, U'a', true, 3},
                      WrapCase{"explicit newline", "a\na\na", 50, U'a', true, 3},
                      WrapCase{"cjk breaks between characters", "奖金关卡奖金关卡", 3.5f, U'奖', true, 3},
                      WrapCase{"overflow keeps one line", "aaa aaa aaa aaa", 3.5f, U'a', false, 1}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "two words
        // per line" becomes two_words_per_line. Case names must still differ after this. The cast
        // matters because isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(TextTest, TruncationDropsLinesThatDoNotFit) {
    Text* t = MakeText("a\nb\nc\nd\ne", Vector2(400, 100), 40.0f);  // lines are about 47 high
    EXPECT_EQ(t->Layout().lineCount, 5);
    // Two lines take about 94 of the 100 units and a third would need 141. lineCount still
    // includes the lines left out.
    EXPECT_EQ(t->Layout().visibleLines, 2);
    EXPECT_EQ(t->Layout().quads.size(), 2u);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->Layout().visibleLines, 5);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRect) {
    auto bounds = [](const ui::detail::TextLayout& l) {
        float x0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& q : l.quads)
            for (const auto& p : q.corners) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        // The Vector3 is just three numbers here: x is the left edge, y the right edge and z the
        // top.
        return Vector3(x0, x1, y1);
    };
    Text* t = MakeText("HHHH", Vector2(600, 300));
    t->SetAlignment(TextAnchor::UpperLeft);
    Vector3 b = bounds(t->Layout());
    // The rect spans -300 to 300 across and -150 to 150 up. The slack covers the gap between the
    // glyphs' ink and the edges of their line.
    EXPECT_NEAR(b.x, -300.0f, 6.0f);
    EXPECT_NEAR(b.z, 150.0f, 12.0f);
    t->SetAlignment(TextAnchor::MiddleCenter);
    b = bounds(t->Layout());
    EXPECT_NEAR(b.x + b.y, 0.0f, 6.0f);  // symmetric about the centre
    EXPECT_LT(b.z, 60.0f);
    t->SetAlignment(TextAnchor::LowerRight);
    b = bounds(t->Layout());
    EXPECT_NEAR(b.y, 300.0f, 6.0f);
    // A line about 47 high standing on -150 reaches up to about -103, and the capitals stop short
    // of that.
    EXPECT_LT(b.z, -100.0f);
}

TEST_F(TextTest, RichTextStylesRuns) {
    Text* t = MakeText("<color=#ff0000>R</color>G<size=80>B</size>", Vector2(800, 200));
    const auto& quads = t->Layout().quads;
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(quads[1].color, Color32(255, 255, 255, 255));
    // Corners 0 and 1 lie at different heights, so their y difference is the glyph's height. G is
    // at size 40 and B at 80; the tolerance allows for the two letters' different shapes.
    const float h1 = quads[1].corners[1].y - quads[1].corners[0].y;
    const float h2 = quads[2].corners[1].y - quads[2].corners[0].y;
    EXPECT_NEAR(h2 / h1, 2.0f, 0.15f);

    t->SetText("<s>ab</s>c");
    EXPECT_EQ(t->Layout().quads.size(), 5u);  // three glyphs, two strike bars
    t->SetText("<b>ab</b>");
    const float boldWidth = t->Layout().width;
    t->SetText("ab");
    EXPECT_GT(boldWidth, t->Layout().width);
    t->SetText("<foo>x");  // not a tag we know: literal text
    EXPECT_EQ(t->Layout().characterCount, 6);
    t->SetSupportRichText(false);
    t->SetText("<b>x</b>");
    // With rich text off the tags count as characters: 3 + 1 + 4.
    EXPECT_EQ(t->Layout().characterCount, 8);
}

TEST_F(TextTest, PreferredSizeIsUnwrappedWidthAndHeightAtCurrentWidth) {
    Text* t = MakeText("aaa aaa aaa aaa", Vector2(Advance(U'a') * 7.5f, 100));
    // At 7.5 advances the four words take two lines, so this is a two-line height. At 3.5 below,
    // each word gets its own line and the four lines are twice as high, not capped by the rect's
    // 100.
    const float oneLine = t->PreferredHeight();
    EXPECT_NEAR(t->PreferredWidth(), Advance(U'a') * 12 + Advance(U' ') * 3, 1.0f);
    t->GetRectTransform()->SetSizeDelta(Vector2(Advance(U'a') * 3.5f, 100));
    EXPECT_NEAR(t->PreferredHeight(), oneLine * 2.0f, 1.0f);
}

TEST_F(TextTest, GlyphsFollowTheCanvasScale) {
    Text* t = MakeText("H", Vector2(300, 100));
    const float h1 = t->Layout().quads[0].corners[1].y - t->Layout().quads[0].corners[0].y;
    Screen::UpdateSize(2160, 3840);  // scale factor 2
    app.Step();
    const float h2 = t->Layout().quads[0].corners[1].y - t->Layout().quads[0].corners[0].y;
    // Font size 40 times scale 2 asks for the glyph at 80.
    EXPECT_TRUE(Font::Default()->IsInAtlas(U'H', 80));
    EXPECT_NEAR(h1, h2, 1.0f);  // same size in canvas units, drawn from a sharper glyph
}

}  // namespace
}  // namespace uitest
