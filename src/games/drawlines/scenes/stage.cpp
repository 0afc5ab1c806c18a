#include "games/drawlines/play/audio_sources.h"
#include "games/drawlines/play/escape_event.h"
#include "games/drawlines/scenes/scenes.h"
#include "services/sound.h"
#include "style/screens.h"

namespace dozen::DrawLines {

UIEvents& AddStage(std::string backScene) {
  Node& holder = NewNode("AudioSources");
  holder.Add<AudioSource>("Music/drift", true);
  holder.Add<AudioSource>();
  const AudioSources& fresh = holder.Add<AudioSources>();
  const AudioSources* lasting = AudioSources::audioSourcesInstance();
  // Through this source every effect obeys both the app's sound switch and the effects slider.
  AddSoundPlayer().audioSource = (lasting ? *lasting : fresh).Source(AudioSources::kEffects);

  Node& canvas = style::NewScreen("UICanvas");
  EscapeEvent& escape = canvas.Add<EscapeEvent>();
  escape.leaveTheApplication = backScene.empty();
  escape.sceneName = std::move(backScene);
  return canvas.Add<UIEvents>();
}

}  // namespace dozen::DrawLines
