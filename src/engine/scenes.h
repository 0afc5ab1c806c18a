// Scenes and templates: functions that build trees of nodes, found by their paths.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/signal.h"

namespace dozen {

/// Makes a scene's roots with `NewNode`.
using SceneBuilder = std::function<void()>;
/// Fills the root of a new copy of a template.
using TemplateBuilder = std::function<void(Node& root)>;

/// Where one game lists its scenes and templates.
class Catalog {
 public:
  /// `game` names its folder of assets. What "common" lists is open to every game.
  explicit Catalog(std::string game) : game_(std::move(game)) {}

  /// `position` is for the few scenes that are loaded by their number in the scene list.
  void AddScene(std::string path, SceneBuilder build, int position = -1) const;
  void AddTemplate(std::string path, TemplateBuilder build) const;

 private:
  std::string game_;
};

struct SceneInfo {
  std::string game;
  std::string path;
  std::string name;  ///< The last part of `path`.
  int position = -1;
};

/// Loads happen as the frame ends. A scene is named by its path or its bare name, which resolves in the
/// active game first and then to the first match in the scene list. An unknown one is logged and nothing
/// changes.
namespace Scenes {

/// Replaces every root that is not persistent. Entering another game also resets the time scale.
void Load(std::string_view scene);
void Load(int position);
/// Builds a scene beside the active one, which stays the active one.
void LoadAdditive(std::string_view scene);

/// A load whose activation is held back; it is dropped when another scene replaces the active one first.
class HeldLoad {
 public:
  explicit HeldLoad(std::string_view scene);
  void Activate() const;

 private:
  int position_;
  int visit_;
};

const SceneInfo& Active();
bool Exists(std::string_view scene);

/// Fires when a scene's components have been created and before they start.
Signal<>& OnLoaded();

}  // namespace Scenes

/// A copy of the template at `path`, looked for in the active game and then among the common ones, under
/// `parent` or as a root. It is named as the last part of the path with "(Clone)" added. Throws when there is
/// no such template.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

/// The same from a builder at hand: its components wake together once `build` has returned.
Node& Instantiate(std::string name, Node* parent, const TemplateBuilder& build);

bool HasTemplate(std::string_view path);

}  // namespace dozen
