#include "menus/SceneLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace shamble {

void SceneLoader::OnCreate() {
  if (Button* button = Get<Button>()) clickListener = button->onClick.Add([this] { LoadScene(); });
}

void SceneLoader::OnDestroy() {
  if (Button* button = Get<Button>(); button && clickListener) button->onClick.Remove(clickListener);
}

void SceneLoader::LoadScene() {
  if (sceneName.empty()) {
    Log::Error("Scene name is not set!");
    return;
  }
  // A name the scene list does not know would only fail at the end of the frame; say so here
  // rather than claim to load it.
  if (world().scenes().IndexOf(sceneName) < 0) {
    Log::Error("Scene \"" + sceneName + "\" is not in the scene list; nothing is loaded");
    return;
  }
  world().LoadScene(sceneName);
  Log::Info("Loading scene: " + sceneName);
}

}  // namespace shamble
