// The home screen, with its level list and its records.
#include "games/pipes/play/content.h"
#include "games/pipes/play/home_scene.h"
#include "games/pipes/scenes/scenes.h"
#include "kit/builders.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Plumber {
namespace {

// Returns the node rather than the image, because the callers keep the award as a node.
Node& AddAward(Node& parent, Vec2 position) {
  return parent.AddChild("Award").SetPosition(position).SetSize(84).Add<Image>("Pictures/trophy").node();
}

void AddGroupButton(Node& groupList, int index) {
  const LevelGroup& group = GameManager::Get().levelGroups[index];
  // Cards are 272 high and 304 apart, which leaves a gap of 32. The third, index 2, sits at 440 -
  // 608 = -168.
  Node& node = groupList.AddChild(group.LevelGroupName).SetY(440 - 304 * index).SetSize({984, 272});
  const style::ChoiceCard card = style::Choice(node, "", Color::Hex(group.bgColor));
  card.badge.AddChild("Picture").SetY(6).SetSize(176).Add<Image>(group.LevelDetailBG);

  // The index ties the button to its group. The title is left empty above, and the card's text,
  // bar and award are handed over for this component to use.
  auto& state = node.Add<LevelGroupButton>(index);
  state.TitleLbl = card.title;
  state.LevelCompletdLbl = card.progress;
  state.progress = card.bar;
  state.AwardGoldImage = AddAward(node, {170, 44});
  style::PopIn(node, 0.05f * index);
}

// One popup serves all the groups: it is built with an empty title and an empty scroll view, and
// home keeps references to the parts that differ between groups.
MS::Popup& AddLevelList(Node& node, HomeScene& home) {
  MS::Popup& popup = MS::Popup::Dress(node, {940, 1540}, "");
  Node& card = popup.Content();
  AddCloseButton(popup);

  // Starts on group 0; home keeps this state as LD_State.
  auto& heading = card.Add<LevelGroupState>(0);
  // Takes over the title that Popup::Dress put on the card instead of adding another, so it
  // depends on the child's name "Title".
  heading.TitleLbl = card.Child("Title").SetY(-96).Get<Text>();
  heading.LevelCompletdLbl =
      style::Label(card.AddChild("Completed").SetY(590), "", style::kBodyType, style::kQuietText);
  heading.AwardGoldImage = AddAward(card, {240, 640});
  home.LD_State = heading;

  Node& emblem = card.AddChild("Emblem").SetPosition({-350, 644}).SetSize(140);
  // The tile and the picture sit on the same node, and home keeps both, so the colour and the
  // image can be changed apart.
  home.LD_Frame = style::Tile(emblem, style::kCyan);
  home.LD_BGImage = emblem.Add<Image>();
  // At 1240 high around -96, the list reaches from -716 up to 524 and stays clear of the label at
  // 590.
  home.LD_scrollRect =
      card.AddChild("Levels").SetY(-96).SetSize({840, 1240}).Add<ScrollView>(ScrollView::Axis::Vertical);
  return popup;
}

MS::Popup& AddRecords(Node& node, int groups) {
  // The card grows by 156 for each group, the same as the step between rows below: three groups
  // make it 340 + 468 = 808 high.
  MS::Popup& popup = MS::Popup::Dress(node, {940, 340.f + 156 * groups}, Tr("成绩", "Records"));
  Node& card = popup.Content();
  AddCloseButton(popup);
  // Headings and rows both go through this helper with the same x values, 40 and 290, which is
  // what keeps the columns lined up.
  const auto column = [](Node& row, std::string name, float x, std::string text, float size,
                         Color color) -> Text& {
    return style::Label(row.AddChild(std::move(name)).SetX(x).SetSize({250, 0}), std::move(text), size,
                        color);
  };

  Node& heading = card.AddChild("Heading").AnchorAt(Anchor::kTop, {0, -226});
  column(heading, "Completed", 40, Tr("已完成", "Completed"), style::kSmallType, style::kQuietText);
  column(heading, "Average", 290, Tr("平均用时", "Average time"), style::kSmallType, style::kQuietText);
  for (int index = 0; index < groups; ++index) {
    // Names count from 1 while the groups count from 0. The first row is 346 below the top and the
    // second 502.
    Node& row = card.AddChild("Record" + std::to_string(index + 1))
                    .AnchorAt(Anchor::kTop, {0, -346.f - 156 * index})
                    .SetSize({850, 136});
    style::Hollow(row, 32);
    auto& state = row.Add<LevelGroupState>(index);
    state.TitleLbl = column(row, "Name", -290, "", style::kBodyType,
                            Color::Hex(GameManager::Get().levelGroups[index].bgColor));
    state.LevelCompletdLbl = column(row, "Completed", 40, "", style::kBodyType, style::kText);
    // Set only for these rows; the heading of the level list has no average, so LevelGroupState
    // meets both cases.
    state.AvarageTimeLbl = column(row, "Average", 290, "", style::kBodyType, style::kText);
    state.AwardGoldImage = AddAward(row, {-120, 0});
  }
  return popup;
}

void AddStarRank(Node& node, HomeScene& home) {
  Node& star = node.AddChild("Star").SetX(-200).SetSize(104);
  star.Add<Image>("Shapes/star", style::kYellow);
  // The label is a child of the star, so it moves with it. Both the label and the bar are left for
  // home to fill.
  home.starRanklbl =
      style::Label(star.AddChild("Rank").SetY(-6).SetSize({56, 0}), "", style::kBodyType, style::kInk);
  home.starRankBar = node.AddChild("Bar").SetX(60).SetSize({380, 32}).Add<style::ProgressBar>(style::kYellow);
}

}  // namespace

// Reads the groups from GameManager once, so they have to be loaded before this runs; groups added
// later get no card and no record.
void BuildHomeScene() {
  Node& canvas = AddStage();
  // The wheel and the home component come first because the buttons and popups built below are
  // connected to them.
  auto& wheel = canvas.Add<DailyWheel>();
  auto& home = canvas.Add<HomeScene>();
  const int groups = static_cast<int>(GameManager::Get().levelGroups.size());

  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), Tr("接水管", "Plumber"), "home");
  header.back.onClick.Connect(home, &HomeScene::GoHome);
  home.coinLbl = style::Counter(header.right, "Pictures/coin");
  AddStarRank(canvas.AddChild("StarRank").SetY(670), home);
  Node& groupList = canvas.AddChild("Groups");
  for (int index = 0; index < groups; ++index) AddGroupButton(groupList, index);

  // The dialogs share this parent because Popup::IsBehindAnother only looks among siblings. The
  // later ones count as in front, so the wheel comes before the records, and the records before
  // the level list.
  Node& popups = canvas.AddChild("Popups");
  home.LevelDetailPopup = AddLevelList(popups.AddChild("LevelDetailPopup"), home);
  MS::Popup& records = AddRecords(popups.AddChild("RecordsPopup"), groups);
  BuildWheel(popups.AddChild("WheelPopup"), wheel);
  // Reads wheel.popup, so it has to stay after BuildWheel, which is given the node for that popup.
  home.popups = {home.LevelDetailPopup, records, wheel.popup};

  Node& footer = canvas.AddChild("Footer").SetY(-780);
  kit::SoundButton(footer.AddChild("Sound").SetX(-300));
  kit::MusicButton(footer.AddChild("Music").SetX(-110));
  // The handler captures records by reference, which is why the footer is built after the popups.
  // Open does nothing if the popup is already open or still moving.
  style::IconButton(footer.AddChild("Records").SetX(110), "chart").onClick.Connect(records, [&records] {
    Sound::Click();
    records.Open();
  });
  style::IconButton(footer.AddChild("Wheel").SetX(300), "gift", style::kOrange)
      .onClick.Connect(wheel, [&wheel] {
        Sound::Click();
        wheel.ShowDailyWheel();
      });
}

}  // namespace dozen::Plumber
