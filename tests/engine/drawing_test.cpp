// Where things are laid out, and the pixels that they make.
#include <fmt/core.h>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/graphics/line.h"
#include "engine/graphics/panel.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "tests/engine/engine_test.h"

namespace dozen {
namespace {

// Pure red over black makes the red channel a measure of coverage: 255 is opaque, 128 is half.
constexpr Color kRed{1, 0, 0, 1};

class DrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The node's middle is at the bottom left corner of the screen, so the panel needs at least
    // twice the screen's size to cover it. Everything not drawn on then reads as zero.
    NewNode("black").SetOrder(Order::kBackground).SetSize(4.f * kScreen).Add<Panel>(kBlack);
  }

  // Rows count from the top, and x and y must lie within the shot, as nothing checks them.
  static int RedAt(const platform::Bitmap& shot, int x, int y) { return shot.pixels[y * shot.width + x].r; }

  /// The pixels around all that is not black, in rows `fromY` to `toY`.
  static Rect Ink(int fromY = 0, int toY = static_cast<int>(kScreen.y)) {
    const platform::Bitmap shot = Screen::Capture();
    // Starts inside out, so that the first inked pixel sets both corners. It stays that way when
    // nothing is found. Both corners are inked pixels themselves: a square 100 wide from 150 ends
    // at 249, not 250.
    Rect ink{kScreen, {0, 0}};
    for (int y = std::max(fromY, 0); y < std::min(toY + 1, shot.height); ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (RedAt(shot, x, y) > 64) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y))};
      }
    }
    return ink;
  }
};

TEST_F(DrawingTest, ACanvasMatchesWidthHeightOrHoldsBoth) {
  // The screen is 500 by 1000 and the canvas asks for 1000 by 500. Matching the width gives a
  // scale of 0.5 and so 1000 by 2000; matching the height gives 2 and so 250 by 500. Halfway is
  // their geometric mean, 1, not the average 1.25. Without a match the smaller scale is taken, so
  // that both lengths fit.
  const std::pair<std::optional<float>, Vec2> cases[] = {
      {0, {1000, 2000}}, {1, {250, 500}}, {0.5f, {500, 1000}}, {std::nullopt, {1000, 2000}}};
  for (const auto& [match, size] : cases) {
    const Node& canvas = NewNode("canvas").Add<Canvas>(Vec2{1000, 500}, match).node();
    EXPECT_TRUE(Near(canvas.Size(), size));
    EXPECT_TRUE(Near(canvas.ScreenRect().max, kScreen));
  }
}

TEST_F(DrawingTest, AnchorsInsetsAndGridsPlaceChildren) {
  Node& canvas = NewNode("canvas").Add<Canvas>(2.f * kScreen).node();
  // The insets are left, top, right and bottom, in units of half a pixel. ScreenRect counts from
  // the bottom, so its lowest y is 80 / 2 = 40 and its highest is 1000 - 40 / 2 = 980.
  Node& page = canvas.AddChild("page").SetPivot(Anchor::kTopLeft).Stretch({20, 40, 60, 80});
  EXPECT_TRUE(Near(page.ScreenRect().min, {10, 40}));
  EXPECT_TRUE(Near(page.ScreenRect().max, {470, 980}));

  Node& grid = page.AddChild("grid").SetPivot(Anchor::kTopRight).AnchorAt(Anchor::kTopRight, {-20, 0});
  for (const char* name : {"a", "hidden", "b", "c"}) grid.AddChild(name);
  grid.Child("hidden").SetActive(false);
  // The hidden child takes no cell, so b is second in the first row and c begins the next. In
  // pixels a cell is 50 by 30 with gaps of 10, and the grid's top right corner is at 460, 20 from
  // the top. That puts the middle of b at 435, 35 and of c at 375, 75.
  GridLayout{2, {100, 60}, {20, 20}}.Arrange(grid);
  EXPECT_TRUE(Near(driver->CentreOf("b"), {435, 35}));
  EXPECT_TRUE(Near(driver->CentreOf("c"), {375, 75}));
  EXPECT_TRUE(Near(grid.Child("c").SetScreenPosition({7, 9}).ScreenPosition(), {7, 9}));
}

TEST_F(DrawingTest, TheCameraShowsTheWorldThroughTurnedAndScaledParents) {
  Camera& camera = NewNode("camera").SetX(1).Add<Camera>(5);
  // The child's offset of 1 is doubled and then turned to point up, which gives 0, 2 in the world.
  // The camera shows 10 units over 1000 pixels, so on the screen it is 250 + (0 - 1) * 100 = 150
  // across and 500 + 200 = 700 from the bottom.
  const Node& child = NewNode("parent").SetRotation(90).SetScale(2).AddChild("child").SetX(1);
  EXPECT_TRUE(Near(child.WorldPosition(), {0, 2}));
  EXPECT_TRUE(Near(child.ScreenPosition(), {150, 700}));
  // Only 5 units fit across before. With 10, the left edge is 5 units from the camera's x of 1, at
  // -4.
  camera.ShowAtLeastWidth(10);
  EXPECT_TRUE(Near(Camera::ScreenToWorld({0, 500}), {-4, 0}));
}

TEST_F(DrawingTest, OrderAlphaClippingAndCornersShowInThePixels) {
  // Made before the black square but with a higher order, which its children must take on too;
  // otherwise the pixel at 100, 100 would be black.
  Node& above = NewNode("above").SetOrder(Order::kDialog).AddChild("canvas").Add<Canvas>(kScreen).node();
  above.AddChild("red").AnchorAt(Anchor::kTopLeft, {100, -100}).SetSize(100).Add<Panel>(kRed, Panel::kRound);
  Square("below", {100, 100}, 100).SetOrder(Order::kPage).Add<Panel>(kBlack);
  Square("window", {300, 100}, 50).SetClips().SetAlpha(0.5f).AddChild("large").SetSize(150).Add<Panel>(kRed);
  Square("frame", {100, 300}, 100).Add<Panel>(kRed, 20).stroke = 10;

  const platform::Bitmap shot = Screen::Capture();
  // The pixel at 55, 55 is cut off by the round corner. The window ends at 325, so 320 shows half
  // red and 330 nothing, though the panel inside reaches 375. The frame begins at 50 with a stroke
  // of 10, so 55 is on it and 65 is in the hollow.
  const int expected[][3] = {{100, 100, 255}, {55, 55, 0},    {320, 100, 128},
                             {330, 100, 0},   {55, 300, 255}, {65, 300, 0}};
  for (const auto& [x, y, red] : expected) EXPECT_NEAR(RedAt(shot, x, y), red, 2) << x << ", " << y;
}

TEST_F(DrawingTest, ATranslucentLineIsEvenRoundItsCornersAndShowsFarFromItsNode) {
  // Cancels the view's own position, so the points are pixels counted from the bottom left of the
  // screen. The node itself then lies outside the clipping view, and the line must be drawn all
  // the same.
  Node& line = Square("view", {250, 250}, 400).SetClips().AddChild("line").SetPosition({-250, -750});
  line.Add<Line>(kRed.WithAlpha(0.5f), 40, std::vector<Vec2>{{100, 900}, {200, 900}, {200, 800}, {300, 800}});
  const platform::Bitmap shot = Screen::Capture();
  // Parts drawn over each other at a corner would show about 191 instead of 128. The line reaches
  // 20 to each side: 210, 90 is 14 from the corner and inside, 218, 82 is 25 away and outside. The
  // last point is 15 past the end, within its round cap.
  const int expected[][3] = {{150, 100, 128}, {200, 100, 128}, {190, 110, 128}, {210, 90, 128},
                             {218, 82, 0},    {210, 190, 128}, {190, 210, 128}, {315, 200, 128}};
  for (const auto& [x, y, red] : expected) EXPECT_NEAR(RedAt(shot, x, y), red, 3) << x << ", " << y;
}

TEST_F(DrawingTest, AnImageFitsStretchesAndFills) {
  Image& image = Square("image", {200, 200}, 0).SetSize({200, 100}).Add<Image>();
  image.sprite = MakeSprite({1, 1, {{255, 255, 255, 255}}});
  // The square sprite keeps its shape by default, so it takes 100 by 100 in the middle of the 200
  // by 100 node.
  EXPECT_TRUE(Ink() == (Rect{{150, 150}, {249, 249}}));
  image.mode = Image::Mode::Stretch;
  image.fillAmount = 0.25f;
  // A quarter is 50 columns from the left, 25 rows from the bottom, or a quarter turn that covers
  // the top right.
  const std::pair<Image::Fill, Rect> cases[] = {{Image::Fill::Horizontal, {{100, 150}, {149, 249}}},
                                                {Image::Fill::Vertical, {{100, 225}, {299, 249}}},
                                                {Image::Fill::Radial, {{200, 150}, {299, 199}}}};
  for (const auto& [fill, ink] : cases) {
    image.fill = fill;
    EXPECT_TRUE(Ink() == ink) << static_cast<int>(fill);
  }
}

// They are drawn side by side, between the letters of labels, and must still each land in their place.
TEST_F(DrawingTest, PicturesNewToAFrameAllShowInItInTheirOwnColours) {
  constexpr int kPictures = 9, kBroken = 4;
  // The reds run from 60 to 220, so they fit two hex digits and differ by more than the tolerance.
  // The broken picture leaves the black background.
  const auto redOf = [](int i) { return i == kBroken ? 0 : 60 + 20 * i; };
  for (int i = 0; i < kPictures; ++i) {
    const std::string name = fmt::format("square{}", i);
    const std::string svg =
        i == kBroken ? "no picture"
                     : fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" )"
                                   R"(height="10"><rect width="10" height="10" fill="#{:02x}0000"/></svg>)",
                                   redOf(i));
    // Ids far above those that loaded sprites take.
    Square(name, {30 + 50 * i, 100}, 40).Add<Image>().sprite =
        std::make_shared<Picture>(Picture{.id = 1'000'000 + i, .path = name, .size = {10, 10}, .svg = svg});
    Square(name + "label", {30 + 50 * i, 200}, 40).Add<Text>(std::string(1, static_cast<char>('A' + i)), 40);
  }
  const platform::Bitmap shot = Screen::Capture();
  for (int i = 0; i < kPictures; ++i) EXPECT_NEAR(RedAt(shot, 30 + 50 * i, 100), redOf(i), 1) << i;
  EXPECT_TRUE(TakeLogged(fmt::format("square{} cannot be drawn", kBroken)));
}

TEST_F(DrawingTest, TextBreaksAtSpacesAndBetweenChineseCharacters) {
  Text& text = Square("text", {250, 500}, 0).SetSize({130, 0}).Add<Text>("", 40);
  text.wraps = true;
  text.lineHeight = 2;
  // At size 40 three Chinese characters take 120 of the 130 pixels and a fourth does not fit. A
  // word too long for the row stays whole. The full stop cannot begin a row, so it takes the
  // character before it down with it, which makes three rows where a plain break would make two.
  const std::pair<const char*, int> cases[] = {{"one", 1},         {"unbreakable", 1}, {"seven eight", 2},
                                               {"a\nb", 2},        {"一二三", 1},      {"一二三四", 2},
                                               {"一二三。四五", 3}};
  for (const auto& [words, rows] : cases) {
    text.text = words;
    // Rows are 80 apart. The division rounds down, so the last row counts as the one added here.
    EXPECT_EQ(static_cast<int>(text.PreferredSize().y / 80) + 1, rows) << words;
  }
}

TEST_F(DrawingTest, AChineseParagraphNeverEndsOnALoneCharacter) {
  Text& text = Square("text", {250, 500}, 0).SetSize({130, 400}).Add<Text>("", 40);
  text.wraps = true;
  text.lineHeight = 2;
  // Three characters fit a row. Each case's last row would hold only its last character, or that character
  // and the full stop that cannot begin a row.
  for (const char* paragraph : {"一二三四五六七", "一二三四五六七。", "一二三四\n一二三四"}) {
    text.text = paragraph;
    const Rect ink = Ink();
    // Rows are 80 apart, so the 40 pixels above the lowest ink hold nothing of the row before.
    const Rect lastRow = Ink(static_cast<int>(ink.max.y) - 40, static_cast<int>(ink.max.y));
    // One character is at most 40 wide, so 64 pixels take at least two.
    EXPECT_GT(lastRow.Size().x, 1.6f * 40) << paragraph;
  }
}

TEST_F(DrawingTest, TextShrinksOnlyWhenItDoesNotFit) {
  Text& text = Square("text", {250, 500}, 0).Add<Text>("Level 关卡 128", 47);
  const Rect natural = Ink();
  text.wraps = true;
  // A box of exactly the preferred size must neither shrink the text nor break it.
  text.node().SetSize(text.PreferredSize());
  EXPECT_TRUE(Near(Ink().Size(), natural.Size()));

  text.node().SetSize({100, 60});
  for (const bool wraps : {false, true}) {
    text.wraps = wraps;
    const Rect ink = Ink();
    // Ink equal to its intersection with the box lies wholly inside it. The check for emptiness
    // keeps text that vanished from passing.
    EXPECT_TRUE(!ink.IsEmpty() && ink.Intersection({{200, 470}, {300, 530}}) == ink) << wraps;
  }
}

TEST_F(DrawingTest, AStillFrameIsNotDrawnAndABurstCleansUpAfterItself) {
  // Runs a frame and then tells whether Draw had something new to show.
  const auto draws = [&] {
    Frames();
    return Engine::Current().Draw();
  };
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());

  const Ref<Particles> burst = Square("burst", {250, 500}, 0).Add<Particles>(Emission{.burst = 5});
  burst->destroysNode = true;
  EXPECT_TRUE(draws() && draws());
  EXPECT_EQ(burst->Count(), 5);
  driver->Wait(1);
  EXPECT_FALSE(burst);
  // One more drawing is needed to wipe the last particles off the screen; after it the picture is
  // still again.
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());
  // An exposed window may have lost its picture, so it is drawn again though nothing in the scene
  // changed.
  Engine::Current().Handle(platform::Event(platform::AppSignal::Exposed));
  EXPECT_TRUE(draws());
}

}  // namespace
}  // namespace dozen
