// The scene's answer to the host's payment message. Twinkle sells nothing, so it only shows the balance.
#pragma once

#include "engine/graphics/text.h"
#include "services/config.h"

namespace dozen::twinkle {

class AddCoin : public Component {
 public:
  Ref<Text> myCoin;

  void UpdateCoin(std::string_view /*msg*/) { myCoin->SetNumber(Config::SharedConfig().MyCoin()); }

 protected:
  void OnMessage(std::string_view name, std::string_view argument) override {
    if (name == "UpdateCoin") UpdateCoin(argument);
  }
};

}  // namespace dozen::twinkle
