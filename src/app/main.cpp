#include <fmt/core.h>

#include <exception>

#include "app/desktop.h"
#include "platform/command_line.h"
#include "platform/language.h"
#include "platform/window.h"

namespace {

/// Started from the desktop's menu, the game has no terminal to complain on: the player sees this box.
void ShowFailure(dozen::platform::Language language, const std::string& complaint) {
  constexpr dozen::platform::Translated kTitle{"Dozen 无法启动", "Dozen cannot start"};
  dozen::platform::ShowFailure(std::string(kTitle.In(language)), complaint);
}

}  // namespace

int main(int argc, char** argv) {
  dozen::platform::Language language = dozen::platform::Language::English;
  try {
    const auto settings = dozen::platform::ReadCommandLine(argc, argv);
    if (const auto* exit = std::get_if<dozen::platform::Exit>(&settings)) {
      if (!exit->complaint.empty()) ShowFailure(exit->language, exit->complaint);
      return exit->code;
    }
    language = std::get<dozen::platform::Settings>(settings).language;
    dozen::RunOnDesktop(std::get<dozen::platform::Settings>(settings));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dozen: {}\n", failure.what());
    ShowFailure(language, failure.what());
    return 1;
  }
}
