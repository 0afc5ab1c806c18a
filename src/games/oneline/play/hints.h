// Hints: the solution's next steps, numbered on the figure's points by a ring that visits them in turn.
#pragma once

#include <map>

#include "engine/graphics/text.h"
#include "games/oneline/play/path_reader.h"
#include "services/hints.h"

namespace dozen::OneLine {

/// The step numbers of one point, shown in turn. It stays unseen until it has one.
class TextM : public Component {
 public:
  static constexpr float duration = 0.8f;

  Ref<Text> tm;

  /// Shows it at once.
  void addString(std::string text);

 protected:
  void OnUpdate() override;

 private:
  void changeText();

  std::vector<std::string> texts_;
  std::size_t index_ = 0;
  double startTime_ = 0;
};

/// The ring. It swells once on the point of each queued step, the lowest first, and leaves the number there.
class AnimationHandler : public Component {
 public:
  static constexpr float startScale = 0.6f, targetScale = 1.7f, scalingSpeed = 1.5f;

  /// Does nothing for a step that is queued already.
  void addAnimationToRun(int step, TextM& label) { posWithText_.emplace(step, label); }
  /// Goes to the lowest queued step at once, or hides when there is none.
  void runAnimationAtPosition();

 protected:
  void OnFixedUpdate() override;

 private:
  Vec2 findAndDeleteLowestPosition();
  void changeAlpha(float alpha);

  std::map<int, Ref<TextM>> posWithText_;
  bool isVisble_ = false;
  float scale_ = startScale;
};

/// Sells hints; the labels are its node's children.
class TextManger : public Component {
 public:
  static constexpr int kStepsPerHint = 3;

  /// A template path.
  std::string textPrefab;
  Ref<PathReader> figure;
  Ref<AnimationHandler> ring;

  /// The hint button. False when no hint was given, and then nothing was paid.
  bool showHints();

 protected:
  void OnCreate() override;

 private:
  /// Shows again what a visit that a kill cut short had bought.
  void OnBuilt();
  /// False when no step is left to show.
  bool DoHints();
  void createOrUpdateTextM(const Ways& way, int forStart, int forEnd);
  TextM* findTextMAtPos(Vec2 pos) const;
  TextM& CreatObj(Vec2 pos);

  /// The hints taken on this visit of the level.
  int showHint_ = 0;
  Ref<VisitHints> visitHints_;
};

}  // namespace dozen::OneLine
