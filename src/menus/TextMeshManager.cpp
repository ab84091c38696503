/*
 * Keeps one manager alive across scenes and applies its visibility flag to the tagged texts at
 * creation, after each scene load and on each toggle. A toggle also rebinds the feedback label to
 * the matching localized string.
 */
#include "menus/TextMeshManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace shamble {

void TextMeshManager::OnCreate() {
  // A duplicate from a reloaded scene goes at once and does nothing first: showing its own
  // (default) visibility would undo the player's choice.
  if (Game().textMeshManager.Instance) {
    world().Destroy(&gameObject());
    return;
  }
  Game().textMeshManager.Instance = this;
  world().KeepAcrossScenes(gameObject());
  sceneListener = world().AddSceneLoadedListener([this](const SceneInfo& scene) { OnSceneLoaded(scene); });
  SetTextMeshesVisibility(areTextMeshesVisible);
}

void TextMeshManager::OnDestroy() {
  if (sceneListener) world().RemoveSceneLoadedListener(sceneListener);
  sceneListener = 0;
  feedbackBinding.Release();
  // A destroyed duplicate comes through here too; the comparison keeps it from clearing the
  // survivor's reference.
  if (Game().textMeshManager.Instance.Get() == this) Game().textMeshManager.Instance = {};
}

void TextMeshManager::OnSceneLoaded(const SceneInfo&) { SetTextMeshesVisibility(areTextMeshesVisible); }

void TextMeshManager::SetTextMeshesVisibility(bool isVisible) {
  // Hidden texts are inactive, so a search without them could never show them again.
  for (GameObject* text : world().FindAllTagged(Tags::kText, /*includeInactive=*/true))
    text->SetActive(isVisible);
}

void TextMeshManager::ToggleTextMeshes() {
  areTextMeshesVisible = !areTextMeshesVisible;
  SetTextMeshesVisibility(areTextMeshesVisible);
  UpdateFeedbackText();
}

void TextMeshManager::UpdateFeedbackText() {
  if (!feedbackText) return;
  LocalizedString& entry = areTextMeshesVisible ? storylinesAppear : storylinesDisappear;
  // The label is looked up on each call because it may have gone with its scene.
  feedbackBinding = entry.Bind([this](const std::string& text) {
    if (Label* label = feedbackText.Get()) label->text = text;
  });
}

}  // namespace shamble
