// The course of a game: pieces enter, fall and land, rows clear, and at last a piece finds no room.
#pragma once

#include <optional>

#include "games/stackwell/play/audio_manager.h"
#include "games/stackwell/play/camera_manager.h"
#include "games/stackwell/play/score_manager.h"
#include "games/stackwell/play/shape_movement_controller.h"
#include "games/stackwell/rules/grid_manager.h"

namespace dozen::Stackwell {

class GameManager : public Component, public Singleton<GameManager> {
 public:
  Ref<CameraManager> camera;
  Ref<AudioManager> audio;
  GridManager grid;
  /// While a piece is falling.
  std::optional<ShapeMovementController> movementController;
  ScoreManager score;

  Signal<> onPlaying;
  Signal<> onSpawned;
  Signal<> onLanded;
  /// With the row, just before it goes.
  Signal<int> onRowCleared;
  Signal<> onGameOver;

  bool IsOver() const { return state_ == State::GameOverState; }
  bool IsDeleteRowNow() const { return clearing_.IsRunning(); }

  /// Zooms the camera to its playing size, and then sends in a piece unless one is there.
  void EnterGamePlayState();
  void Restart();
  /// Stores a game that is not over; rows that are being cleared are finished first.
  void Save();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

 private:
  enum class State { None, GamePlayState, GameOverState };

  void SetState(State state);
  void EnterGameOverState();
  void Activate();
  void Spawn();
  void FreeFall();
  Routine PlaceShape();
  bool ClearLowestFullRow();

  State state_ = State::None;
  bool isGameActive_ = false;
  double playingSince_ = 0;
  RunningRoutine clearing_;
};

}  // namespace dozen::Stackwell
