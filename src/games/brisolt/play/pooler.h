// Keeps nodes that come and go all the time, so that they are made only once.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace dozen::Brisolt {

class Pooler {
 public:
  std::function<Node&()> objectPrefab;

  Node& GetPooledObject() {
    if (pooledObjects_.empty()) return objectPrefab();
    Node& spare = *pooledObjects_.back();
    pooledObjects_.pop_back();
    return spare.SetActive(true);
  }

  void Push(Node& object) { pooledObjects_.emplace_back(object.SetActive(false)); }

 private:
  std::vector<Ref<Node>> pooledObjects_;
};

}  // namespace dozen::Brisolt
