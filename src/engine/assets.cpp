/*
 * Turns resource paths into files by trying the asset roots in order, and reads or lists what it
 * finds. ReadText consults the overrides before the disk, whereas Locate and List see only real
 * files. The results depend on the active scene's game, so the same path can give another file
 * after a scene change.
 */
#include "engine/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/statics.h"
#include "platform/files.h"

namespace dozen::Assets {
namespace {

struct Overrides {
  // An entry holding no text stands for a missing file, which differs from having no entry:
  // ReadText then answers none without looking on disk.
  std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

}  // namespace

std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> endings) {
  if (path.find("..") != std::string_view::npos) return {};
  // The game's folder is tried in every root before "common" is tried in any. With roots A and B,
  // game g and path p, ReadText looks for A/g/p.json, A/g/p.txt, B/g/p.json, B/g/p.txt, then the
  // same four under common.
  for (const std::string_view game : {std::string_view(Scenes::Active().game), std::string_view("common")}) {
    for (const std::string& root : Device::Current().assetRoots) {
      for (const std::string_view ending : endings) {
        std::string file = fmt::format("{}/{}/{}{}", root, game, path, ending);
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) return file;
      }
    }
  }
  return {};
}

std::optional<std::string> ReadText(std::string_view path) {
  const auto& overrides = Static<Overrides>().texts;
  if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
  const std::optional<std::string> file = Locate(path, {".json", ".txt"});
  return file ? platform::ReadFile(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  // The set merges a name found in two roots or with two endings, and sorts as text, so
  // "levels/10" comes before "levels/2".
  std::set<std::string> paths;
  for (const std::string& root : Device::Current().assetRoots) {
    std::error_code ignored;
    const std::string directory = fmt::format("{}/{}/{}", root, Scenes::Active().game, folder);
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
      if (entry.is_regular_file(ignored))
        paths.insert(fmt::format("{}/{}", folder, entry.path().stem().string()));
    }
  }
  return {paths.begin(), paths.end()};
}

void Override(std::string path, std::optional<std::string> text) {
  Static<Overrides>().texts[std::move(path)] = std::move(text);
}

}  // namespace dozen::Assets
