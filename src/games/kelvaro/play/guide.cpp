/*
 * Answers each level load with a sentence above the board, or with a notice when the level
 * couldn't be built. In the moving lesson a hand also points at the first square until the step
 * signal fires.
 */
#include "games/kelvaro/play/guide.h"

#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Kelvaro {
namespace {

// In world units.
constexpr float kSentenceRise = 0.95f;
constexpr Vec2 kFingertipOffset{0.5f, -0.55f};

std::string SentenceOf(Lesson lesson) {
  switch (lesson) {
    case Lesson::Moving:
      return Tr("点击方块，它会沿箭头前进。\n把它送到星星上。",
                "Tap the square to move it along its arrow.\nBring it to the star.");
    case Lesson::Colors:
      return Tr("每颗星星都需要\n一个同色的方块。", "Every star needs a square\nof its own colour.");
    case Lesson::Pushing:
      return Tr("方块会推动前方\n其他颜色的方块。", "A square pushes squares\nof other colours ahead of it.");
    case Lesson::Groups: return Tr("同色的方块会一起移动。", "Squares of one colour move together.");
    case Lesson::BlockedCells:
      return Tr("墙会挡住方块，\n同色的其他方块照常前进。",
                "A wall holds one square back\nwhile the others go on.");
    case Lesson::DirectionChangers:
      return Tr("地上的箭头会让方块转向。", "An arrow on the floor turns a square.");
    case Lesson::ColorChangers: return Tr("颜料会给方块换色。", "Paint gives a square its colour.");
    case Lesson::Teleports:
      return Tr("从一个传送门进去，\n从配对的另一个出来。",
                "Go in at one teleport,\nand come out of its twin.");
  }
  // Reached when the level's number, which OnLoaded casts to a Lesson, matches none of the cases;
  // the sentence is then blank.
  return "";
}

}  // namespace

void Guide::OnAttach() {
  game_.levelManager.onLoaded.Connect(*this, &Guide::OnLoaded);
  // The demonstration's tweens are ended along with hiding the hand, so they don't go on moving a
  // hidden node.
  game_.signals.MakeStepSignal.Connect(*this, [this] { tween::KillAll(hand->SetActive(false)); });
}

void Guide::OnLoaded(int level, bool playable) {
  const auto lesson = static_cast<Lesson>(level);
  sentence->text = playable ? SentenceOf(lesson) : Tr("这一关无法加载。", "This level could not be loaded.");
  // Sits 0.95 above the card's top edge: a card of height 6 centred at -0.5 gives -0.5 + 3 + 0.95
  // = 3.45. Without a playable level the card is hidden, so the text goes to 0.
  sentence->node().SetY(playable ? frame->Position().y + frame->Size().y / 2 + kSentenceRise : 0);

  const Pieces& pieces = game_.gfManager.pieces;
  hand->SetActive(lesson == Lesson::Moving && !pieces.empty());
  if (hand->IsActiveSelf())
    style::Demonstrate(*hand, {game_.gfManager.PositionOf(pieces[0].cell) + kFingertipOffset});
}

}  // namespace dozen::Kelvaro
