// Components that do one small thing as they start.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace dozen {

/// With English texts, gives its node's label the text `en`.
class TextEn : public Component {
 public:
  explicit TextEn(std::string en) : en(std::move(en)) {}
  std::string en;

 protected:
  void OnStart() override;
};

/// With English texts, gives its node's image the picture at the resource path `en`.
class ImageEn : public Component {
 public:
  explicit ImageEn(std::string en) : en(std::move(en)) {}
  std::string en;

 protected:
  void OnStart() override;
};

/// On a very tall screen, gives its node's camera the size `orthSize`.
class InitCamera : public Component {
 public:
  explicit InitCamera(float orthSize) : orthSize(orthSize) {}
  float orthSize;

 protected:
  void OnStart() override;
};

/// Moves on to the scene "MainMenu" after half a second.
class SplashScene : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dozen
