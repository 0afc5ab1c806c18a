/*
 * Builds the cards of the stock dialogs and answers their buttons. The building functions lay out
 * title, message and answers, and connect each answer to a handler; the handler plays the button
 * sound, runs the game's callback if one is set, and closes the dialog.
 */
#include "kit/stock_dialogs.h"

#include "engine/device.h"
#include "kit/builders.h"
#include "kit/dialog_controller.h"
#include "services/config.h"
#include "style/controls.h"

namespace dozen::kit {
namespace {

constexpr Vec2 kCardSize{860, 620};
constexpr float kButtonsY = 130;

void DressMessageDialog(Dialog& dialog, std::string title, std::string message) {
  DressDialog(dialog, kCardSize, std::move(title));
  Node& label = dialog.Content().AddChild("Message").SetY(30).SetSize({740, 220});
  dialog.message = style::Paragraph(label, std::move(message), style::kButtonType, style::kText);
}

Button& AddAnswer(Dialog& dialog, std::string name, float x, std::string text, Color color) {
  Node& node = dialog.Content().AddChild(std::move(name)).AnchorAt(Anchor::kBottom, {x, kButtonsY});
  return style::TextButton(node.SetSize({350, style::kControlSize}), std::move(text), color);
}

}  // namespace

void OkDialog::OnOkClick() {
  PlayButton();
  // Calling an empty `std::function` would throw, so a dialog without a callback just closes.
  if (onOkClick) onOkClick();
  Close();
}

void YesNoDialog::OnYesClick() {
  if (onYesClick) onYesClick();
  PlayButton();
  Close();
}

void YesNoDialog::OnNoClick() {
  if (onNoClick) onNoClick();
  PlayButton();
  Close();
}

// The inherited `OnYesClick` calls this. A callback set before the start is replaced.
void QuitGameDialog::OnStart() { onYesClick = Application::Quit; }

void PauseDialog::OnStart() {
  if (!IsEnglish()) return;
  for (const auto& [name, text] : {std::pair{"Title", "Pause"}, {"Sound", "Sound"}, {"Music", "Music"}}) {
    const Node* child = Content().Find(name);
    // A card may lack any of these labels: a missing child, or one without a `Text`, is passed
    // over.
    if (Text* label = child ? child->TryGet<Text>() : nullptr) label->text = text;
  }
}

void PauseDialog::OnReplayClick() {
  // Unlike the answers above, this closes the dialog before the callback runs.
  Close();
  PlayButton();
  if (onReplay) onReplay();
}

void TabDialog::SetCurrentTab(int index) {
  // `TabChanged` itself has no such check and would click and set every tab again.
  if (index != currentTab) TabChanged(index);
}

void QuitGame::ShowConfirmDialog() { DialogController::ShowDialog(Options().dialogs.quitGame); }

void BuildOkDialog(Node& root) {
  auto& dialog = root.Add<OkDialog>();
  DressMessageDialog(dialog, "", "");
  AddAnswer(dialog, "Ok", 0, Tr("好的", "OK"), style::kGreen).onClick.Connect(dialog, &OkDialog::OnOkClick);
}

void DressYesNoDialog(YesNoDialog& dialog, std::string title, std::string message) {
  DressMessageDialog(dialog, std::move(title), std::move(message));
  // The centres are 390 apart and each button is 350 wide, which leaves a gap of 40.
  AddAnswer(dialog, "No", -195, Tr("取消", "No"), style::kRaised)
      .onClick.Connect(dialog, &YesNoDialog::OnNoClick);
  AddAnswer(dialog, "Yes", 195, Tr("确定", "Yes"), style::kGreen)
      .onClick.Connect(dialog, &YesNoDialog::OnYesClick);
}

}  // namespace dozen::kit
