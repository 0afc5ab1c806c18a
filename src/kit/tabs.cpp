/*
 * Switches tabs by recording the new index, then going through the buttons' indices to show one
 * content and hide the others.
 */
#include "kit/tabs.h"

#include <algorithm>

#include "services/sound.h"

namespace dozen::kit {

void Tabs::TabChanged(int index) {
  Sound::Click();
  currentTab = index;
  for (int tab = 0; tab < std::ssize(tabButtons); ++tab) {
    TabVisible(tab);
    if (tab == index) {
      TabSelected(tab);
    } else {
      TabUnselected(tab);
    }
  }
}

// `at` throws when a button has no content at its index.
void Tabs::TabSelected(int index) { tabContents.at(index)->SetActive(true); }
void Tabs::TabUnselected(int index) { tabContents.at(index)->SetActive(false); }

void TabBehaviour::OnStart() {
  const auto first =
      std::ranges::find_if(tabContents, [](const Ref<Node>& tab) { return tab->IsActiveSelf(); });
  // With no active content this is the number of contents, which matches no tab.
  currentTab = static_cast<int>(first - tabContents.begin());
}

}  // namespace dozen::kit
