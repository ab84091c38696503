#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace shamble {

// On a UI button: its clicks show or hide the story texts through the surviving TextMeshManager,
// whose feedback goes to this scene's label (the manager outlives the label it was made with).
class TextMeshToggle : public Component {
 public:
  Ref<Label> feedbackText;

  void OnCreate() override;
  void Toggle();
};

}  // namespace shamble
