/*
 * Files the shared pages' builders under their template paths in the "common" catalog; the
 * builders are passed as functions, not run here.
 */
#include "services/templates.h"

#include "engine/scenes.h"
#include "services/game_rate.h"
#include "services/register_page.h"
#include "services/store_page.h"

namespace dozen {

void RegisterCommonTemplates() {
  const Catalog common("common");
  common.AddTemplate("Prefabs/StorePage", BuildStorePage);
  common.AddTemplate("Prefabs/RegisterPage", BuildRegisterPage);
  common.AddTemplate("Prefabs/RateIt", BuildRatePrompt);
}

}  // namespace dozen
