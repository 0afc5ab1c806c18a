// What the game remembers while the app runs, and what it stores for each level.
#pragma once

#include <string>

#include "engine/statics.h"

namespace dozen::Brisolt {

struct GameState {
  static GameState& Get() { return Static<GameState>(); }

  int chosenWorld = 1;
  int chosenLevel = 1;
  /// Whether pieces may be picked up.
  bool canPlay = true;
};

/// `world` counts from 1.
std::string WorldName(int world);

namespace Utils {

/// The placement at the level's last completion.
std::string GetLevelData(int world, int level);
void SetLevelData(int world, int level, const std::string& data);

/// The hints bought for the level since its last completion.
std::string GetLevelHints(int world, int level);
/// An empty text removes them.
void SetLevelHints(int world, int level, const std::string& hints);

int GetNumMoves(int world, int level);
void IncreaseNumMoves(int world, int level);

bool IsGiftReceived(int world, int level);
void ReceiveGift(int world, int level);

}  // namespace Utils
}  // namespace dozen::Brisolt
