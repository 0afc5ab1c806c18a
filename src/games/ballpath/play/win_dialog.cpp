/*
 * Shows the current level's title and its stored stars, stamped down one at a time, with confetti
 * for a full rating. The rating is read from the preferences, so it must be saved before the
 * dialog starts.
 */
#include "games/ballpath/play/win_dialog.h"

#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/utils.h"
#include "kit/utils.h"
#include "services/ads.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Wendary {
namespace {

constexpr float kFirstStarDelay = 0.5f;
constexpr float kStampSeconds = 0.3f;
constexpr Effect kStarSounds[Const::kMaxStars] = {Effect::Star1, Effect::Star2, Effect::Star3};

/// Brings a star down on its place like a stamp.
void Stamp(Node& star) {
  constexpr float kRise = 40 * kUnit, kScale = 7, kOpacity = 0.3f, kSparkRadius = 170;
  // Read before the star is raised, since the movement has to end here.
  const Vec2 place = star.Position();
  // The parent comes to the front so that the star, at seven times its size, is drawn over the
  // neighbouring places.
  star.SetActive(true).SetY(place.y + kRise).SetScale(kScale).SetAlpha(kOpacity).Parent()->BringToFront();
  tween::Sequence(star)
      .Then(tween::MoveTo(star, place, kStampSeconds))
      .With(tween::ScaleTo(star, 1, kStampSeconds))
      .With(tween::FadeTo(star, 1, kStampSeconds))
      .ThenCall([&star] { style::Sparks(*star.Parent(), {}, style::kYellow, kSparkRadius); });
}

}  // namespace

void WinDialog::OnStart() {
  Dialog::OnStart();
  levelName->text = Tandrel::Utils::LevelTitle(Prefs::currentLevel());
  StartRoutine(ShowStars(Prefs::GetNumStar(Prefs::currentWorld(), Prefs::currentLevel())));
  AdPacing::RequestIfSuccessIsDue("GameSuccessWendary");
}

Routine WinDialog::ShowStars(int count) {
  // Hidden before the first wait, so that none shows during that half second.
  for (Node* star : stars) star->SetActive(false);
  co_await Seconds(kFirstStarDelay);
  for (int i = 0; i < count; ++i) {
    Stamp(*stars.at(i));
    Sound::Play(kStarSounds[i]);
    // As long as the stamp itself, so one star lands before the next starts. With three stars the
    // confetti comes after 0.5 + 3 * 0.3 = 1.4 seconds.
    co_await Seconds(kStampSeconds);
  }
  if (count == Const::kMaxStars) style::Confetti();
}

void WinDialog::OnNextClick() {
  const int next = Prefs::currentLevel() + 1;
  // Level indices end at NUMLEVEL - 1, so after the last one the player returns to the level list
  // and the stored level stays as it is.
  if (next == Const::NUMLEVEL) return OnMenuClick();
  Prefs::SetCurrentLevel(next);
  LeaveFor(kPlayScene);
}

void WinDialog::OnMenuClick() { LeaveFor(kLevelScene); }

void WinDialog::LeaveFor(int scene) {
  kit::CUtils::LoadScene(scene, true);
  Close();
}

}  // namespace dozen::Wendary
