// The objects that scenes are made of: a tree of named rectangles that carry components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace dozen {

class Canvas;
class Graphic;

/// Points of a rectangle, as fractions of it; for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// The usual drawing orders. Higher is in front; within one order the tree decides, parents first.
namespace Order {
inline constexpr int kBackground = -1000, kWorld = 0, kCanvas = 1000, kPage = 2000, kDialog = 3000,
                     kToast = 4000, kFader = 5000, kSystem = 6000;
}

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Nodes under a `Canvas` are laid out on the screen; all others stand in the world and are seen through the
/// `Camera`. Graphics, pointer events and tweens work alike on both. Setters return the node, so they chain.
class Node final : public Tracked {
 public:
  ~Node() override;

  // The tree.

  const std::string& Name() const { return name_; }
  Node& SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  Node& SetTag(std::string tag);
  /// The names from the root down, joined by "/".
  std::string Path() const;

  Node& AddChild(std::string name);
  Node* Parent() const { return parent_; }
  /// Becomes the last child of `parent`, or a root. Its own position, scale and rotation stay as they are.
  Node& SetParent(Node* parent);
  /// Includes those that are destroyed but not yet removed. Copy it before changing the tree in a loop.
  const std::vector<Node*>& Children() const { return children_; }
  int SiblingIndex() const;
  Node& SetSiblingIndex(int index);
  Node& BringToFront();
  bool IsWithin(const Node& ancestor) const;

  /// The descendant at a path such as "Content/Title", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  /// The same, for one that must exist: throws otherwise.
  Node& Child(std::string_view path) const;

  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself, as are all its ancestors.
  bool IsActive() const { return active_; }
  Node& SetActive(bool active);

  /// Removes the node and its descendants as the frame ends. Look-ups and the pointer miss it from now on.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed_; }
  /// Lets a root survive scene changes.
  Node& SetPersistent(bool persistent = true);
  bool IsPersistent() const { return persistent_; }

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a `T`, or null.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The same, for one that must exist: throws otherwise.
  template <class T>
  T& Get() const {
    if (T* found = TryGet<T>()) return *found;
    ThrowMissing(typeid(T).name());
  }
  /// Every `T` on this node and its descendants, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Visit([&](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Calls `OnMessage` of this node's components.
  void SendMessage(std::string_view name, std::string_view argument);

  // Place and size, in the parent's units.

  /// From the anchor to this node's pivot. With no anchor set, from the parent's own pivot.
  Vec2 Position() const { return position_; }
  Node& SetPosition(Vec2 position);
  Node& SetX(float x) { return SetPosition({x, position_.y}); }
  Node& SetY(float y) { return SetPosition({position_.x, y}); }
  Vec2 Scale() const { return scale_; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  float Rotation() const { return rotation_; }
  Node& SetRotation(float degrees);

  Vec2 Size() const;
  /// Along a stretched axis the value is added to the parent's size.
  Node& SetSize(Vec2 size);
  Node& SetSize(float side) { return SetSize({side, side}); }
  /// The point of its own rectangle that the node stands, turns and scales on. At first the centre.
  Node& SetPivot(Vec2 pivot);
  /// Ties the node to a point of the parent's rectangle, `position` away from it.
  Node& AnchorAt(Vec2 anchor, Vec2 position = {});
  /// Fills the parent's rectangle, less `insets`, whatever size that takes.
  Node& Stretch(Insets insets = {});
  /// Spans the parent's width, less `margin` on each side; call it after `AnchorAt` and `SetSize`.
  Node& StretchAcross(float margin = 0);
  /// The rectangle in the node's own coordinates, whose origin is the pivot.
  Rect LocalRect() const;

  // Between coordinate systems. The screen's origin is its lower left corner.

  Affine ToScreenMap() const;
  Affine ToWorldMap() const;
  Vec2 ToScreen(Vec2 local) const { return ToScreenMap() * local; }
  Vec2 FromScreen(Vec2 screen) const { return ToScreenMap().Inverse() * screen; }
  Rect ScreenRect() const { return ToScreenMap().Bounds(LocalRect()); }
  Vec2 ScreenPosition() const { return ToScreenMap().origin; }
  Node& SetScreenPosition(Vec2 screen);
  Vec2 WorldPosition() const { return ToWorldMap().origin; }
  Node& SetWorldPosition(Vec2 world);
  /// The `Position` that would put this node on a point of the screen.
  Vec2 PositionAtScreen(Vec2 screen) const;

  // How the node and its descendants are drawn and hit.

  float Alpha() const { return alpha_; }
  Node& SetAlpha(float alpha);
  /// Descendants inherit it, unless they set their own.
  Node& SetOrder(int order);
  /// Cuts the descendants off at this node's rectangle.
  Node& SetClips(bool clips = true);
  /// Makes the rectangle stop presses even though the node has no handler. Drags still reach its ancestors.
  Node& SetBlocksInput(bool blocks = true);
  /// When false the pointer passes through this node and its descendants.
  Node& SetInteractable(bool interactable);
  /// Widens the area that the pointer hits beyond the rectangle.
  Node& SetHitMargin(float margin);
  /// A control's feedback: drawn on top of `Scale` and `Alpha`, and unseen by hit tests.
  void SetFeedback(float scale, float alpha);

 private:
  friend class Stage;
  friend class Canvas;
  friend class Flattener;

  explicit Node(std::string name) : name_(std::move(name)) {}
  Component& Attach(std::unique_ptr<Component> component);
  void Visit(const std::function<void(Component&)>& visitor) const;
  [[noreturn]] void ThrowMissing(std::string_view what) const;
  std::vector<Node*>& Siblings() const;
  void RefreshActive();
  Rect ParentRect() const;
  Vec2 AnchorIn(const Rect& parent) const;
  Rect RectIn(const Rect& parent) const;
  Affine MapIn(const Rect& parent) const;
  Affine ParentToScreen() const;
  Affine ParentToWorld() const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  ///< Owned.
  std::vector<std::unique_ptr<Component>> components_;
  const Canvas* canvas_ = nullptr;

  Vec2 position_{};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 size_{};
  Vec2 pivot_ = Anchor::kCentre;
  std::optional<Rect> anchors_;

  float alpha_ = 1;
  float feedbackScale_ = 1;
  float feedbackAlpha_ = 1;
  float hitMargin_ = 0;
  std::optional<int> order_;
  bool clips_ = false;
  bool blocksInput_ = false;
  bool interactable_ = true;
  bool activeSelf_ = true;
  bool active_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
  std::vector<Graphic*> graphics_;
};

/// A new root in the current scene.
Node& NewNode(std::string name);

/// The first active node, at any depth, with this name or with a path that ends so; null when there is none.
Node* FindNode(std::string_view path);
Node* FindNodeWithTag(std::string_view tag);
/// Destroys the node that `FindNode` finds, if any.
void DestroyNamed(std::string_view path);
const std::vector<Node*>& RootNodes();

/// The first `T` on an active node of the scene, or null.
template <class T>
T* FindComponent() {
  for (const Node* root : RootNodes()) {
    for (T* found : root->GetAll<T>()) {
      if (found->node().IsActive() && !found->node().IsDestroyed()) return found;
    }
  }
  return nullptr;
}

}  // namespace dozen
