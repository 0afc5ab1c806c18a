/*
 * Keeps one holder of the music and effect sources alive across the game's scenes, and remembers
 * the chosen volumes outside it, so that a holder created later starts with them.
 */
#include "games/drawlines/play/audio_sources.h"

#include <array>
#include <optional>

#include "engine/scenes.h"
#include "engine/ui/slider.h"
#include "platform/log.h"
#include "services/music.h"

namespace dozen::DrawLines {
namespace {

/// What the player has set, by source.
struct ChosenVolumes : std::array<std::optional<float>, 2> {};

}  // namespace

AudioSource& AudioSources::Source(int index) const { return *node().GetAll<AudioSource>().at(index); }

void AudioSources::SetVolume(int index, float volume) {
  Static<ChosenVolumes>().at(index) = volume;
  Source(index).SetVolume(volume);
}

void AudioSources::OnCreate() {
  // A later holder leaves before it touches the volumes or starts a second copy of the music.
  if (instance()) return node().Destroy();
  BecomeInstance();
  node().SetPersistent();
  // The game is captured at creation; the first scene loaded from another game ends this holder.
  Scenes::OnLoaded().Connect(*this, [this, game = Scenes::Active().game] {
    if (Scenes::Active().game != game) node().Destroy();
  });

  // A player who has switched the app's music off finds its slider at the bottom.
  Source(kMusic).SetVolume(Static<ChosenVolumes>()[kMusic].value_or(Music::IsEnabled() ? 1 : 0));
  Source(kEffects).SetVolume(Static<ChosenVolumes>()[kEffects].value_or(1));
  Source(kMusic).Play();
}

void AudioSourceSlider::OnStart() {
  // The holder is found by node name, so renaming that node leaves the slider unset and logs an
  // error.
  const Node* holder = FindNode(audioSourceHolderName);
  if (!holder) return Log::Error("AudioSources holder is not found");
  node().Get<Slider>().SetValue(holder->Get<AudioSources>().Source(audioSourceIndex).Volume());
}

}  // namespace dozen::DrawLines
