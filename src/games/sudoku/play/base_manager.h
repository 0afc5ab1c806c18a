// The base of the three managers that the facade owns.
#pragma once

namespace dozen::Sudoku {

class GameFacade;

class BaseManager {
 public:
  explicit BaseManager(GameFacade& facade) : facade(facade) {}
  virtual ~BaseManager() = default;

  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual void Update() {}

 protected:
  GameFacade& facade;
};

}  // namespace dozen::Sudoku
