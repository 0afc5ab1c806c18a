/*
 * Provides the backdrop, the host of music and languages, and the text bindings that the scene
 * builders use. AddStage can open each builder, since it adds the host only while musicScript has
 * no instance.
 */
#include "games/shikaku/play/level_menu.h"
#include "games/shikaku/play/localization.h"
#include "games/shikaku/play/music_script.h"
#include "games/shikaku/scenes/scenes.h"
#include "style/screens.h"

namespace dozen::shikaku {

void AddStage() {
  // Checked apart from the host, so a scene can gain a backdrop even when the host is there
  // already.
  if (!FindNode("Background")) style::Backdrop();
  if (musicScript::instance()) return;
  Node& host = NewNode("music");
  host.Add<musicScript>();
  host.AddChild("Localization").Add<Localization>().languages = {"Localization/en", "Localization/zh"};
}

void Localize(Text& label, std::string key) { label.node().Add<TextLocalizer>(std::move(key)); }

Button& Localize(Button& button, std::string key, std::string_view path) {
  // The path has to lead from the button's node to the child that holds the Text.
  Localize(button.node().Child(path).Get<Text>(), std::move(key));
  return button;
}

void BuildStartScene() {
  AddStage();
  NewNode("StartSplash").Add<StartSplash>();
}

}  // namespace dozen::shikaku
