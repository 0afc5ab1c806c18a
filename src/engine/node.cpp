// A node's place in the tree, its activity and its components. Its geometry is in node_layout.cpp.
#include "engine/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/graphic.h"
#include "engine/internal/stage.h"
#include "engine/tween.h"

namespace dozen {
namespace {

// Searches depth first, a node before its children. An inactive or destroyed node hides its whole
// subtree.
template <class Test>
Node* FindActive(const std::vector<Node*>& nodes, const Test& matches) {
  for (Node* node : nodes) {
    if (!node->IsActive() || node->IsDestroyed()) continue;
    if (matches(*node)) return node;
    if (Node* found = FindActive(node->Children(), matches)) return found;
  }
  return nullptr;
}

// Compares whole names from the last one upwards: for "Page/Title" the node must be "Title" and
// its parent "Page". A path that reaches above the root fails.
bool PathEndsWith(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return node.Name() == path;
  return node.Name() == path.substr(slash + 1) && node.Parent() &&
         PathEndsWith(*node.Parent(), path.substr(0, slash));
}

}  // namespace

// Children go first, while this node's components still exist, since members are destroyed after
// this body.
Node::~Node() {
  for (Node* child : children_) delete child;
}

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::SetTag(std::string tag) {
  tag_ = std::move(tag);
  return *this;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Node& Node::AddChild(std::string name) { return Stage::Get().NewNode(std::move(name), this); }

std::vector<Node*>& Node::Siblings() const { return parent_ ? parent_->children_ : Stage::Get().roots; }

Node& Node::SetParent(Node* parent) {
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  // Must come before `parent_` changes, since `Siblings` picks its list by it.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  // A live node that moves under a destroyed parent is condemned as well.
  if (destroyed_ || (parent && parent->destroyed_)) Stage::Get().Condemn(*this);
  RefreshActive();
  return *this;
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts among the other siblings: moving A in A, B, C to 2 gives B, C, A. Values out of
// range are clamped, which `BringToFront` relies on.
Node& Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  return *this;
}

Node& Node::BringToFront() { return SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Tries each child with a fitting name in turn, so a second "Content" is searched when the first
// has no "Title".
Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : children_) {
    // A live node misses its destroyed children, while a destroyed one finds only those.
    if (child->name_ != path.substr(0, slash) || child->destroyed_ != destroyed_) continue;
    if (Node* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

Node& Node::Child(std::string_view path) const {
  if (Node* found = Find(path)) return *found;
  ThrowMissing(path);
}

void Node::ThrowMissing(std::string_view what) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), what));
}

Node& Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
  return *this;
}

// Works out the effective state after a change to `activeSelf_` or to the parent. When it comes
// out the same, as for a node switched on under an inactive parent, no component is told.
void Node::RefreshActive() {
  if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;

  // The whole subtree changes first, so that each handler sees it as it will be.
  std::vector<Component*> affected;
  const auto spread = [&](const auto& self, Node& node) -> void {
    node.active_ = node.activeSelf_ && (!node.parent_ || node.parent_->active_);
    for (const auto& component : node.components_) affected.push_back(component.get());
    for (Node* child : node.children_) {
      // A child switched off by itself is inactive before and after, and so is all below it.
      if (child->activeSelf_) self(self, *child);
    }
  };
  spread(spread, *this);

  for (Component* component : affected) {
    // Reads the state as it is now, since a handler called earlier in this loop may have changed
    // it again.
    if (!component->node().active_) component->StopAllRoutines();
    Stage::Get().Refresh(*component);
  }
}

void Node::Destroy() {
  if (!destroyed_) Stage::Get().Condemn(*this);
}

// Capturing `this` relies on the owner being a component of this node: once the node is gone, the
// tween has no owner and does not complete. Each call adds another fuse, so the shortest wait
// wins.
void Node::DestroyAfter(float seconds) {
  struct Fuse : Component {};
  // A tween, since the time must run out even on an inactive node; on an owner that `tween::KillAll` misses.
  tween::Sequence(Add<Fuse>()).ThenWait(seconds).OnComplete([this] { Destroy(); });
}

void Node::DestroyChildren() {
  for (Node* child : children_) child->Destroy();
}

Node& Node::SetPersistent(bool persistent) {
  persistent_ = persistent;
  return *this;
}

// `node_` is set before `OnAttach` so that the component can already reach its node. Enrolling
// first puts it ahead of components that its `OnAttach` adds, and `added` stays valid meanwhile
// because the vector holds pointers.
Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  if (auto* graphic = dynamic_cast<Graphic*>(&added)) graphics_.push_back(graphic);
  Stage::Get().Enrol(added);
  added.OnAttach();
  return added;
}

// Walks the live lists, so the visitor must not add or remove components or children.
void Node::Visit(const std::function<void(Component&)>& visitor) const {
  for (const auto& component : components_) visitor(*component);
  for (const Node* child : children_) child->Visit(visitor);
}

void Node::SendMessage(std::string_view name, std::string_view argument) {
  std::vector<Component*> receivers(components_.size());  // A copy, since a receiver may add components.
  std::ranges::transform(components_, receivers.begin(),
                         [](const auto& component) { return component.get(); });
  for (Component* receiver : receivers) receiver->OnMessage(name, argument);
}

Node& NewNode(std::string name) { return Stage::Get().NewNode(std::move(name), nullptr); }

const std::vector<Node*>& RootNodes() { return Stage::Get().roots; }

Node* FindNode(std::string_view path) {
  return FindActive(RootNodes(), [&](const Node& node) { return PathEndsWith(node, path); });
}

Node* FindNodeWithTag(std::string_view tag) {
  return FindActive(RootNodes(), [&](const Node& node) { return node.Tag() == tag; });
}

void DestroyNamed(std::string_view path) {
  if (Node* node = FindNode(path)) node->Destroy();
}

}  // namespace dozen
