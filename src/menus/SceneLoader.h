#pragma once

#include <string>

#include "platform/core/Component.h"

namespace shamble {

// Loads a scene by name. Put it on a UI button's object and the button's clicks call LoadScene.
class SceneLoader : public Component {
 public:
  std::string sceneName;

  void OnCreate() override;
  void OnDestroy() override;
  void LoadScene();

 private:
  int clickListener = 0;
};

}  // namespace shamble
