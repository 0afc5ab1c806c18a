/*
 * Sends fingers, keys and the wheel through the driver and checks which nodes hear of them.
 * Buttons and draggable pieces write words into the fixture's notes, and a test compares the words
 * and their order. Reading the notes empties them, so each comparison covers all that happened
 * since the one before, including steps that should have stayed silent. Positions given to the
 * driver are pixels from the top left, the same as those that Square takes.
 */
#include "engine/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/engine/engine_test.h"

namespace dozen {
namespace {

class InputTest : public EngineTest {
 protected:
  static constexpr Vec2 kLeft{100, 100}, kRight{400, 100};

  // Notes how a drag begins and ends but only adds up its movement, so that the notes do not
  // depend on how many moves a drag is made of.
  struct Draggable : Component, DragHandler {
    explicit Draggable(InputTest* test) : test(test) {}
    void OnBeginDrag(const PointerEvent&) override { test->Note("begin"); }
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent& event) override { test->Note(event.cancelled ? "cancel" : "end"); }
    InputTest* test;
    Vec2 moved{};
  };

  Button& AddButton(Node& node) {
    Button& button = node.Add<Button>();
    button.onClick.Connect(node, Noting(node.Name()));
    return button;
  }

  /// 400 pixels of a list 2000 long, in the top left corner of the screen.
  static ScrollView& AddList() {
    // The content is 2000 long and the view shows 400, which leaves 1600 pixels to scroll.
    ScrollView& list = Square("list", {200, 200}, 400).Add<ScrollView>(ScrollView::Axis::Vertical);
    list.Content().SetSize({400, 2000});
    return list;
  }
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheFrontmostTarget) {
  Node& front = AddButton(Square("front", kLeft, 100).SetOrder(1)).node();
  AddButton(Square("back", kLeft, 100));
  const auto tap = [&] {
    driver->Tap(kLeft);
    return Notes();
  };
  EXPECT_EQ(tap(), "front");
  // Neither drag may click, as one is released and the other pressed away from the button. The
  // next comparison would show their notes.
  driver->Drag(kLeft, kRight);
  driver->Drag(kRight, kLeft);
  // A disabled button still catches the tap and hides the one behind it. Only when its node takes
  // no input does the tap go through to the back.
  front.Get<Button>().SetInteractable(false);
  EXPECT_EQ(tap(), "");
  front.SetInteractable(false);
  EXPECT_EQ(tap(), "back");
  Input::SetEventsEnabled(false);
  EXPECT_EQ(tap(), "");
  Input::SetEventsEnabled(true);
  Square("shade", kLeft, 100).SetBlocksInput();
  EXPECT_EQ(tap(), "");
}

TEST_F(InputTest, TwoFingersWorkApartButOnlyOneDragsANode) {
  const Draggable& piece = Square("piece", kLeft, 100).Add<Draggable>(this);
  AddButton(Square("button", kRight, 100));
  driver->Down(kLeft, 0);
  driver->Down(kLeft, 1);
  // Two pixels are too few to start a drag. They are not lost once it starts, as the total comes
  // to the full 30.
  driver->Move(kLeft + Vec2{2, 0}, 0);
  EXPECT_EQ(Notes(), "");
  driver->Move(kLeft + Vec2{30, 0}, 0);
  // The second finger pressed the piece as well, but its 40 pixels must not show in the total. It
  // stays free to click the button while the first one drags.
  driver->Move(kLeft + Vec2{0, 40}, 1);
  driver->Up(1);
  driver->Down(kRight, 1);
  EXPECT_EQ(Input::Touches().size(), 2u);
  driver->Up(1);
  driver->Up(0);
  EXPECT_EQ(Notes(), "begin button end");
  EXPECT_TRUE(Near(piece.moved, {30, 0}));
}

TEST_F(InputTest, AButtonThatGoesAwayUnderTheFingerIsLetGoWithoutAClick) {
  Button& button = AddButton(Square("button", kLeft, 100));
  button.onHold.Connect(button, [this](bool held) { Note(held ? "down" : "up"); });
  driver->Down(kLeft);
  button.node().Destroy();
  // Destruction happens at the end of a frame, so this must come before the finger lifts. The hold
  // ends without the button's own name being noted.
  Frames();
  driver->Up();
  EXPECT_EQ(Notes(), "down up");
}

TEST_F(InputTest, APauseAFocusLossAModalSheetOrAWindowCancelsEveryGesture) {
  const Draggable& piece = Square("piece", kLeft, 100).Add<Draggable>(this);
  AddButton(Square("button", kRight, 100));
  // Every round must leave the scene as it found it, since the piece and the button serve all
  // four. A sheet or window needs a frame before it counts.
  const std::function<void()> interruptions[] = {
      [&] {
        driver->Background();
        driver->Foreground();
      },
      [&] { driver->SetFocus(false); },
      [&] {
        Input::SetModal(NewNode("sheet"), [] {});
        Frames();
      },
      [&] {
        Square("window", kScreen / 2.f, 2 * kScreen.y).SetBlocksInput();
        Frames();
      }};
  for (const auto& interrupt : interruptions) {
    SCOPED_TRACE(&interrupt - interruptions);
    // Lets the sheet or window destroyed at the end of the round before really go away.
    Frames();
    driver->SetKey(Key::Left, true);
    driver->Down(kLeft);
    driver->Move(kLeft + Vec2{30, 0});
    // Rests on the button, so that the interruption must also drop a plain press: the word
    // "button" may not appear in the notes.
    driver->Down(kRight, 1);
    const Vec2 moved = piece.moved;
    interrupt();
    EXPECT_EQ(Notes(), "begin cancel");
    EXPECT_TRUE(Input::PointerCancelled());

    driver->Move(kLeft + Vec2{60, 0});
    // Both fingers are still down, yet none counts until it is pressed anew.
    EXPECT_TRUE(Input::Touches().empty());
    driver->Up(0);
    driver->Up(1);
    EXPECT_EQ(Notes(), "");
    EXPECT_TRUE(Near(piece.moved, moved));
    driver->SetKey(Key::Left, false);
    driver->SetFocus(true);
    for (const char* interruption : {"sheet", "window"}) DestroyNamed(interruption);
  }
}

TEST_F(InputTest, OnlyAWindowOverTheWholeScreenAndInFrontCoversANode) {
  Node& board = Square("board", kLeft, 100);
  // Blocks input but leaves part of the screen free, so it covers nothing, not even a node under
  // it.
  Node& card = Square("card", kScreen / 2.f, 200).SetBlocksInput();
  Frames();
  EXPECT_FALSE(Input::IsCovered(board)) << "a card leaves the rest of the screen free";
  Node& window = Square("window", kScreen / 2.f, 2 * kScreen.y).SetBlocksInput();
  Node& button = window.AddChild("button");
  Node& top = Square("top", kLeft, 50).SetOrder(Order::kSystem);
  Frames();
  EXPECT_TRUE(Input::IsCovered(board) && Input::IsCovered(card));
  // A window covers neither itself nor its children, nor what has a higher order.
  EXPECT_FALSE(Input::IsCovered(window) || Input::IsCovered(button) || Input::IsCovered(top));
  window.SetInteractable(false);
  Frames();
  EXPECT_FALSE(Input::IsCovered(board)) << "a window on its way out";
}

TEST_F(InputTest, AKeyPressIsTakenOnce) {
  driver->SetKey(Key::Back, true);
  EXPECT_TRUE(Input::TakeKey(Key::Back));
  EXPECT_FALSE(Input::TakeKey(Key::Back));
  // The key was not released in between, so this repeat counts as held and not as a new press.
  driver->SetKey(Key::Back, true);
  EXPECT_TRUE(Input::KeyHeld(Key::Back) && !Input::KeyDown(Key::Back));
}

TEST_F(InputTest, AListClipsItsButtonsAndADragOverOneScrollsInstead) {
  ScrollView& list = AddList();
  // Without gliding, the distance scrolled is just the length of the drag.
  list.inertia = false;
  // The item spans pixels 300 to 500, and the list ends at 400. A tap at 450 is on the part that
  // is clipped away.
  AddButton(list.Content().AddChild("item").AnchorAt(Anchor::kTop, {0, -400}).SetSize(200));
  driver->Tap(Vec2{200, 450});
  EXPECT_EQ(Notes(), "");
  driver->Drag({200, 350}, {200, 190});
  driver->Wait(1);
  EXPECT_EQ(Notes(), "");
  // The start of the list is 1, and 160 of 1600 pixels is a tenth, so 0.9 is left. The item's
  // middle has moved from 400 to 240.
  EXPECT_NEAR(list.NormalizedPosition(), 0.9f, 1e-3f);
  driver->Tap(Vec2{200, 240});
  EXPECT_EQ(Notes(), "item");

  list.CentreOn(list.Content().Child("item"));
  EXPECT_TRUE(Near(driver->CentreOf("item"), {200, 200}));
  driver->Wheel({200, 200}, -1);
  driver->Wait(2);
  EXPECT_LT(driver->CentreOf("item").y, 180);
}

TEST_F(InputTest, AListGlidesUntilItIsCaughtAndSpringsBackFromItsEnd) {
  const Node& content = AddList().Content();
  driver->Drag({200, 100}, {200, 300});
  // Pulled down at its start, the content goes past the end and then comes back to exactly 0.
  EXPECT_LT(content.Position().y, 0);
  driver->Wait(2);
  EXPECT_EQ(content.Position().y, 0);

  driver->Drag({200, 300}, {200, 200});
  Frames(10);
  const float glided = content.Position().y;
  // The finger moved it 100 pixels, so the rest is gliding. The tap that follows catches it, and
  // it must not move again.
  EXPECT_GT(glided, 150);
  driver->Tap(Vec2{200, 200});
  Frames(10);
  EXPECT_EQ(content.Position().y, glided);
}

TEST_F(InputTest, TogglesAndSlidersTellOnlyOfThePlayersChanges) {
  Toggle& toggle = Square("toggle", kRight, 100).Add<Toggle>();
  Slider& slider = Square("slider", kLeft, 100).Add<Slider>();
  toggle.onValueChanged.Connect(toggle, [this](bool on) { Note(on ? "on" : "off"); });
  slider.onValueChanged.Connect(slider,
                                [this](float value) { Note(std::to_string(std::lround(value * 100))); });
  // Changes made by code are not told, so the first word comes from the tap that turns the toggle
  // off again.
  toggle.SetOn(true);
  slider.SetValue(0.9f);
  driver->Tap(kRight);
  // The slider runs from 50 to 150, so 75 is a quarter. The finger ends at 400, far past it, where
  // the value is held at 1.
  driver->Drag({75, 100}, kRight);
  EXPECT_EQ(Notes(), "off 25 100");
}

TEST_F(InputTest, CollidersAreFoundByShapeAndReportOverlapsButNotTouches) {
  Collider& box = NewNode("box").SetSize(2).Add<Collider>();
  Collider& ball = NewNode("ball").SetSize(2).SetX(2).Add<Collider>(Collider::Shape::Circle);
  EXPECT_EQ(Collider::AtPoint({0.9f, 0.9f}), std::vector{&box});
  // Within the square around the ball but 1.27 from its middle, beyond its radius of 1.
  EXPECT_TRUE(Collider::AtPoint({2.9f, 0.9f}).empty());
  EXPECT_EQ(Collider::InCircle({1, 0}, 0.1f), (std::vector{&box, &ball}));
  // The box only shares the edge at x = 1 with this area, and touching does not count.
  EXPECT_EQ(Collider::InBox({{1, -1}, {3, 1}}), std::vector{&ball});

  ball.reportsOverlaps = true;
  ball.onEnter.Connect(ball, Noting("enter"));
  ball.onExit.Connect(ball, Noting("exit"));
  // At 2 and -2 the shapes just touch, which is no overlap. The move from 1.5 to 0 stays inside
  // and is not reported again.
  for (const auto& [x, heard] : {std::pair{2.f, ""}, {1.5f, "enter"}, {0.f, ""}, {-2.f, "exit"}}) {
    ball.node().SetX(x);
    Frames(4);
    EXPECT_EQ(Notes(), heard) << x;
  }
}

}  // namespace
}  // namespace dozen
