// dozen-sounds: renders every recipe of one sounds.json to a WAV file.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "tools/sounds/recipes.h"
#include "tools/sounds/render.h"
#include "tools/sounds/wav.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  // Closing first flushes what is still buffered, so this single test covers a failed open, write
  // or flush.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace dozen::sounds;
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: dozen-sounds RECIPES OUTPUT_FOLDER [COMMON_RECIPES]\n");
    return 2;
  }
  try {
    const Book common = argc == 4 ? LoadBook(argv[3]) : Book();
    // The whole book is read before the first file is written, so a bad recipe leaves the output
    // folder untouched. Recipes in the common book serve only as models for "like" and are not
    // rendered themselves.
    for (const auto& [name, score] : LoadBook(argv[1], common)) {
      WriteFile(std::filesystem::path(argv[2]) / (name + ".wav"), EncodeWav(Render(score)));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
