/*
 * Calls the registration function of each module in turn, shared templates first, then the hub and
 * the games. The App constructor runs it once the engine exists and before it loads "Home". A new
 * game needs both its include and its call here.
 */
#include "app/scene_list.h"

#include "games/ballpath/ballpath.h"
#include "games/blocks/blocks.h"
#include "games/brisolt/brisolt.h"
#include "games/drawlines/drawlines.h"
#include "games/kelvaro/kelvaro.h"
#include "games/klotski/klotski.h"
#include "games/oneline/oneline.h"
#include "games/pipes/pipes.h"
#include "games/shikaku/shikaku.h"
#include "games/stackwell/stackwell.h"
#include "games/sudoku/sudoku.h"
#include "games/twinkle/twinkle.h"
#include "hub/hub.h"
#include "kit/builders.h"
#include "services/templates.h"

namespace dozen {

void RegisterScenes() {
  RegisterCommonTemplates();
  kit::RegisterKitTemplates();
  RegisterHub();

  Brisolt::Register();
  DrawLines::Register();
  Kelvaro::Register();
  blocks::Register();
  Klotski::Register();
  Plumber::Register();
  twinkle::Register();
  Stackwell::Register();
  Wendary::Register();
  Sudoku::Register();
  shikaku::Register();
  OneLine::Register();
}

}  // namespace dozen
