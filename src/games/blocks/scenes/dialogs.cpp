// The game-over window and the small windows. Lengths are in design units.
#include <fmt/core.h>

#include "games/blocks/play/game_over.h"
#include "games/blocks/play/game_play.h"
#include "games/blocks/play/small_windows.h"
#include "games/blocks/rules/scoring.h"
#include "games/blocks/scenes/look.h"
#include "games/blocks/scenes/scenes.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::blocks {
namespace {

constexpr float kRowWidth = 740;
constexpr float kQuestionHeight = 620;

// Keeps hold of the paragraph in the dialog's MessageText, so the words can still be changed after
// the window is built.
void AddMessage(CommonDialog& dialog, Node& card, std::string message) {
  Node& node = card.AddChild("Message").AnchorAt(Anchor::kBottom, {0, 330}).SetSize({kRowWidth, 200});
  dialog.MessageText = Themed(style::Paragraph(node, std::move(message)), kQuietWords);
}

struct Question {
  // The builders below fill these by position, so a change of order would swap texts without a
  // compile error.
  std::string title, message, no, yes;
  /// Red for a yes that loses something; the no is then the green way on.
  Color yesColor = style::kGreen;
};

// Takes the base class, so one layout serves each of the question windows; the builder decides
// which component answers the buttons.
void DressQuestion(CommonDialog& dialog, const Question& question) {
  // The offset is (740 - 356) / 2 = 192, so each button reaches 192 + 178 = 370 from the middle,
  // flush with the row's edge, and 28 units stay free between the two.
  constexpr float kAnswerWidth = 356, kAnswerX = (kRowWidth - kAnswerWidth) / 2;
  Node& card = DressWindow(dialog.node(), kQuestionHeight, question.title);
  AddMessage(dialog, card, question.message);
  // Exactly one answer is green: the yes by default, or the no when the yes has another colour.
  const Color noColor = question.yesColor == style::kGreen ? style::kRaised : style::kGreen;
  style::TextButton(AtFoot(card, "Close", -kAnswerX, kAnswerWidth), question.no, noColor)
      .onClick.Connect(dialog, &CommonDialog::OnCloseButtonPressed);
  style::TextButton(AtFoot(card, "Ok", kAnswerX, kAnswerWidth), question.yes, question.yesColor)
      .onClick.Connect(dialog, &CommonDialog::OnOkButtonPressed);
}

// Builds the revive part of the game-over card and hands the window its useTimes label and revive
// button. The label starts empty, and the window has to fill it.
void AddReviveOffer(GameOver& window, Node& offer) {
  Themed(style::Hollow(offer.SetSize({kRowWidth, 290}), 36), kRecess);
  // The three single cells that a revive deals.
  const GameMode mode = GamePlay::GamePlayMode();
  // The letters go with the colour of the first shape in each table, purple for Dot and yellow for
  // HexDot, and should change along with it.
  Sketch(offer.AddChild("Sketch").SetPosition({-200, 46}), mode == GameMode::hexa ? "Y Y Y" : "P P P", 50,
         TilingOf(mode));
  window.useTimes =
      Themed(style::Label(offer.AddChild("useTimes").SetPosition({-200, -60}), "", 42), kQuietWords);

  Node& button = offer.AddChild("Revive").SetPosition({160, 42}).SetSize({356, style::kControlSize});
  window.reviveButton = style::TextButton(button, Tr("复活", "Revive"), style::kOrange, "heart");
  window.reviveButton->onClick.Connect(window, &GameOver::OnReviveButtonPressed);
  Node& under = offer.AddChild("Cost").SetPosition({160, -34});
  // Shows the same constant as the store's message, so the two prices can't drift apart.
  Themed(style::PriceTag(under, kRevivePrice), kGoldWords);
  // The "Price" child is made by PriceTag, so this must come after it.
  Themed(under.Child("Price").Get<Panel>(), kRecess);
}

}  // namespace

// The component goes on the root first, because the buttons connect to it as they are made. The
// three lines of text are created empty and handed to the window, which has to fill them for the
// game just lost.
void BuildGameOver(Node& root) {
  auto& window = root.Add<GameOver>();
  Node& card = DressWindow(root, 1160, Tr("游戏结束", "Game over"));
  style::CloseButton(card).onClick.Connect(window, &GameOver::OnCloseButtonPressed);

  // The return type is written out because a lambda would otherwise return the Text by value, and
  // the window must refer to the one on the card.
  const auto addLine = [&card](std::string name, float y, float size, ThemedColor color) -> Text& {
    return Themed(style::Label(card.AddChild(std::move(name)).SetY(y).SetSize({kRowWidth, 0}), "", size),
                  color);
  };
  window.txtGameOverReason = addLine("Reason", 376, style::kBodyType, kQuietWords);
  window.txtScore = addLine("Score", 220, 170, kWords);
  window.txtBestScore = addLine("Best", 76, 52, kGoldWords);
  AddReviveOffer(window, card.AddChild("Offer").SetY(-160));

  style::IconButton(AtFoot(card, "Home", -304, style::kControlSize), "home")
      .onClick.Connect(window, &GameOver::OnHomeButtonPressed);
  // The right edge lies at 82 + 576 / 2 = 370, half of kRowWidth, in line with the rows above.
  style::TextButton(AtFoot(card, "Retry", 82, 576), Tr("再来一局", "Play again"), style::kGreen, "replay")
      .onClick.Connect(window, &GameOver::OnRetryButtonPressed);
}

// The red yes makes "Stay" the green button, so the prominent way on is the one that keeps the app
// open.
void BuildQuitWindow(Node& root) {
  DressQuestion(root.Add<QuitconfirmGame>(),
                {Tr("退出？", "Quit?"), Tr("应用将会关闭。", "This closes the app."), Tr("留下", "Stay"),
                 Tr("退出", "Quit"), style::kRed});
}

// Red for the same reason as in the quit window: the yes throws away the game in progress.
void BuildAbandonWindow(Node& root) {
  DressQuestion(root.Add<QuitconfirmPlay>(), {Tr("放弃这一局？", "Give up?"),
                                              Tr("这一局不会保存，\n你将回到主页。",
                                                 "This game will not be kept, and you will go back home."),
                                              Tr("继续玩", "Play on"), Tr("放弃", "Give up"), style::kRed});
}

// No colour is given, so the yes keeps its default green and "Later" is the plain raised button.
void BuildRatingWindow(Node& root) {
  DressQuestion(root.Add<ReviewDailogue>(),
                {Tr("玩得开心吗？", "Having fun?"), Tr("给我们评个分吧。", "Please give us a rating."),
                 Tr("下次再说", "Later"), Tr("去评分", "Rate")});
}

// The message is empty here; until MessageText is given words, the window shows just its title and
// two buttons.
void BuildMessageWindow(Node& root) {
  DressQuestion(root.Add<CommonDialog>(), {Tr("提示", "Notice"), "", Tr("关闭", "Close"), Tr("好的", "OK")});
}

// Has a single answer, so it lays out its own card instead of using DressQuestion, but it shares
// AddMessage because Store is a CommonDialog too.
void BuildStoreWindow(Node& root) {
  auto& store = root.Add<Store>();
  Node& card = DressWindow(root, 1040, Tr("商店", "Store"));
  style::CloseButton(card).onClick.Connect(store, &Store::OnCloseButtonPressed);
  card.AddChild("Picture").SetY(210).SetSize(260).Add<Image>("Pictures/coins_3");
  AddCoins(card.AddChild("Balance").SetY(10));
  // Tr chooses the wording while the program runs, so fmt can't check the format at compile time.
  // Both wordings must keep two placeholders in the same order, the price of new shapes before
  // that of a revive.
  AddMessage(store, card,
             fmt::format(fmt::runtime(Tr("换方块{}金币，复活{}金币。\n每天在主页签到可领取金币。",
                                         "New shapes: {}. A revive: {}.\nSign in daily for more coins.")),
                         kRerollPrice, kRevivePrice));
  style::TextButton(AtFoot(card, "Ok", 0, 460), Tr("知道了", "OK"), style::kGreen)
      .onClick.Connect(store, &Store::OnOkButtonPressed);
}

}  // namespace dozen::blocks
