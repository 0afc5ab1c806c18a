// The result of a solved level.
#pragma once

#include "kit/dialog.h"
#include "style/displays.h"

namespace dozen::Klotski {

class EndLevelDialog : public kit::Dialog {
 public:
  /// The numbers of the rows "Moves" and "Best".
  Ref<Text> moveText, bestMoveText;
  Ref<style::StarRow> stars;

  /// Stores the current level's result: its stars, best count and the next open level. Called by the push
  /// that solves it, so that the win is stored with the move that wins it.
  static void StoreResult(int moves, int designMove);
  /// Shows the stored result of the current level.
  void SetInfo(int moves, int designMove);

  void OnNextButtonClick() { CloseFor(Choice::nextLevel); }
  void OnMenuClick() { CloseFor(Choice::toMenu); }
  void OnRetryClick() { CloseFor(Choice::retry); }

 protected:
  void OnBackKey() override { OnMenuClick(); }
  void OnDialogCompleteClosed() override;

 private:
  enum class Choice { none, toMenu, retry, nextLevel };

  void CloseFor(Choice choice);
  Routine AwardStars(int count);

  Choice choice_ = Choice::none;
};

}  // namespace dozen::Klotski
