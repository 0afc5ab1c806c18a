/*
 * Opens and closes screens as a stack and tells each one when it is entered, paused, resumed or
 * left. Paths come from the screen table, read once in the constructor; panels are built from them
 * on demand and reused from panelDict. A panel that is left is therefore entered again later with
 * its old state.
 */
#include "games/sudoku/play/ui_manager.h"

#include "engine/assets.h"
#include "engine/scenes.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/dictionary_extension.h"
#include "platform/log.h"

namespace dozen::Sudoku {

using DictionaryExtension::TryGet;

UIManager::UIManager(GameFacade& facade) : BaseManager(facade) {
  // Parsing finishes before the first path is stored, so a faulty table leaves no paths at all.
  // OnInit then gets no main menu and goes to the hub.
  try {
    const UIPanelTypeJson table = ParseScreenTable(Assets::ReadText(kScreenTable).value_or(""));
    for (const UIPanelInfo& info : table.infoList) panelPathDict[info.panelType] = info.path;
  } catch (const std::exception& error) {
    Log::Error("cannot load the screen table {}: {}", kScreenTable, error.what());
  }
}

void UIManager::OnInit() {
  if (!PushPanel(UIPanelType::MainMenu)) Scenes::Load(kHubScene);
}

BasePanel* UIManager::PushPanel(UIPanelType type) {
  // Fetched before the current top is paused, so that a failure leaves the stack as it was.
  BasePanel* panel = GetPanel(type);
  if (!panel) return nullptr;
  if (!panelStack.empty()) {
    if (panelStack.back().Get() == panel) {
      Log::Info("the screen is already on top of the stack");
      return panel;
    }
    panelStack.back()->OnPause();
  }
  panel->OnEnter();
  panelStack.emplace_back(panel);
  return panel;
}

void UIManager::PopPanel(int count) {
  for (; count > 0 && !panelStack.empty(); --count) {
    // Refers to the panel itself, not to the stack's entry, so it outlives the pop_back below.
    BasePanel& top = *panelStack.back();
    panelStack.pop_back();
    top.OnExit();
    // This happens after each step: with a count of 2, the middle screen is resumed and then left
    // at once.
    if (!panelStack.empty()) panelStack.back()->OnResume();
  }
}

BasePanel* UIManager::GetPanel(UIPanelType type) {
  if (BasePanel* known = TryGet(panelDict, type)) return known;
  const std::string path = TryGet(panelPathDict, type);
  if (!HasTemplate(path)) {
    Log::Error("the screen {} has no template", NameOf(type));
    return nullptr;
  }
  auto& panel = Instantiate(path, CanvasTransform()).Get<BasePanel>();
  // These are set only after the template is built, so a panel cannot use them during its
  // construction; they are there by the time of OnEnter.
  panel.uIMng = this;
  panel.facade = &facade;
  panelDict[type] = panel;
  return &panel;
}

Node* UIManager::CanvasTransform() {
  if (!canvasTransform) canvasTransform = FindNode("Canvas");
  return canvasTransform;
}

}  // namespace dozen::Sudoku
