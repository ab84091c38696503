#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/locale/LocalizedString.h"
#include "platform/ui/Label.h"
#include "state/TextMeshManagerState.h"

namespace shamble {

// Shows or hides the story texts (objects tagged "Text") in every scene that loads, as the player
// last chose, and says on a label which way it went. One instance survives scene loads.
class TextMeshManager : public Component {
 public:
  Ref<Label> feedbackText;
  LocalizedString storylinesAppear;
  LocalizedString storylinesDisappear;

  void OnCreate() override;
  void OnDestroy() override;
  void ToggleTextMeshes();
  void SetTextMeshesVisibility(bool isVisible);
  void UpdateFeedbackText();
  void OnSceneLoaded(const SceneInfo& scene);

  bool visible() const { return areTextMeshesVisible; }

 private:
  bool areTextMeshesVisible = true;
  int sceneListener = 0;
  StringBinding feedbackBinding;
};

}  // namespace shamble
