/*
 * Walks the trees from the roots down, handing each child a copy of its parent's place, from which
 * it derives its own rectangle, map, alpha, clip and order. Nodes come out in tree order, and a
 * stable sort by `order` follows where needed.
 */
#include "engine/internal/flattener.h"

#include <algorithm>

#include "engine/camera.h"

namespace dozen {

bool PlacedNode::IsUnder(Vec2 screen) const {
  const Rect area = rect.Grown(Flattener::HitMargin(*node));
  return !area.IsEmpty() && clip.Contains(screen) && area.Contains(toScreen.Inverse() * screen);
}

std::vector<PlacedNode> Flattener::Flatten(Purpose purpose) {
  const PlacedNode world{.toScreen = Camera::WorldToScreenMap(), .clip = {{0, 0}, Screen::Size()}};
  std::vector<PlacedNode> all;
  for (Node* root : RootNodes()) Walk(*root, world, purpose, all);
  if (!std::ranges::is_sorted(all, {}, &PlacedNode::order))
    std::ranges::stable_sort(all, {}, &PlacedNode::order);
  return all;
}

void Flattener::Walk(Node& node, const PlacedNode& parent, Purpose purpose, std::vector<PlacedNode>& all) {
  if (!node.activeSelf_ || node.destroyed_) return;

  PlacedNode placed = parent;
  placed.node = &node;
  placed.rect = node.RectIn(parent.rect);
  placed.toScreen = node.canvas_ ? node.ToScreenMap() : parent.toScreen * node.MapIn(parent.rect);
  placed.alpha *= node.alpha_;
  placed.interactable &= node.interactable_;
  placed.hasOrder |= node.order_.has_value();
  // A node's own order wins; a canvas rises to `kCanvas` only when no ancestor has set one.
  placed.order = node.order_.value_or(node.canvas_ && !parent.hasOrder ? Order::kCanvas : parent.order);

  // Pointing skips this, so feedback never moves the area that is hit, and nodes with alpha 0 are
  // still listed.
  if (purpose == Purpose::Drawing) {
    placed.alpha *= node.feedbackAlpha_;
    placed.toScreen.xAxis *= node.feedbackScale_;
    placed.toScreen.yAxis *= node.feedbackScale_;
    if (placed.alpha <= 0) return;
  }
  if (purpose == Purpose::Pointing || !node.graphics_.empty()) all.push_back(placed);

  // The node was added before this, so its clip cuts its descendants and not itself.
  if (node.clips_) placed.clip = placed.clip.Intersection(placed.toScreen.Bounds(placed.rect));
  if (placed.clip.IsEmpty()) return;
  for (Node* child : node.children_) Walk(*child, placed, purpose, all);
}

}  // namespace dozen
