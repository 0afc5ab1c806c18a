/*
 * Covers the screen while scenes change. FadeOut runs Cover, which starts its callback once the
 * screen is covered; when a scene loads, the OnLoaded handler's FadeIn stops Cover and uncovers
 * the new scene. If none loads in time, Cover uncovers the old one itself. fade_ holds the fade in
 * progress, and a new one stops it first, so that two do not drive the image together.
 */
#include "kit/screen_fader.h"

#include "engine/easing.h"
#include "engine/scenes.h"
#include "kit/analytics_text.h"
#include "kit/options.h"
#include "style/screens.h"

namespace dozen::kit {
namespace {

constexpr const char* kOutState = "ScreenFader_Out";
/// How long the covered screen waits for a scene before it shows the old one again.
constexpr float kPatienceSeconds = 0.25f;

Routine Call(std::function<void()> task) {
  task();
  co_return;
}

}  // namespace

// The image is active from the start of Cover to the end of Uncover, so the wait in between counts
// as fading.
bool ScreenFader::IsFading() { return instance() && instance()->image_->IsActiveSelf(); }

void ScreenFader::FadeOut(std::function<void()> onComplete) {
  // A request made while the screen is out is dropped along with its callback, so the first
  // GotoScene wins.
  if (IsOut()) return;
  fade_.Stop();
  fade_ = StartRoutine(Cover(std::move(onComplete)));
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
  fade_.Stop();
  fade_ = StartRoutine(Uncover(std::move(onComplete)));
}

void ScreenFader::GotoScene(int sceneIndex) {
  FadeOut([sceneIndex] { Scenes::Load(sceneIndex); });
}

void ScreenFader::GotoScene(std::string scene) {
  FadeOut([scene = std::move(scene)] { Scenes::Load(scene); });
}

void ScreenFader::OnAttach() {
  style::DesignCanvas(node()).SetOrder(Order::kFader);
  Node& image = node().AddChild("Image").Stretch().SetBlocksInput().SetActive(false);
  image.Add<Panel>(style::kSkyTop).bottomColor = style::kSkyBottom;
  image_ = image;

  const auto cover = [&image](float progress) { image.SetAlpha(Eased(Ease::OutSine, progress)); };
  const auto uncover = [&image](float progress) { image.SetAlpha(1 - Eased(Ease::OutSine, progress)); };
  animator_ = node().Add<Animator>();
  // The routines wait in RealSeconds, so the poses have to follow the same clock.
  animator_->inRealTime = true;
  animator_->AddState({"Idle"})
      .AddState({kOutState, kDuration, cover})
      .AddState({"ScreenFader_In", kDuration, uncover, "Idle"})
      .OnTrigger("fade_out", kOutState)
      .OnTrigger("fade_in", "ScreenFader_In");
}

void ScreenFader::OnCreate() {
  BecomeInstance();
  Scenes::OnLoaded().Connect(*this, [this] {
    if (IsOut() && !node().IsDestroyed()) FadeIn();
  });
}

void ScreenFader::OnStart() {
  const HolderOptions& options = Options().holder;
  StartRoutine(GTil::PushInfo(options.analyticsServer, options.analyticsFile));
}

Routine ScreenFader::Cover(std::function<void()> onComplete) {
  image_->SetActive(true);
  animator_->SetTrigger("fade_out");
  co_await RealSeconds(kDuration);
  // In a routine of its own, so that even a callback that throws does not leave the screen covered.
  if (onComplete) StartRoutine(Call(std::move(onComplete)));
  // After a scene change FadeIn stops the routine during this wait.
  co_await RealSeconds(kPatienceSeconds);
  Routine uncover = Uncover(nullptr);
  co_await uncover;
}

Routine ScreenFader::Uncover(std::function<void()> onComplete) {
  animator_->SetTrigger("fade_in");
  co_await RealSeconds(kDuration);
  // Done before the callback, so that IsFading is already false when it runs.
  image_->SetActive(false);
  if (onComplete) onComplete();
}

bool ScreenFader::IsOut() const { return animator_->IsIn(kOutState); }

}  // namespace dozen::kit
