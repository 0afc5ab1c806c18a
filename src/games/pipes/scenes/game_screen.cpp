// The play screen, with its lessons, its menu and its result.
#include <algorithm>

#include "games/pipes/play/content.h"
#include "games/pipes/play/game_scene.h"
#include "games/pipes/play/layouts.h"
#include "games/pipes/scenes/scenes.h"
#include "kit/builders.h"
#include "services/ballance_hint.h"
#include "services/hint_button.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Plumber {
namespace {

// A lesson's place in this list becomes its child index, the number that MessagePopup::ShowMessage
// compares. Inserting or moving an entry therefore renumbers the lessons after it.
constexpr Translated kLessons[] = {
    {"点击水管来转动它，把颜料从方罐引到圆口。",
     "Tap a pipe to turn it. Lead the paint from the square tank to the round outlet."},
    {"有颜料的水管不能有敞开的口，否则会漏。", "A pipe with paint in it must have no open end, or it leaks."},
    {"每个圆口都要得到自己的颜色。", "Each outlet needs its own colour."},
    {"颜料相遇就会混合：红加黄是橙色。", "Paints mix where they meet: red and yellow make orange."},
    {"一格里的两根水管互不相通。", "Two pipes in one cell pass each other without mixing."},
    {"蓝色来了！圆口里的图案告诉你要混合哪些颜料。",
     "Here comes blue. An outlet's marks show which paints go into it."},
    {"有些水管是多余的，空着就好。", "Some pipes are decoys. Leave them empty."},
};

MessagePopup& AddLessons(Node& node) {
  auto& width = node.SetSize({0, 140}).Add<WidthLayout>();
  width.padding = style::kMargin;
  width.maxWidth = 940;
  auto& place = node.Add<PositionLayout>();
  place.top = 320;
  place.maxY = 700;
  for (const auto& [chinese, english] : kLessons) {
    // The messages start hidden and have to be the only children of this node, because ShowMessage
    // switches every child on or off by its index.
    style::Paragraph(node.AddChild("Message").Stretch().SetActive(false), Tr(chinese, english));
  }
  return node.Add<MessagePopup>();
}

Compliment& AddCompliment(Node& node) {
  auto& compliment = node.SetSize({600, 170}).SetOrder(Order::kPage).SetAlpha(0).Add<Compliment>();
  style::Tile(node, style::kPink).radius = Panel::kRound;
  compliment.words = style::Label(node.AddChild("Text").SetY(6).SetSize({520, 0}), "", 96, style::kInk);
  // The state "Idle" and the trigger "show" are the names that Compliment::Show uses, so they must
  // change together. Show returns to Idle after 1.3 seconds, and until then new praise is turned
  // away.
  compliment.animator =
      node.Add<Animator>()
          .AddState({"Idle", 0, [&node](float) { node.SetAlpha(0); }})
          .AddState({"Show", 1.3f,
                     [&node](float t) {
                       // The alpha is capped at 1 until t = 0.8 and then falls in a straight line:
                       // at t = 0.9 it is 0.5. The fade thus takes the last 0.26 of the 1.3
                       // seconds.
                       node.SetScale(Eased(Ease::OutBack, t * 4)).SetAlpha(std::min(5 * (1 - t), 1.f));
                     },
                     "Idle"})
          .OnTrigger("show", "Show");
  return compliment;
}

void AddHeader(Node& node, GameScene& screen) {
  const style::HeaderBar header = style::Header(node, "", "pause");
  header.back.onClick.Connect(screen, &GameScene::ShowMenuPopup);
  CoinCounter(header.right.SetSize({260, 96}));
  // The title and the group label are created empty and handed to the screen, which holds on to
  // them for later text.
  screen.titleLevelNoLbl = header.title;
  // The title moves down to -22, level with TitleBG, so that the group's name fits above it at 46.
  header.title.node().SetY(-22);
  header.title.fontSize = 76;
  screen.titleLevelGroupLbl = style::Label(node.AddChild("Group").SetY(46), "", 42, style::kQuietText);
  screen.titleBG = node.AddChild("TitleBG").SetY(-22).SetSize({340, 60}).Add<Image>();
}

// Connects to *screen.board, so the screen must have its board before this is called.
MS::Popup& AddMenu(Node& node, GameScene& screen) {
  MS::Popup& popup = MS::Popup::Dress(node, {900, 970}, Tr("暂停", "Pause"));
  Node& card = popup.Content();
  kit::SoundSwitchRow(card.AddChild("Sound").SetY(200).SetSize({740, 132}));
  kit::MusicSwitchRow(card.AddChild("Music").SetY(50).SetSize({740, 132}));

  style::IconButton(card.AddChild("Home").AnchorAt(Anchor::kBottom, {-304, 316}), "home")
      .onClick.Connect(screen, &GameScene::OnHomeBtn);
  Node& next = card.AddChild("Skip").AnchorAt(Anchor::kBottom, {80, 316}).SetSize({580, style::kControlSize});
  style::TextButton(next, "").onClick.Connect(*screen.board, &GamePlayManager::NextGame);
  style::Icon(next.AddChild("Icon").SetPosition({-200, 4}).SetSize(60), "skip");
  // The button is made with an empty caption; its "Text" child and the price tag are both kept, so
  // that the screen can reach them separately.
  screen.skipTextObj = next.Child("Text");
  // PriceTag hands back a component whose node lies inside the tag, so it is the parent that gets
  // anchored and kept.
  screen.skipCoinObj = style::PriceTag(next, GameConfig::numCoinForSkipGame)
                           .node()
                           .Parent()
                           ->AnchorAt(Anchor::kRight, {-130, 4});

  const style::LevelActions actions = style::LevelActionRow(card, "Continue", Tr("继续", "Continue"));
  actions.menu.onClick.Connect(screen, &GameScene::OnBackBtn);
  actions.replay.onClick.Connect(screen, &GameScene::OnRestart);
  // Continuing needs nothing from the screen or the board: it closes the popup, and whoever
  // listens to onClose hears of it.
  actions.wayOn.onClick.Connect(popup, [&popup] {
    Sound::Click();
    popup.Close();
  });
  return popup;
}

// Like the menu, this needs screen.board to be set. Its menu and replay buttons share the pause
// menu's handlers, while the way on goes straight to the board.
MS::Popup& AddResult(Node& node, GameScene& screen) {
  MS::Popup& popup = MS::Popup::Dress(node, {900, 900}, Tr("恭喜过关", "Level complete"));
  Node& card = popup.Content();
  style::CloseButton(card).onClick.Connect(screen, &GameScene::OnGameOverCloseBtn);
  style::Trophy(card.AddChild("Trophy").SetY(40));

  const style::LevelActions actions = style::LevelActionRow(card, "Next", Tr("下一关", "Next"));
  actions.menu.onClick.Connect(screen, &GameScene::OnBackBtn);
  actions.replay.onClick.Connect(screen, &GameScene::OnRestart);
  actions.wayOn.onClick.Connect(*screen.board, &GamePlayManager::OnNextBtn);
  return popup;
}

GamePlayManager& AddBoard(Node& table) {
  // The whole of the reference canvas stays in view: its width on a phone, its height on a tablet.
  table.Add<Canvas>(kCanvasSize);
  auto& scaler = table.Add<CanvasHelper>();
  scaler.minAspect = kCanvasSize.x / kCanvasSize.y;
  // The limits are only 0.01 apart, which all but pins the aspect to that of kCanvasSize.
  scaler.maxAspect = scaler.minAspect + 0.01f;
  return table.AddChild("Board").SetSize({0, 780}).Add<GamePlayManager>();
}

}  // namespace

void BuildGameScene() {
  Node& canvas = AddStage();
  auto& screen = canvas.Add<GameScene>();
  GamePlayManager& board = AddBoard(canvas.AddChild("Table"));
  // Has to come before AddMenu and AddResult, which dereference screen.board to connect their
  // buttons.
  screen.board = board;
  AddHeader(canvas.AddChild("Header"), screen);
  board.messages = AddLessons(canvas.AddChild("Messages"));
  board.compliment = AddCompliment(canvas.AddChild("Compliment").SetY(620));

  // The notice for a level that cannot be loaded. Its visibility is decided each time onSetUp
  // fires, from the flag that the signal carries.
  Node& trouble = canvas.AddChild("Trouble");
  style::Label(trouble, style::UnloadableLevelText(), style::kBodyType, style::kQuietText);
  board.onSetUp.Connect(screen, [&screen, &trouble](bool loaded) {
    // Runs after a failed load too, so UpdateUI cannot count on a loaded level.
    screen.UpdateUI();
    trouble.SetActive(!loaded);
  });

  Node& footer = canvas.AddChild("Footer").SetY(-770);
  style::ToolButton(footer.AddChild("Restart").SetX(-250), "replay")
      .onClick.Connect(screen, &GameScene::OnRestart);
  // Has no offset of its own, so it stays in the middle, between the buttons at -250 and 250.
  style::ToolButton(footer.AddChild("Undo"), "undo").onClick.Connect(screen, &GameScene::OnUndoBtn);
  HintButton(footer.AddChild("Hint").SetX(250)).onClick.Connect(screen, &GameScene::OnHintBtn);

  // The two popups are siblings, and Popup::IsBehindAnother treats later siblings as in front. The
  // result is added second, so while it is seen the back key does not close the menu.
  board.menuPopup = AddMenu(canvas.AddChild("MenuPopup"), screen);
  board.gameOverPopup = AddResult(canvas.AddChild("GameOverPopup"), screen);
}

}  // namespace dozen::Plumber
