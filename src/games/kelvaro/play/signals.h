// How the game's services hear of each other, and where their timed routines run.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace dozen::Kelvaro {

struct Signals {
  Signal<> StarHoverSignal;    ///< A square has settled on a star of its colour.
  Signal<> StarUnHoverSignal;  ///< That square has left it.
  Signal<> CompleteLevelSignal;
  Signal<> RestartSignal;
  Signal<bool> SquaresTransparentSignal;
  Signal<> MakeStepSignal;  ///< The squares are about to leave a position that the undo can return to.
  Signal<> ReturnStepSignal;
  Signal<> NextLevelSignal;
  Signal<int> LoadChoosenLevelSignal;
};

/// The services are no components, so this one runs their routines. It is never deactivated.
class AsyncProcessor : public Component {};

}  // namespace dozen::Kelvaro
