// The board and the tray: where a piece would land, when the board is full, and the hints.
#pragma once

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/statics.h"
#include "games/brisolt/play/piece.h"
#include "games/brisolt/play/pooler.h"
#include "games/brisolt/rules/hints.h"

namespace dozen::Brisolt {

/// A picture the size of one cell.
Node& AddHexagon(Node& parent, std::string name, Vec2 position, std::string_view sprite, Color tint = kWhite);

/// Its node and `bottomRegion` are in board units; loading moves each so that its cells are centred on where
/// it stood.
class TileRegion : public Component, public Singleton<TileRegion> {
 public:
  /// Seconds from one tile of a full board to the next, as they fade.
  static constexpr float kFadeInterval = 0.03f;

  // Children of its node.
  Ref<Node> backgroundTilesTransform, highlightsTransform, piecesTransform, hintPiecesTransform, dragRegion;
  Ref<Node> bottomRegion;
  // Children of that.
  Ref<Node> bottomRegionBGTransform, piecesBottomTransform;

  Signal<> onPieceLanded;
  /// With the number of tiles that are fading.
  Signal<int> onComplete;

  void Load(GameLevel level, const LevelPrefs& saved);
  const GameLevel& level() const { return level_; }
  const std::vector<Ref<Piece>>& pieces() const { return pieces_; }
  /// Counts a piece from the moment that it is dropped, so no other can take its slots while it flies.
  LevelPrefs Placement() const;

  /// The slot on which the centre tile of a held piece would land, if the whole piece fits there.
  std::optional<Cell> CheckMatch(const Piece& piece) const;
  void ShowHighlights(const Piece& piece, std::optional<Cell> match);
  void OnLanded();

  /// A piece of the level, or the ghost of a hint, whose tiles stand where `info` puts them.
  Piece& CreatePiece(const PieceInfo& info, int id, Node& parent);
  /// The tiles of every piece on the board, with the cells that they cover: pieces in level order, tiles in
  /// piece order.
  std::vector<std::pair<Ref<Node>, Cell>> GetTileOnBoard() const;

  /// False when there is nothing to show.
  bool ShowHint();
  /// Puts back, at once, the ghosts of hints shown before.
  void ShowHints(const std::vector<Hint>& hints);
  /// The ghosts on the board, which go when it is full.
  const std::vector<Hint>& hints() const { return hints_; }
  /// Sends every piece on the board back to the tray.
  void Clear();

 protected:
  void OnCreate() override;

 private:
  void LoadPieces(const LevelPrefs& saved);
  void CheckGameComplete();
  Routine FadeAway(std::vector<Ref<Node>> tiles);
  Piece& AddGhost(Hint hint);

  GameLevel level_;
  std::vector<Ref<Piece>> pieces_;
  std::vector<Hint> hints_;
  Pooler highlights_;
};

/// Makes the hints on its node glow.
class HintEffect : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dozen::Brisolt
