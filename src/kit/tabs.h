// Tab bars: one of several contents shows at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace dozen::kit {

/// What a tab bar and a tab dialog share.
class Tabs {
 public:
  virtual ~Tabs() = default;

  std::vector<Ref<Node>> tabButtons, tabContents, tabNameObjects;
  std::vector<std::string> tabName;
  int currentTab = 0;

  /// A tab button's handler.
  void TabChanged(int index);

 protected:
  /// Called for every tab at each change, before one of the other two.
  virtual void TabVisible(int /*index*/) {}
  virtual void TabSelected(int index);
  virtual void TabUnselected(int index);
};

/// Starts on the first content that is active.
class TabBehaviour : public Component, public Tabs {
 public:
  std::vector<Ref<Node>> selectedTabs;

  void SetCurrentTab(int index) { TabChanged(index); }

 protected:
  void OnStart() override;
};

}  // namespace dozen::kit
