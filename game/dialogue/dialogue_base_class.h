// The base of the game's modal panels (exit, warning, settings, no video, rating): a panel opens
// when its object is enabled, fading its canvas group in over the panel-in sound, and closes
// by fading out over the panel-out sound before it hides itself. While it is open the banner
// gives way to the medium-rectangle advert and the book may not turn a page; closing it asks
// for the "PanelClose" interstitial unless StopAdPanelClose.
//
//   class ExitDialogue final : public engine::Behaviour<ExitDialogue, DialogueBaseClass> { ... };
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace game {

class DialogueBaseClass : public engine::Behaviour<DialogueBaseClass> {
public:
  // Scene-wired; both default when the panel is enabled.
  engine::Ref<engine::GameObject> panelParent;          // the panel's root: its own object if unset
  engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup; // found on panelParent if unset

  virtual void OpenPanel();
  virtual void ClosePanel();

  // From the open to the end of the close fade.
  bool IsOpen() const { return open_; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void HideAfterClose();
  bool open_ = false;
};

} // namespace game
