// Running other programs, with no shell.
#pragma once

#include <string>
#include <vector>

namespace dozen::bench {

struct Outcome {
  int exitCode = 0;  ///< -1 after a signal.
  std::string output;
  std::string errors;
};

/// Waits for the program to end. `variable` is a "NAME=value" for its environment.
Outcome RunProgram(std::vector<std::string> command, std::string variable = "");

/// The numbers that the program prints. Throws unless it succeeds and prints `count` of them.
std::vector<double> NumbersFrom(const std::vector<std::string>& command, std::size_t count,
                                const std::string& variable = "");

}  // namespace dozen::bench
