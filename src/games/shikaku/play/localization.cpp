/*
 * Looks texts up by key in the table of the current language and tells the labels when that
 * language changes. The tables are all read at the first SetLanguage, which GetString calls itself
 * if nobody has chosen a language yet. Each TextLocalizer fetches its text when it is enabled and
 * again at every onLocalize.
 */
#include "games/shikaku/play/localization.h"

#include "engine/assets.h"
#include "engine/device.h"
#include "engine/graphics/text.h"
#include "platform/log.h"
#include "style/basics.h"

namespace dozen::shikaku {

Localization* Localization::Find() {
  // The instance is set only in OnCreate, so a caller that comes earlier has to search the scene.
  Localization* found = instance() ? instance().Get() : FindComponent<Localization>();
  if (!found) Log::Error("An instance of {} is needed in the scene, but there is none.", "Localization");
  return found;
}

std::string Localization::Get(std::string_view key) {
  Localization* localization = Find();
  return localization ? localization->GetString(key) : std::string(key);
}

void Localization::FollowSystemLanguage() {
  if (Localization* localization = Find()) {
    localization->SetLanguage(ShowsEnglish() ? 0 : 1);
  }
}

void Localization::SetLanguage(int index) {
  if (data_.empty()) {
    for (const std::string& path : languages) {
      const std::optional<std::string> text = Assets::ReadText(path);
      if (!text) Log::Error("there is no language table {}", path);
      // A table that cannot be read is stored as if its text were empty, so the file is not tried
      // again at the next change of language.
      data_[path] = ParseTextTable(text.value_or(""));
    }
  }
  if (index < 0 || index >= std::ssize(languages)) return;
  currentData_ = &data_[languages[index]];
  // Goes out after currentData_ is set, because the listeners call GetString at once. With the
  // pointer still null, that would lead back into SetLanguage.
  onLocalize.Emit();
}

std::string Localization::GetString(std::string_view key) {
  if (!currentData_) SetLanguage(0);
  if (currentData_) {
    if (const auto found = currentData_->find(key); found != currentData_->end()) return found->second;
  }
  // Reached also when there is no table at all, so a label then shows its key.
  return std::string(key);
}

void Localization::OnCreate() { instance() ? node().Destroy() : BecomeInstance(); }

void TextLocalizer::OnCreate() {
  if (key.empty() || !node().TryGet<Text>()) return SetEnabled(false);
  if (Localization* localization = Localization::Find()) {
    localization->onLocalize.Connect(*this, &TextLocalizer::Refresh);
  }
}

void TextLocalizer::Refresh() { node().Get<Text>().text = Localization::Get(key); }

}  // namespace dozen::shikaku
