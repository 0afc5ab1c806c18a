// Short cuts for a developer. No shipped scene carries this component.
#pragma once

#include "engine/component.h"

namespace dozen::Wendary {

/// Acts as it starts.
class DevelopmentOnly : public Component {
 public:
  /// Adds `ruby` hints.
  bool setBalance = false;
  int ruby = 0;
  bool unlockAllLevels = false;
  /// Every game's.
  bool clearAllPrefs = false;

 protected:
  void OnStart() override;
};

}  // namespace dozen::Wendary
