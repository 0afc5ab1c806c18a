// The game's own language tables, and the labels that follow them.
#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "engine/statics.h"
#include "games/shikaku/rules/text_files.h"

namespace dozen::shikaku {

/// The first one stays; a later one destroys its own node.
class Localization : public Component, public Singleton<Localization> {
 public:
  /// The tables' resource paths: the one for every other language, and then the Chinese.
  std::vector<std::string> languages;
  Signal<> onLocalize;

  /// Null, and logged, when the scene has none.
  static Localization* Find();
  /// `GetString` of the scene's instance; with none, the key.
  static std::string Get(std::string_view key);
  static void FollowSystemLanguage();

  /// Ignores an index that has no table.
  void SetLanguage(int index);
  /// The key itself when the table lacks it.
  std::string GetString(std::string_view key);

 protected:
  void OnCreate() override;

 private:
  std::map<std::string, TextTable> data_;
  const TextTable* currentData_ = nullptr;
};

/// Keeps its node's `Text` at the text of `key`. With no key or no label it switches itself off.
class TextLocalizer : public Component {
 public:
  explicit TextLocalizer(std::string key = "") : key(std::move(key)) {}
  std::string key;

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace dozen::shikaku
