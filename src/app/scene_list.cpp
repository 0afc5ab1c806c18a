#include "app/scene_list.h"

#include "engine/scenes.h"
#include "style/screens.h"

namespace dozen {

void RegisterScenes() {
  Catalog("hub").AddScene(
      "Brisolt/_Scenes/Home", [] { style::Label(style::NewScreen().AddChild("Title"), "Dozen", 140); }, 0);
}

}  // namespace dozen
