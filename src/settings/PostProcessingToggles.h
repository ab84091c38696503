#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Toggle.h"

namespace shamble {

// A volume's seven effects, found by kind at creation, in store order; both components below
// work on them and use them only while their volume lives.
struct PostEffectSet {
  PostEffect* motionBlurEffect = nullptr;
  PostEffect* colorAdjustmentsEffect = nullptr;
  PostEffect* vignetteEffect = nullptr;
  PostEffect* bloomEffect = nullptr;
  PostEffect* filmGrainEffect = nullptr;
  PostEffect* chromaticAberrationEffect = nullptr;
  PostEffect* lensDistortionEffect = nullptr;

  void FindEffects(PostProcessProfile& profile);
  PostEffect* EffectAt(size_t index) const;
};

// The graphics settings screen: seven effect toggles and half resolution, each showing the
// stored state, switching its effect on this screen's volume at once and storing every change.
// A toggle the screen lacks is left out of every step: its stored key keeps what the player
// chose last, rather than being overwritten with "off".
class PostProcessingToggles : public Component, private PostEffectSet {
 public:
  Ref<Toggle> motionBlurToggle;
  Ref<Toggle> colorAdjustmentsToggle;
  Ref<Toggle> vignetteToggle;
  Ref<Toggle> bloomToggle;
  Ref<Toggle> filmGrainToggle;
  Ref<Toggle> chromaticAberrationToggle;
  Ref<Toggle> lensDistortionToggle;
  Ref<Toggle> renderResolutionToggle;

  void OnCreate() override;

  void InitializeDefaults();
  void InitializeToggles();
  void ApplyEffects();
  void SaveToggleState();

  void OnMotionBlurToggleChanged(bool isOn);
  void OnColorAdjustmentsToggleChanged(bool isOn);
  void OnVignetteToggleChanged(bool isOn);
  void OnBloomToggleChanged(bool isOn);
  void OnFilmGrainToggleChanged(bool isOn);
  void OnChromaticAberrationToggleChanged(bool isOn);
  void OnLensDistortionToggleChanged(bool isOn);
  void OnRenderResolutionToggleChanged(bool isOn);

 private:
  // The effects' toggles in store order; the eighth is the resolution's.
  std::array<Toggle*, 8> Toggles() const;
  // The volume's effect of `index` (store order), or null when it or the volume is gone.
  PostEffect* Effect(size_t index) const;
  void OnEffectToggleChanged(size_t index, bool isOn);

  Ref<PostProcessVolume> postProcessingVolume;
};

// On the post-processing volume of a play scene: the stored effect choices when the scene
// starts. It writes the effects' first-run defaults when nothing was stored, but never the
// resolution's, and leaves the resolution alone.
class ApplyPostProcessingEffects : public Component, private PostEffectSet {
 public:
  void OnCreate() override;
  void InitializeDefaults();
  void ApplyEffects();

 private:
  PostEffect* Effect(size_t index) const;

  Ref<PostProcessVolume> postProcessingVolume;
};

}  // namespace shamble
