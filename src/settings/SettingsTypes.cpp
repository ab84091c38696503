/*
 * Registers the settings components under text names, with those of their fields that can be set
 * from outside, and binds one value of the program state. Each name is paired with a member by
 * hand, so renaming one side leaves the other as it was.
 */
#include "settings/SettingsTypes.h"

#include "platform/data/TypeRegistry.h"
#include "settings/ColorCustomisation.h"
#include "settings/PostProcessingToggles.h"
#include "settings/RenderResolutionManager.h"
#include "settings/ReturnToMainMenu.h"
#include "state/GameState.h"

namespace shamble {

void RegisterSettingsTypes(TypeRegistry& r) {
  // Bound through GameField, which looks the member up at each access, so it stays valid when the
  // whole state is replaced.
  r.Static("RenderResolutionManager.isHalfResolution",
           GameField(&GameState::renderResolution, &RenderResolutionManagerState::isHalfResolution));

  // Only the toggles are listed; the volume and its effects are found in OnCreate.
  r.Add<PostProcessingToggles>("PostProcessingToggles")
      .Field("motionBlurToggle", &PostProcessingToggles::motionBlurToggle)
      .Field("colorAdjustmentsToggle", &PostProcessingToggles::colorAdjustmentsToggle)
      .Field("vignetteToggle", &PostProcessingToggles::vignetteToggle)
      .Field("bloomToggle", &PostProcessingToggles::bloomToggle)
      .Field("filmGrainToggle", &PostProcessingToggles::filmGrainToggle)
      .Field("chromaticAberrationToggle", &PostProcessingToggles::chromaticAberrationToggle)
      .Field("lensDistortionToggle", &PostProcessingToggles::lensDistortionToggle)
      .Field("renderResolutionToggle", &PostProcessingToggles::renderResolutionToggle);
  // These three have no fields to set: they work from the store or from constants.
  r.Add<ApplyPostProcessingEffects>("ApplyPostProcessingEffects");
  r.Add<RenderResolutionPersistence>("RenderResolutionPersistence");
  r.Add<LimitFps>("LimitFps");
  r.Add<ReturnToMainMenu>("ReturnToMainMenu").Field("button", &ReturnToMainMenu::button);

  r.Add<ChangeSpriteColorButton>("ChangeSpriteColorButton")
      .Field("hexColor", &ChangeSpriteColorButton::hexColor)
      .Field("colorName", &ChangeSpriteColorButton::colorName)
      .Field("button", &ChangeSpriteColorButton::button)
      .Field("colorChangeText", &ChangeSpriteColorButton::colorChangeText);
  r.Add<SpriteColorUpdater>("SpriteColorUpdater");
  // The colour, opacity and name tables are private and are not registered.
  r.Add<ChangeParticleColorDropdown>("ChangeParticleColorDropdown")
      .Field("colorDropdown", &ChangeParticleColorDropdown::colorDropdown)
      .Field("colorChangeText", &ChangeParticleColorDropdown::colorChangeText)
      .Field("previewImages", &ChangeParticleColorDropdown::previewImages)
      .Field("preview", &ChangeParticleColorDropdown::preview);
  r.Add<ParticleColorUpdater>("ParticleColorUpdater")
      .Field("particleSystem", &ParticleColorUpdater::particleSystem);
}

}  // namespace shamble
