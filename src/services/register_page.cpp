/*
 * Builds the sign-in page and pays out one gift a day. `BuildRegisterPage` lays out the entries
 * and hands the page its colours and success badge, which `OnStart` and `Register` then rely on.
 * Opening the page on a later day than the stored one clears the claimed flag; a claim sets it,
 * adds the coins and advances the next-day number. Both end in `ShowDays`, which redraws all
 * entries from the stored state, so that state must be written first.
 */
#include "services/register_page.h"

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "platform/log.h"
#include "services/config.h"
#include "services/on_click.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen {
namespace {

constexpr int kDays = RegisterPage::kRewards.size();
constexpr float kSuccessSeconds = 1.5f;

/// A damaged date becomes today, in the store as well: left there, it would be today for ever.
int StoredDay(const char* key) {
  if (const auto day = Calendar::ParseDay(Prefs().GetString(key))) return *day;
  Log::Warning("The stored {} is not a date; it starts again from today", key);
  Prefs().SetString(key, Calendar::FormatDay(Calendar::Today()));
  return Calendar::Today();
}

int NextDay() {
  const int day = Prefs().GetInt(RegisterPage::kNextDayKey, 1);
  // A number outside 1 to 7 starts the cycle again, which also keeps `kRewards[day - 1]` in bounds
  // for the day on offer.
  return day >= 1 && day <= kDays ? day : 1;
}

std::string EntryName(int day) { return "day" + std::to_string(day); }
std::string ButtonName(int day) { return "sign" + std::to_string(day); }

}  // namespace

bool RegisterPage::HasGiftWaiting() {
  // A missing or damaged date counts as today here, so it announces no gift by itself. Unlike
  // `StoredDay`, this check writes nothing.
  return Config::SharedConfig().IsRegister() == 0 ||
         Calendar::Today() > Calendar::ParseDay(Prefs().GetString(kLastDateKey)).value_or(Calendar::Today());
}

void RegisterPage::OnStart() {
  Page::OnStart();
  const int today = Calendar::Today();
  const int first = StoredDay(kFirstDateKey);
  const int last = StoredDay(kLastDateKey);
  Log::Info("Sign-in: today {}, last {}", Calendar::FormatDay(today), Calendar::FormatDay(last));
  if (today > last) {
    Config::SharedConfig().SetIsRegister(0);
    // The cycle is tied to the first date, not to the number of claims. If that was day 100,
    // opening on day 107 gives 7 % 7 == 0 and returns to gift 1, even if only three gifts were
    // claimed.
    if ((today - first) % kDays == 0) Prefs().SetInt(kNextDayKey, 1);
    // Stored only after the comparison; a second opening on the same day then leaves the claimed
    // flag alone.
    Prefs().SetString(kLastDateKey, Calendar::FormatDay(today));
  }
  ShowDays();
}

void RegisterPage::Register(int i) {
  Sound::Click();
  Config::SharedConfig().SetIsRegister(1);
  if (i >= 1 && i <= kDays) {
    Config::SharedConfig().AddCoins(kRewards[i - 1]);
    // Day 3 leads to 3 % 7 + 1 = 4, and day 7 wraps to 1.
    Prefs().SetInt(kNextDayKey, i % kDays + 1);
    if (Success) Success->Child("Amount").Get<Text>().text = "+" + std::to_string(kRewards[i - 1]);
  }
  ShowDays();
  if (!Success) return;
  Success->SetActive(true).Get<Animator>().Play("success");
  // The badge goes when its animation ends, so one page shows it for a single claim.
  Success->DestroyAfter(kSuccessSeconds);
  style::Sparks(*Success, {}, style::kYellow, 460);
  Sound::Play("Sounds/reward");
}

void RegisterPage::ShowDays() {
  const bool claimedToday = Config::SharedConfig().IsRegister() != 0;
  const int next = NextDay();
  // On the day that completes a cycle, the whole of it shows as claimed.
  const int daysClaimed = claimedToday && next == 1 ? kDays : next - 1;
  for (int day = 1; day <= kDays; ++day) {
    // After claiming day 3, `next` is 4: days 1 to 3 show as claimed and no button is offered
    // until the flag is cleared.
    const bool offered = !claimedToday && day == next;
    Node& entry = node().Child(EntryName(day));
    entry.Child("Claimed").SetActive(day <= daysClaimed);
    entry.Child("Frame").SetActive(offered);
    Node& button = entry.Child(ButtonName(day));
    const Color color = offered ? Sign : noSign;
    button.Get<Button>().SetInteractable(offered);
    button.Get<Panel>().color = color;
    button.Child("Text").Get<Text>().color = style::InkOn(color);
  }
}

namespace {

/// Where the parts of a day's entry stand.
struct EntryLayout {
  Vec2 size, caption, picture, amount, button;
  float pictureSize, amountType;
};
constexpr EntryLayout kTallEntry{{272, 420}, {0, 168}, {0, 74}, {0, -24}, {0, -134}, 130, 52};
// As wide as the three columns together: 2 * 296 + 272 = 864.
constexpr EntryLayout kWideEntry{{864, 230}, {-30, 46}, {-296, 0}, {-30, -32}, {296, 0}, 200, 76};

void AddDay(RegisterPage& page, int day) {
  constexpr int kColumns = 3;
  constexpr int kHeap[kDays] = {1, 1, 2, 2, 3, 3, 4};
  const bool isLast = day == kDays;
  const EntryLayout& layout = isLast ? kWideEntry : kTallEntry;
  const int column = (day - 1) % kColumns, row = (day - 1) / kColumns;
  const std::string number = std::to_string(day);

  // The entries hang from the page's own node, not from the card, because `ShowDays` looks them up
  // there by these names.
  Node& entry = page.node().AddChild(EntryName(day)).SetSize(layout.size);
  // Day 5 has column 1 and row 1, so it stands at {0, -180}. Neighbours are 24 apart both ways
  // (296 - 272 and 444 - 420), and -529 keeps the same gap above the wide entry.
  entry.SetPosition(isLast ? Vec2{0, -529} : Vec2{296 * (column - 1), 264 - 444 * row});
  style::Hollow(entry, 36);
  Node& button =
      entry.AddChild(ButtonName(day)).SetPosition(layout.button).SetSize({228, 108}).SetHitMargin(20);
  // No click is added here, since `Register` makes the sound itself.
  style::TextButton(button, Tr("签到", "Sign")).onClick.Connect(page, [&page, day] { page.Register(day); });
  style::Label(entry.AddChild("Caption").SetPosition(layout.caption),
               Tr("第" + number + "天", "Day " + number), style::kSmallType, style::kQuietText);
  entry.AddChild("Picture")
      .SetPosition(layout.picture)
      .SetSize(layout.pictureSize)
      .Add<Image>("Pictures/coins_" + std::to_string(kHeap[day - 1]));
  style::Label(entry.AddChild("Amount").SetPosition(layout.amount),
               std::to_string(RegisterPage::kRewards[day - 1]), layout.amountType, style::kYellow);
  entry.AddChild("Frame").Stretch().Add<Panel>(style::kGreen, 36).stroke = 6;

  Node& claimed = entry.AddChild("Claimed").SetPosition(layout.picture + Vec2{70, -10}).SetSize(72);
  claimed.Add<Panel>(style::kGreen, Panel::kRound);
  style::Icon(claimed.AddChild("Icon").SetSize(48), "check", style::kInk);
}

Node& AddSuccess(Node& root) {
  Node& success = root.AddChild("success").SetSize({620, 620}).SetInteractable(false).SetActive(false);
  success.Add<Panel>(style::kInk.WithAlpha(0.96f), Panel::kRound);
  Node& rays = success.AddChild("Rays").SetSize(620);
  rays.Add<Image>("Shapes/rays", style::kYellow.WithAlpha(0.5f));
  success.AddChild("Picture").SetY(80).SetSize(300).Add<Image>("Pictures/coins_3");
  style::Label(success.AddChild("Amount").SetY(-140), "", 110, style::kYellow);

  const auto pose = [&success, &rays](float progress) {
    // Over 1.5 s, the growth reaches its end at a fifth of the way, 0.3 s. The alpha factor drops
    // below 1 after five sixths, which leaves the last 0.25 s for fading out.
    success.SetScale(Eased(Ease::OutBack, progress * 5)).SetAlpha(Eased(Ease::Linear, (1 - progress) * 6));
    rays.SetRotation(-50 * progress);
  };
  success.Add<Animator>().AddState({"Idle"}).AddState({"success", kSuccessSeconds, pose});
  return success;
}

}  // namespace

void BuildRegisterPage(Node& root) {
  auto& page = root.Add<RegisterPage>();
  page.Sign = style::kGreen;
  page.noSign = style::kRaised;
  Node& card = DressPage(root, "Card", {960, 1400}, "");
  style::Label(root.AddChild("Title").SetY(590), Tr("每日签到", "Daily Gift"), style::kTitleType);
  for (int day = 1; day <= kDays; ++day) AddDay(page, day);
  page.Success = AddSuccess(root);
  OnClick(style::CloseButton(card), page, &Page::goBack);
}

}  // namespace dozen
