// The three tools that coins buy: refresh, paint and hammer.
#pragma once

#include <array>
#include <functional>

#include "games/twinkle/play/twinkle_game_play.h"

namespace dozen::twinkle {

/// The chooser of a painted star's new colour.
class PaintSelectPanel : public Component {
 public:
  std::array<Ref<Image>, 4> pendingStars;
  /// The colours on offer.
  std::array<int, 4> StarIndex{};

  /// Offers the colours that a star of `color` does not have.
  void SelectStarType(int color);
};

/// A price is tested as its tool is armed, and again as it is charged: when the tool acts. What the tool does
/// to the board is stored in the frame that charges it, so that a kill at any moment finds both or neither.
class TwinkleTools : public Component {
 public:
  static constexpr int RefreshPrice = 100, PaintPrice = 200, HummerPrice = 200;

  /// A tool that waits for a tap on a star.
  struct Armable {
    int price;
    Ref<Animator> button;
    bool pending = false;

    void SetPending(bool armed);
  };

  Ref<TwinkleGamePlay> game;
  Armable paint{PaintPrice}, Hummer{HummerPrice};
  Ref<PaintSelectPanel> PaintSelect;

  void OnRefreshTapped();
  void Arm(Armable& tool);
  /// Uses an armed tool on a star, the hammer first. False when none is armed.
  bool UseOn(int index);

  bool isPendingSelectColor() const { return PaintSelect->node().IsActiveSelf(); }
  /// Whether the stars are dimmed for painting, and so take no taps.
  bool IsPainting() const { return isPendingSelectColor() || painting_.IsRunning(); }
  /// `choice` counts the offered colours from 0.
  void ChooseColor(int choice);
  void CloseChooser();

 private:
  /// Charges `price` for `goods`, which it hands over at once, and stores both. False when coins are short.
  bool Buy(int price, const std::function<void()>& goods);
  void GoStore();
  Routine DoRefresh();
  void DoPendingSelectColor();
  Routine DoPaint(int targetColor);
  void Undim();

  int pendingPaintSlot_ = 0;
  RunningRoutine painting_;
};

}  // namespace dozen::twinkle
