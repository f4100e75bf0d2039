/*
 * Takes small pictures through a PNG file and back, then feeds the loaders input they cannot use.
 * The first test writes a 3 x 2 image, compares the reloaded bytes and loads the same file as a
 * sprite. The second shows the fallbacks: an image comes back empty, while a texture comes back as
 * one white pixel.
 */
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(Image, PngRoundTripKeepsBottomRowFirst) {
    Image img(3, 2, {0, 0, 0, 255});
    img.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
    // The alpha of 128 also shows that partly transparent pixels keep their colour on the way
    // through the file.
    img.SetPixel(2, 1, {0, 0, 255, 128});  // top-right
    const test::TempFolder temp("qb-image");
    const std::string path = (temp / "roundtrip.png").string();
    ASSERT_TRUE(img.WritePng(path));
    const Image back = Image::LoadFile(path);
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Pixel(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(back.Pixel(2, 1), glm::u8vec4(0, 0, 255, 128));
    EXPECT_EQ(back.Data(), img.Data());

    // A sprite of the whole picture by default, with texture coordinates for any rectangle.
    auto sprite = Sprite::LoadFromFile(path);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 3, 2));
    sprite->rect = Rect(1, 0, 2, 1);
    // The result holds the two corners, not a size: x runs from 1/3 to (1 + 2)/3 = 1, y from 0 to
    // 1/2.
    EXPECT_EQ(sprite->UVRect(), Vector4(1.0f / 3, 0, 1, 0.5f));
}

TEST(Image, UnreadableFilesLogAndFallBack) {
    LogCapture log;
    EXPECT_TRUE(Image::LoadFile("/nonexistent/picture.png").Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read '/nonexistent/picture.png'"));
    auto tex = Texture2D::LoadFromFile("/nonexistent/picture.png");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width(), 1);
    EXPECT_EQ(tex->GetPixel(0, 0), glm::u8vec4(255, 255, 255, 255));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "using a white texture"));
    const unsigned char junk[] = {1, 2, 3, 4};
    EXPECT_TRUE(Image::LoadMemory(junk, sizeof(junk), "junk").Empty());
    const test::TempFolder temp("qb-image");
    EXPECT_FALSE(Image().WritePng((temp / "never.png").string()));
    EXPECT_FALSE(std::filesystem::exists(temp / "never.png"));
    EXPECT_EQ(Image(2, 2).Pixel(5, 5), glm::u8vec4(0, 0, 0, 0));  // outside reads as clear
}
