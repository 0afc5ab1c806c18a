// The curves along which things speed up and slow down.
#pragma once

namespace dozen {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
};
// clang-format on

/// Exactly 0 up to `progress` 0 and exactly 1 from `progress` 1; in between, some curves overshoot.
float Eased(Ease ease, float progress);

}  // namespace dozen
