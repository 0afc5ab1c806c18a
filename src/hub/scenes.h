// The builders of the hub's screen and of what opens over it.
#pragma once

#include "engine/node.h"

namespace dozen::hub {

class FirstSceneController;

void BuildHome();
/// The sub-page of the four quick games.
void BuildEliminatePage(Node& root);
void BuildPrivacyPanel(Node& root);
void BuildOpinionPanel(Node& root, FirstSceneController& controller);

}  // namespace dozen::hub
