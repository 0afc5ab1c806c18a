/*
 * Shows the one tutorial message whose child index is asked for, and plays praise when the
 * animator is free.
 */
#include "games/pipes/play/messages.h"

#include "engine/clock.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Plumber {
namespace {

constexpr Translated kPraise[] = {{"太棒了！", "Amazing!"}, {"不错！", "Good!"}, {"干得好！", "Well done!"}};

}  // namespace

void MessagePopup::ShowMessage(int index) {
  for (Node* message : node().Children()) {
    // An index that no child has, such as the -1 from HideAll, switches them all off.
    if (message->SetActive(message->SiblingIndex() == index).IsActiveSelf()) style::EaseIn(*message);
  }
}

void Compliment::Show(ComplimentType type) {
  if (type == ComplimentType::None || !animator->IsIn("Idle")) return;
  // None is 0 and has no entry, so Amazing, 1, reads kPraise[0].
  words->text = Tr(kPraise[static_cast<int>(type) - 1]);
  animator->SetTrigger("show");
}

void Compliment::ShowRandom() { Show(static_cast<ComplimentType>(Random::Between(1, std::size(kPraise)))); }

}  // namespace dozen::Plumber
