/*
 * Creates the objects of the field once, switched off, and reuses them for level after level.
 * GenerateCellsGrid clears the former level and lays out the cells; after that GetFieldObj finds a
 * free object and Place stands it on a cell. Being active is what marks an object as taken, so
 * each one has to be placed before the next of its kind is asked for.
 */
#include "games/kelvaro/play/game_field_manager.h"

#include <cstdlib>

#include "engine/camera.h"
#include "engine/scenes.h"
#include "games/kelvaro/play/constants.h"
#include "platform/log.h"

namespace dozen::Kelvaro {
namespace {

constexpr float kFrameMargin = 0.27f;
constexpr float kFrameLip = 0.12f;

}  // namespace

void GameFieldManager::Initialize() {
  using namespace Constants;
  genericCellsHolder_ = BuildPool("CellsHolder", kCellPrefab, "Cell", settings_.cellsQTY);
  activeCellsHolder_ = genericCellsHolder_->AddChild("ActiveCellsHolder");
  BuildPool("DirChangersHolder", kDirChangerPrefab, "DirChanger", settings_.dirChangersQTY);
  BuildPool("StarsHolder", kStarPrefab, "Star", settings_.starsQTY);
  BuildPool("ColorChangerHolder", kColorChangerPrefab, "ColorChanger", settings_.colorChangersQTY);
  BuildPool("TeleportsHolder", kTeleportPrefab, "Teleport", settings_.teleportsQTY);
  BuildPool("SquaresHolder", kSquarePrefab, "Square", settings_.squaresQTY);
}

Node& GameFieldManager::BuildPool(std::string holderName, const char* prefab, const std::string& prefix,
                                  int count) {
  Node& holder = scene_.gameField->AddChild(std::move(holderName));
  for (int index = 0; index < count; ++index) {
    auto& object = Instantiate(prefab, &holder)
                       .SetName(prefix + std::to_string(index))
                       .SetActive(false)
                       .Get<FieldObject>();
    pools_[object.FieldObjType()].emplace_back(object);
  }
  return holder;
}

void GameFieldManager::ResetAll() {
  for (Cell* cell : activeCells_) cell->node().SetParent(genericCellsHolder_);
  for (const auto& [type, pool] : pools_) {
    for (FieldObject* object : pool) object->node().SetActive(false);
  }
  scene_.frame->SetActive(false);
  activeCells_.clear();
  squares_.clear();
  fixtures_.clear();
  board = {};
  pieces.clear();
}

bool GameFieldManager::GenerateCellsGrid(int rows, int columns, float scaleCoeff) {
  const std::vector<Ref<FieldObject>>& cells = pools_[FieldObjectTypes::Cell];
  // Checked before anything is changed. With the default pool of 64 cells, 8 x 8 fits and 8 x 9 =
  // 72 is refused.
  if (std::ssize(cells) < rows * columns) {
    Log::Error("the pool has {} cells, and the level needs {}", cells.size(), rows * columns);
    return false;
  }
  ResetAll();
  for (const auto& [type, pool] : pools_) {
    for (FieldObject* object : pool) object->node().SetScale(scaleCoeff);
  }

  const float pitch = kCellWidth * scaleCoeff + settings_.cellGap;
  // Measured between the centres of the outer cells: 3 columns at a pitch of 1 span 2, which puts
  // them at x = -1, 0 and 1.
  const Vec2 span = Vec2(columns - 1, rows - 1) * pitch;
  for (int index = 0; index < rows * columns; ++index) {
    Node& node = cells[index]->node().SetParent(activeCellsHolder_).SetActive(true);
    // With 5 columns, index 7 is row 1, column 2. Row 0 is the top one, since y falls as the row
    // grows.
    const auto [row, column] = std::div(index, columns);
    node.SetPosition(
        {static_cast<float>(column) * pitch - span.x / 2, span.y / 2 - static_cast<float>(row) * pitch});
    activeCells_.emplace_back(node.Get<Cell>())->SetType(CellType::Empty);
  }

  const float bottom = Camera::ScreenToWorld({}).y;
  const float top = Camera::ScreenToWorld(scene_.topObj->ScreenPosition()).y;
  const Vec2 centre{0, (bottom + top) / 2};
  activeCellsHolder_->SetPosition(centre);
  // The lip is added at the bottom only: the card grows by 0.12 and its centre drops by 0.06, so
  // its top edge stays where it would be without a lip.
  scene_.frame->SetActive(true)
      .SetPosition(centre - Vec2{0, kFrameLip / 2})
      .SetSize(span + kCellWidth * scaleCoeff + 2 * kFrameMargin + Vec2{0, kFrameLip});
  return true;
}

FieldObject* GameFieldManager::GetFieldObj(FieldObjectTypes type) const {
  const auto pool = pools_.find(type);
  if (pool == pools_.end() || type == FieldObjectTypes::Cell) return nullptr;
  for (FieldObject* object : pool->second) {
    // This has to be the object's own switch. Levels are loaded while SetVisible may still have
    // the whole field hidden, and a test that took the parents into account would then find every
    // object free.
    if (!object->node().IsActiveSelf()) return object;
  }
  return nullptr;
}

void GameFieldManager::Place(FieldObject& object, int cell) {
  // Reads the cell's world position, so the grid must have been laid out and centred before.
  object.node().SetPosition(PositionOf(cell)).SetActive(true);
  if (auto* square = dynamic_cast<Square*>(&object)) {
    // The index is the square's place in squares_, so squares have to be placed in the order of
    // `pieces`. They aren't kept by cell like the fixtures, because they move.
    square->index = static_cast<int>(squares_.size());
    squares_.emplace_back(square);
  } else {
    fixtures_[cell] = object;
  }
}

}  // namespace dozen::Kelvaro
