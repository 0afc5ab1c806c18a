// The desktop's message box: a modal card in the game's own window.
#pragma once

#include <functional>
#include <string>

namespace dozen {

struct Sheet {
  std::string title;
  std::string text;
  std::string confirm;
  /// With one, a second button declines. The back key always does.
  std::string decline;
  std::function<void()> onConfirm;
};

/// Shows `sheet` over everything, once those before it have been answered. It outlasts scene changes.
void ShowSheet(Sheet sheet);

/// A sheet whose one button only closes it.
void ShowNotice(std::string title, std::string text);

}  // namespace dozen
