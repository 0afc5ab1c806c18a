/*
 * Keeps what the catalogs add in one shared Library and turns requests to load into trees of
 * nodes. Load, LoadAdditive and HeldLoad::Activate just queue a position; detail::SwitchScenes
 * later drains the queue, clears the stage for a request that is not additive, runs the scene's
 * builder and emits onLoaded. Names are resolved when a load is asked for, so the game active at
 * that moment decides between scenes of the same name. Templates skip the queue: Instantiate
 * builds them at once.
 */
#include "engine/scenes.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/stage.h"
#include "engine/statics.h"
#include "platform/log.h"

namespace dozen {
namespace {

/// The positions below this are kept for the scenes that are loaded by number.
constexpr int kFirstFreePosition = 24;
constexpr int kNoScene = -1;

struct Scene {
  SceneInfo info;
  SceneBuilder build;
};

struct Request {
  int position;
  bool additive;
};

struct Library {
  std::map<int, Scene> scenes;
  std::map<std::string, TemplateBuilder, std::less<>> templates;  ///< By game and path.
  int nextFreePosition = kFirstFreePosition;

  SceneInfo active;
  // Goes up whenever the active scene is replaced, even by itself, so that a HeldLoad can tell
  // that the scene it was made in has been left.
  int visit = 0;
  std::vector<Request> requests;
  Signal<> onLoaded;
};

// Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// The map runs in order of position, so outside the active game the lowest position wins. With
// "Menu" at 3 in one game and at 30 in the active one the answer is 30; if neither game is active
// it is 3.
int PositionOf(std::string_view scene) {
  const Library& library = Static<Library>();
  int first = kNoScene;
  for (const auto& [position, entry] : library.scenes) {
    if (entry.info.path != scene && entry.info.name != scene) continue;
    if (entry.info.game == library.active.game) return position;
    if (first == kNoScene) first = position;
  }
  return first;
}

void Ask(std::string_view scene, bool additive) {
  const int position = PositionOf(scene);
  if (position == kNoScene) return Log::Warning("there is no scene named {}", scene);
  Static<Library>().requests.push_back({position, additive});
}

// The pointer stays good while other templates are added, since a std::map does not move its
// entries.
const TemplateBuilder* FindTemplate(std::string_view path) {
  const Library& library = Static<Library>();
  // The order lets a game's own template hide a common one of the same path.
  for (const std::string_view game : {std::string_view(library.active.game), std::string_view("common")}) {
    const auto found = library.templates.find(fmt::format("{}/{}", game, path));
    if (found != library.templates.end()) return &found->second;
  }
  return nullptr;
}

void LeaveFor(const SceneInfo& next) {
  Library& library = Static<Library>();
  Stage::Get().DestroyRoots(false);
  // Must come before `active` is overwritten, or the two games would compare equal.
  if (next.game != library.active.game) Time::SetScale(1);
  Input::SetEventsEnabled(true);
  library.active = next;
  ++library.visit;
}

}  // namespace

void Catalog::AddScene(std::string path, SceneBuilder build, int position) const {
  Library& library = Static<Library>();
  if (position < 0) position = library.nextFreePosition++;
  const SceneInfo info{game_, path, LastPart(path), position};
  if (!library.scenes.try_emplace(position, Scene{info, std::move(build)}).second) {
    Log::Error("position {} of the scene list is taken, so {} is left out", position, path);
  }
}

void Catalog::AddTemplate(std::string path, TemplateBuilder build) const {
  // A second template under the same key replaces the first, whereas AddScene keeps the first
  // scene at a position.
  Static<Library>().templates[game_ + "/" + std::move(path)] = std::move(build);
}

void Scenes::Load(std::string_view scene) { Ask(scene, false); }

void Scenes::LoadAdditive(std::string_view scene) { Ask(scene, true); }

void Scenes::Load(int position) {
  Library& library = Static<Library>();
  // Checked here because SwitchScenes looks the position up with `at`, which throws when it is
  // absent.
  if (!library.scenes.contains(position)) return Log::Warning("there is no scene at position {}", position);
  library.requests.push_back({position, false});
}

Scenes::HeldLoad::HeldLoad(std::string_view scene)
    : position_(PositionOf(scene)), visit_(Static<Library>().visit) {}

void Scenes::HeldLoad::Activate() const {
  // For an unknown scene `position_` is kNoScene, so Load logs a warning and queues nothing.
  if (visit_ == Static<Library>().visit) Load(position_);
}

const SceneInfo& Scenes::Active() { return Static<Library>().active; }

bool Scenes::Exists(std::string_view scene) { return PositionOf(scene) != kNoScene; }

Signal<>& Scenes::OnLoaded() { return Static<Library>().onLoaded; }

bool detail::SwitchScenes() {
  Library& library = Static<Library>();
  // Empties the queue first, so loads that a builder or listener asks for wait for the next call.
  std::vector<Request> requests = std::exchange(library.requests, {});
  // A scene that a later request would replace at once is never built.
  for (std::size_t i = requests.size(); i-- > 0;) {
    if (requests[i].additive) continue;
    // Drops what stands before the last replacing request: add A, load B, add C leaves B and C.
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  for (const Request& request : requests) {
    const Scene& scene = library.scenes.at(request.position);
    if (!request.additive) LeaveFor(scene.info);
    Stage::Get().Build(scene.build);
    Guarded([&] { library.onLoaded.Emit(); });
  }
  return !requests.empty();
}

Node& Instantiate(std::string name, Node* parent, const TemplateBuilder& build) {
  Node& root = Stage::Get().NewNode(std::move(name), parent);
  Stage::Get().Build([&] { build(root); });
  return root;
}

Node& Instantiate(std::string_view path, Node* parent) {
  const TemplateBuilder* build = FindTemplate(path);
  // Thrown before a node is made, so a failed call adds nothing to `parent`.
  if (!build) throw std::logic_error(fmt::format("there is no template {}", path));
  return Instantiate(LastPart(path) + "(Clone)", parent, *build);
}

bool HasTemplate(std::string_view path) { return FindTemplate(path) != nullptr; }

}  // namespace dozen
