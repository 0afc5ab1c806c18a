// The mission and level screens.
#include <fmt/core.h>

#include "engine/ui/grid_layout.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/play/data_manager.h"
#include "games/drawlines/play/escape_event.h"
#include "games/drawlines/play/levels_table.h"
#include "games/drawlines/play/mission.h"
#include "games/drawlines/play/small_components.h"
#include "games/drawlines/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::DrawLines {
namespace {

// Two columns of 476 with a gap of 32 make a block 984 wide. Six cards take three rows, so 3 * 448
// + 2 * 32 = 1408 in height.
constexpr GridLayout kCards{.columns = 2, .cell = {476, 448}, .spacing = {32, 32}};

// The index counts from 0 and picks both the title and the colour. Each table has six entries, so
// the range from kFirstMission to kLastMission may span no more than six missions unless both
// tables grow with it.
void AddMissionCard(Node& parent, UIEvents& events, int index) {
  constexpr Translated kTitles[] = {{"新手", "Beginner"}, {"初级", "Junior"}, {"中级", "Middle"},
                                    {"高级", "Advanced"}, {"专家", "Expert"}, {"大师", "Master"}};
  constexpr Color kColors[] = {style::kGreen,  style::kCyan,   style::kBlue,
                               style::kPurple, style::kOrange, style::kRed};

  // The node's name carries the mission number, not the index. Mission is added at once, because
  // its ID and missionTitle are read further down without being set here.
  Node& card = parent.AddChild(fmt::format("Mission-{}", kFirstMission + index)).SetSize(kCards.cell);
  Mission& mission = card.Add<Mission>();
  mission.missionColor = kColors[index];
  // One handler serves the whole grid, so the lambda tells it which mission was meant. It holds
  // references to both objects, which must live as long as the connection.
  style::CardButton(card).onClick.Connect(events,
                                          [&events, &mission] { events.MissionButtonEvent(&mission); });

  mission.title = style::Label(card.AddChild("Title").SetY(-100), Tr(kTitles[index]), style::kTitleType);
  // This label starts out empty, and its text has to come later through mission.progress.
  mission.progress =
      style::Label(card.AddChild("Progress").SetPosition({204, 50}), "", 42, style::kQuietText);
  mission.progress->alignment = Anchor::kRight;
  style::Label(card.AddChild("Size").SetPosition({204, 116}), mission.missionTitle, 54, mission.missionColor)
      .alignment = Anchor::kRight;
  card.AddChild("Picture").SetPosition({-88, 76}).SetSize(240).Add<Image>(
      fmt::format("Pictures/mission{}", mission.ID));
  mission.bar =
      card.AddChild("Bar").SetY(-168).SetSize({408, 24}).Add<style::ProgressBar>(mission.missionColor);
  // The second argument grows by 0.04 a card, from 0 for the first to 0.2 for the sixth, so the
  // cards don't come in all at once.
  style::PopIn(card, 0.04f * index);
}

void AddFooter(UIEvents& events) {
  Node& footer = events.node().AddChild("Footer").AnchorAt(Anchor::kBottom, {0, 166});
  // Returns the button so that each call below can connect its own handler. The x positions lie
  // 240 apart and are symmetric about the centre.
  const auto add = [&footer](std::string name, float x, std::string_view icon,
                             std::string caption) -> Button& {
    return style::ToolButton(footer.AddChild(std::move(name)).SetX(x).SetSize(style::kControlSize), icon,
                             std::move(caption));
  };
  add("Main", -360, "menu", Tr("菜单", "Menu")).onClick.Connect(events, &UIEvents::LoadMainScene);
  add("HowToPlay", -120, "help", Tr("玩法", "Help")).onClick.Connect(events, &UIEvents::LoadHowToPlayScene);
  add("Options", 120, "settings", Tr("设置", "Options")).onClick.Connect(events, &UIEvents::LoadOptionsScene);

  // Relies on AddStage having put an EscapeEvent on the canvas node.
  auto& escape = events.node().Get<EscapeEvent>();
  add("Exit", 360, "exit", Tr("离开", "Exit")).onClick.Connect(escape, &EscapeEvent::ShowBtns);
  // Set after the Exit button is connected, which is early enough because ShowBtns runs on a
  // click.
  escape.anim = AddExitButtons(events);
}

}  // namespace

// The empty scene name makes the back key leave the application, while the header's button still
// goes to the home scene.
void BuildMissionsScene() {
  UIEvents& events = AddStage("");
  Node& canvas = events.node();
  style::Header(canvas.AddChild("Header"), Tr("连线", "Linkway"), "home")
      .back.onClick.Connect(events, &UIEvents::LoadHomeScene);

  Node& missions = canvas.AddChild("Missions").SetY(24);
  missions.Add<MissionCreator>();
  // The bound is inclusive, so kLastMission gets a card too.
  for (int index = 0; index <= kLastMission - kFirstMission; ++index) AddMissionCard(missions, events, index);
  // Has to follow the loop, as it places the cards that the loop has added.
  kCards.Arrange(missions);
  missions.Add<DataManager>();

  AddFooter(events);
  events.exitConfirmDialog = AddConfirmDialog(events, "ExitConfirmDialog", Tr("退出", "Quit"),
                                              Tr("确定要退出游戏吗？", "Do you want to close Dozen?"),
                                              &UIEvents::ExitConfirmDialogEvent);
}

// The mission comes from Mission::wantedMission() and may be absent. The screen is then still
// built, with an empty title and a notice, so that the player can go back.
void BuildLevelsScene() {
  UIEvents& events = AddStage(kMissionsScene);
  Node& canvas = events.node();
  const std::optional<MissionInfo>& mission = Mission::wantedMission();
  const style::HeaderBar header =
      style::Header(canvas.AddChild("Header"), mission ? mission->missionTitle : "");
  header.back.onClick.Connect(events, &UIEvents::LoadMissionsScene);
  // The test for a missing mission must come first, because the second half reads through the
  // optional.
  if (!mission || mission->LevelCount() == 0) {
    style::Label(canvas.AddChild("Notice"), Tr("这些关卡无法加载。", "These levels could not be loaded."));
  }

  // As wide as the table, whatever the screen is.
  const float side = (canvas.Size().x - style::kDesignSize.x) / 2 + style::kMargin;
  // On a canvas 200 wider than the design, each side gets 100 more than kMargin, so the table
  // keeps its width of kDesignSize.x less two margins.
  Node& view = canvas.AddChild("LevelsTable").Stretch({side, style::kHeaderHeight, side, style::kMargin});
  auto& table = view.Add<LevelsTable>();
  table.levelsParent = view.Add<ScrollView>(ScrollView::Axis::Vertical);
  table.starsText = style::Counter(header.right.SetSize({310, 96}), "Shapes/star", style::kYellow);
  table.currentLevelColor = style::kGreen;
  table.onLevelClick.Connect(events, &UIEvents::LevelButtonEvent);
}

void BuildLevelButton(Node& root) {
  constexpr float kRadius = 34;
  root.Add<TableLevel>();
  Button& button = style::CardButton(root);
  button.disabledAlpha = 0.8f;
  // A new button takes no clicks until something turns it on, so a level is closed by default.
  button.SetInteractable(false);
  // The root's panel and the "unLock" card stretched over it share one radius, or the corners of
  // the lower one would show.
  root.Get<Panel>().radius = kRadius;
  style::Card(root.AddChild("unLock").Stretch(), style::kRaised).radius = kRadius;
  style::Icon(root.AddChild("Lock").SetY(28).SetSize(66), "lock", style::kQuietText.WithAlpha(0.6f));
  style::Label(root.AddChild("LevelTitle").SetY(6), "", 68);
}

}  // namespace dozen::DrawLines
