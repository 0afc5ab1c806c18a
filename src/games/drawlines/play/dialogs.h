// The dimming overlay, and the dialogs that lie on it.
#pragma once

#include "engine/animator.h"
#include "games/drawlines/rules/stars_rating.h"
#include "style/displays.h"

namespace dozen::DrawLines {

/// Dims the screen and stops the pointer. Its animator has the flag "Running".
class BlackArea : public Component {
 public:
  /// It stops the pointer at once, and comes into view after `delay` seconds.
  void Show(float delay = 0);
  void Hide() { node().Get<Animator>().SetBool("Running", false); }

 protected:
  void OnEnable() override { Hide(); }
};

/// Asks a question. Its animator has the triggers "On" and "Off".
class ConfirmDialog : public Component {
 public:
  Ref<BlackArea> blackArea;

  void Show();
  void Hide();
};

/// The result of a level. Its animator has the flag "Running".
class AwesomeDialog : public Component {
 public:
  /// The player gets this long to look at the solved board.
  static constexpr float kLeadInSeconds = 0.6f;

  Ref<style::StarRow> stars;
  Ref<Text> timeText;

  void Show(StarsNumber earned, int seconds);
  void Hide();
  bool IsShown() const { return node().Get<Animator>().GetBool("Running"); }

 protected:
  void OnEnable() override { Hide(); }

 private:
  Routine Celebrate(int starCount);
};

}  // namespace dozen::DrawLines
