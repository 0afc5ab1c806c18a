#include <fmt/core.h>

#include <exception>

#include "app/desktop.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
  try {
    const auto settings = dozen::platform::ReadCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&settings)) return *exitCode;
    dozen::RunOnDesktop(std::get<dozen::platform::Settings>(settings));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dozen: {}\n", failure.what());
    return 1;
  }
}
