// Connects a button to a handler that makes no sound of its own.
#pragma once

#include "engine/ui/button.h"
#include "services/sound.h"

namespace dozen {

/// A press of `button` clicks, then calls `handler` of `owner`, for as long as that lives.
template <class Owner, class Base>
void OnClick(Button& button, Owner& owner, void (Base::*handler)()) {
  button.onClick.Connect(owner, [&owner, handler] {
    Sound::Click();
    (owner.*handler)();
  });
}

}  // namespace dozen
