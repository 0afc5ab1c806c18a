/*
 * Draws, decodes and renders small pictures, then checks single pixels and sizes of the result.
 * The two display tests share one body, which uploads textures, builds a draw list, captures it
 * and compares pixels. The picture tests take images through SVG, PNG and JPEG, and the font tests
 * render glyphs with whatever the system offers, so they need a Chinese face there.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/fonts.h"

namespace dozen::platform {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

Rgba At(const Bitmap& bitmap, int x, int y) { return bitmap.pixels.at(y * bitmap.width + x); }
Bitmap Plain(int width, int height, Rgba color) {
  return {width, height, std::vector(std::size_t(width) * height, color)};
}

/// A quad over the whole frame, seen through `clip`.
void AddCover(DrawList& frame, TextureId texture, Rgba tint, PixelRect clip) {
  // Both offsets are taken before anything is appended, so they point at this quad's own part: a
  // second quad starts at vertex 4 and index 6.
  const int first = static_cast<int>(frame.vertices.size());
  frame.batches.push_back({texture, clip, static_cast<int>(frame.indices.size()), 6});
  for (const float v : {0.0f, 1.0f}) {
    for (const float u : {0.0f, 1.0f})
      frame.vertices.push_back({u * frame.size.width, v * frame.size.height, tint, u, v});
  }
  // Corners run left to right, upper row first, so 0 1 2 and 2 1 3 are two triangles that share a
  // diagonal.
  for (const int corner : {0, 1, 2, 2, 1, 3}) frame.indices.push_back(first + corner);
}

void ExpectCapturesAreRight() {
  const auto display = MakeOffscreenDisplay({40, 80});
  const TextureId topHalf = display->CreateTexture({8, 8});
  // Only the upper four rows are filled, so a capture that is upside down shows red at the bottom
  // and fails.
  display->UpdateTexture(topHalf, 0, 0, Plain(8, 4, kRed));
  const TextureId white = display->CreateTexture({8, 8});
  display->UpdateTexture(white, 0, 0, Plain(8, 8, kWhite));

  DrawList frame{.size = display->Size(), .background = kBlue};
  AddCover(frame, topHalf, kWhite, {0, 0, 40, 80});
  AddCover(frame, white, {0, 255, 0, 128}, {30, 60, 10, 20});

  const Bitmap picture = display->Capture(frame);
  EXPECT_EQ(At(picture, 35, 10), kRed);
  EXPECT_EQ(At(picture, 10, 70), kBlue);
  // Alpha 128 over the blue background gives 255 * 128 / 255 = 128 green and leaves 127 blue; the
  // 2 allows for rounding. The point (10, 70) above lies outside the clip and stays blue.
  EXPECT_NEAR(At(picture, 35, 70).g, 128, 2);
  EXPECT_NEAR(At(picture, 35, 70).b, 127, 2);
  EXPECT_EQ(At(picture, 35, 70).a, 255);

  // The draw list holds the texture's id, not its pixels, so the same list must show the new
  // colour.
  display->UpdateTexture(topHalf, 0, 0, Plain(8, 4, kGreen));
  EXPECT_EQ(At(display->Capture(frame), 35, 10), kGreen);
}

TEST(OffscreenDisplay, DrawsTintedClippedTexturesTheRightWayUp) { ExpectCapturesAreRight(); }

TEST(OffscreenDisplay, DrawsTheSameWithoutOpenGl) {
  // Must be set before the display is made. SDL then finds no EGL library to load, and the same
  // pixels have to come out another way.
  setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent", 1);
  ExpectCapturesAreRight();
  unsetenv("SDL_VIDEO_EGL_DRIVER");
}

TEST(Bitmaps, SvgKeepsItsShapeAndSurvivesPng) {
  const auto picture = RasteriseSvg(
      R"(<svg viewBox="0 0 20 10"><rect width="10" height="10" fill="#f00"/></svg>)", {100, 100});
  ASSERT_TRUE(picture);
  // The 20 by 10 view box grows by min(100 / 20, 100 / 10) = 5, so the result is 100 by 50 and the
  // red square fills x 0 to 49.
  EXPECT_EQ((PixelSize{picture->width, picture->height}), (PixelSize{100, 50}));
  EXPECT_EQ(At(*picture, 20, 20), kRed);
  EXPECT_EQ(At(*picture, 80, 20).a, 0);

  const std::string png = EncodePng(*picture);
  EXPECT_TRUE(DecodeImage(png).value().pixels == picture->pixels);
  for (const std::string& broken :
       {std::string(), std::string("no picture"), png.substr(0, png.size() / 2)}) {
    EXPECT_FALSE(DecodeImage(broken));
  }
  EXPECT_FALSE(RasteriseSvg("no picture", {10, 10}));
}

TEST(Bitmaps, APictureThatNamesTooManyPixelsIsRefusedBeforeItIsDecoded) {
  // Its header asks for more than five gigabytes.
  const std::optional<std::string> jpeg = ReadFile(FUZZ_CORPUS "/picture-cache/jpeg-naming-a-huge-size.jpg");
  ASSERT_TRUE(jpeg);
  EXPECT_FALSE(DecodeImage(*jpeg));
  // An ordinary JPEG still decodes, so the refusal above is not one of the whole format.
  EXPECT_TRUE(DecodeImage(ReadFile(FUZZ_CORPUS "/picture-cache/small.jpg").value()));
}

TEST(Fonts, ChineseFallsBackOnTheSecondFace) {
  const auto fonts = OpenSystemFonts();
  EXPECT_TRUE(fonts->Has(U'关'));
  EXPECT_FALSE(fonts->Has(U'\U0010FFFD'));
  for (const Weight weight : {Weight::Medium, Weight::Bold}) {
    EXPECT_NEAR(fonts->Render(U'国', weight, 50).bitmap.width, 45, 5);
    EXPECT_FLOAT_EQ(fonts->Advance(U'国', weight), 1);
    EXPECT_LT(fonts->Advance(U'’', weight), 0.5f) << "the Chinese face's quotes are a whole em wide";
  }
  EXPECT_GT(fonts->Render(U'l', Weight::Bold, 100).bitmap.width,
            fonts->Render(U'l', Weight::Medium, 100).bitmap.width);
}

TEST(Fonts, GlyphsStandOnTheBaselineInsideAClearMargin) {
  const auto fonts = OpenSystemFonts();
  for (const int emPixels : {20, 100, 37}) {
    const Glyph glyph = fonts->Render(U'H', Weight::Bold, emPixels);
    const Bitmap& ink = glyph.bitmap;
    // H has no part below the baseline, so the one row under it is the clear margin.
    EXPECT_EQ(ink.height - glyph.top, 1);
    EXPECT_NEAR(glyph.left + ink.width / 2.0, fonts->Advance(U'H', Weight::Bold) * emPixels / 2, 1);
    // The sum is 0 only if both the top and the bottom pixel of the column are clear.
    for (int x = 0; x < ink.width; ++x) EXPECT_EQ(At(ink, x, 0).a + At(ink, x, ink.height - 1).a, 0);
  }
  EXPECT_LT(fonts->Render(U'j', Weight::Bold, 200).left, -1) << "its hook reaches behind the pen";
  EXPECT_TRUE(fonts->Render(U' ', Weight::Bold, 40).bitmap.pixels.empty());
}

}  // namespace
}  // namespace dozen::platform
