/*
 * Holds one lazily made object per slot and destroys them in the reverse of the order in which
 * their making finished, so an object whose constructor asked for another is destroyed before that
 * other.
 */
#include "engine/statics.h"

#include <vector>

#include "engine/internal/frame_steps.h"

namespace dozen::detail {
namespace {

std::vector<std::shared_ptr<void>> values;
std::vector<int> slotsInOrderOfUse;

}  // namespace

int NewStaticSlot() {
  values.emplace_back();
  return static_cast<int>(values.size()) - 1;
}

void* StaticInSlot(int slot, std::shared_ptr<void> (*make)()) {
  if (!values[slot]) {
    std::shared_ptr<void> made = make();  // May add slots, and so move `values`.
    values[slot] = std::move(made);
    slotsInOrderOfUse.push_back(slot);
  }
  return values[slot].get();
}

void ClearStatics() {
  // Tested afresh each round, so a value that a destructor asks for during the clearing is
  // destroyed too.
  while (!slotsInOrderOfUse.empty()) {
    const std::shared_ptr<void> leaving = std::move(values[slotsInOrderOfUse.back()]);
    slotsInOrderOfUse.pop_back();
  }
}

}  // namespace dozen::detail
