/*
 * Keeps a first-in, first-out queue of message sheets, of which only the front one has nodes on
 * screen. ShowSheet appends and builds the card if nothing was waiting; a button or the modal's
 * dismissal goes to Answer, which removes the front sheet and builds the next. The queue's front
 * and `showing` must therefore describe the same sheet.
 */
#include "app/sheet.h"

#include <algorithm>
#include <deque>

#include "engine/statics.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen {
namespace {

constexpr float kWidth = 880;
constexpr float kPadding = 64;
constexpr float kTitleRoom = 196;
constexpr float kButtonRoom = 260;
constexpr float kButtonsY = 130;
/// A longer message shrinks, so that the buttons stay on the screen.
constexpr float kTallestMessage = 1280;

/// The sheet that is showing, and those that wait for it.
struct Sheets {
  std::deque<Sheet> queue;
  Ref<Node> showing;
};

void ShowFirst();

void Answer(bool confirmed) {
  Sheets& sheets = Static<Sheets>();
  if (sheets.queue.empty()) return;
  // Moved out because the pop destroys the queue's entry while the callback is still needed. The
  // callback runs last, when the queue is consistent again: a sheet it opens appears at once if
  // none waits, or else joins the end.
  const Sheet answered = std::move(sheets.queue.front());
  sheets.queue.pop_front();
  sheets.showing->Destroy();
  if (!sheets.queue.empty()) ShowFirst();
  if (confirmed && answered.onConfirm) answered.onConfirm();
}

void AddAnswer(Node& card, bool confirms, std::string caption, float x) {
  Node& node = card.AddChild(confirms ? "Confirm" : "Decline").AnchorAt(Anchor::kBottom, {x, kButtonsY});
  style::TextButton(node.SetSize({360, style::kControlSize}), std::move(caption),
                    confirms ? style::kGreen : style::kRaised)
      .onClick.Connect(node, [confirms] { Answer(confirms); });
}

void ShowFirst() {
  const Sheet& sheet = Static<Sheets>().queue.front();
  Node& root = style::DesignCanvas(NewNode("Sheet")).SetOrder(Order::kSystem).SetPersistent();
  style::Shade(root.AddChild("Shade"));

  Node& card = root.AddChild("Content");
  Node& message = card.AddChild("Message").SetPivot(Anchor::kTop).AnchorAt(Anchor::kTop, {0, -kTitleRoom});
  // Laid out with a width of 880 - 2 * 64 = 752 and no height, then measured to find the height.
  // The card grows to fit: a message 300 high gives 196 + 300 + 260 = 756.
  const Text& text = style::Paragraph(message.SetSize({kWidth - 2 * kPadding, 0}), sheet.text);
  const float height = std::min(text.PreferredSize().y, kTallestMessage);
  message.SetSize({message.Size().x, height});
  style::DialogCard(card, {kWidth, kTitleRoom + height + kButtonRoom}, sheet.title);

  // Two buttons 360 wide, placed at -196 and 196, leave a gap of 32 and together span 752, the
  // same width as the message. A lone confirm button sits at 0.
  constexpr float kSideBySide = 196;
  if (!sheet.decline.empty()) AddAnswer(card, false, sheet.decline, -kSideBySide);
  AddAnswer(card, true, sheet.confirm, sheet.decline.empty() ? 0 : kSideBySide);

  style::EaseIn(card);
  Input::SetModal(root, [] { Answer(false); });
  Static<Sheets>().showing = root;
}

}  // namespace

void ShowSheet(Sheet sheet) {
  std::deque<Sheet>& queue = Static<Sheets>().queue;
  queue.push_back(std::move(sheet));
  // A size of one means nothing was showing before this call. With more, Answer will reach the new
  // sheet in its turn.
  if (queue.size() == 1) ShowFirst();
}

void ShowNotice(std::string title, std::string text) {
  ShowSheet({std::move(title), std::move(text), Tr("好的", "OK")});
}

}  // namespace dozen
