/*
 * Links seven post-processing effects and the half-resolution choice to stored preferences, for a
 * settings screen and for the volume of a play scene. One index runs through everything: position
 * i in kEffectKeys, Toggles(), EffectAt() and kHandlers means the same effect, and position 7 is
 * the resolution. At creation both components find their volume, write defaults on a first run,
 * then apply what is stored. On the screen, a later toggle change goes through its handler to the
 * effect or the resolution and to the store. The play-scene component only reads the store after
 * its defaults are in place.
 */
#include "settings/PostProcessingToggles.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Preferences.h"
#include "settings/RenderResolutionManager.h"
#include "state/PreferenceKeys.h"

namespace shamble {

namespace {

using namespace PreferenceKeys;

// Store order: the seven effects (the order of kAllEffects), then half resolution.
constexpr const char* kEffectKeys[7] = {
    kMotionBlurEnabled, kColorAdjustmentsEnabled,    kVignetteEnabled,      kBloomEnabled,
    kFilmGrainEnabled,  kChromaticAberrationEnabled, kLensDistortionEnabled};

// Only a stored 1 counts as on; any other number reads as off, and a missing key takes the
// default. The index must be 0 to 6, as nothing checks it.
bool StoredEffectOn(size_t index) {
  return Preferences::ReadInt(kEffectKeys[index], PreferenceDefaults::kEffectEnabled) == 1;
}

bool StoredHalfResolution() {
  return Preferences::ReadInt(kRenderResolutionHalf, PreferenceDefaults::kRenderResolutionHalf) == 1;
}

// Does not flush: both callers set kFirstRun after it and flush once for the whole batch.
void WriteEffectDefaults() {
  for (const char* key : kEffectKeys) Preferences::WriteInt(key, 1);
}

}  // namespace

// ---- PostProcessingToggles

std::array<Toggle*, 8> PostProcessingToggles::Toggles() const {
  // A toggle that is not there gives a null entry, so callers test each one. Entry 7 has no
  // counterpart in kEffectKeys, which is why the effect loops stop at 7.
  return {motionBlurToggle.Get(),     colorAdjustmentsToggle.Get(), vignetteToggle.Get(),
          bloomToggle.Get(),          filmGrainToggle.Get(),        chromaticAberrationToggle.Get(),
          lensDistortionToggle.Get(), renderResolutionToggle.Get()};
}

// Keeps plain pointers into the profile. They are not cleared when the volume goes, so read them
// through the components' Effect(), which checks the volume first.
void PostEffectSet::FindEffects(PostProcessProfile& profile) {
  motionBlurEffect = profile.Find(EffectKind::MotionBlur);
  colorAdjustmentsEffect = profile.Find(EffectKind::ColorAdjustments);
  vignetteEffect = profile.Find(EffectKind::Vignette);
  bloomEffect = profile.Find(EffectKind::Bloom);
  filmGrainEffect = profile.Find(EffectKind::FilmGrain);
  chromaticAberrationEffect = profile.Find(EffectKind::ChromaticAberration);
  lensDistortionEffect = profile.Find(EffectKind::LensDistortion);
}

// The order here must stay that of kEffectKeys: index 3 gives bloom, whose key is kBloomEnabled.
// There is no range check.
PostEffect* PostEffectSet::EffectAt(size_t index) const {
  PostEffect* const effects[7] = {motionBlurEffect,    colorAdjustmentsEffect, vignetteEffect,
                                  bloomEffect,         filmGrainEffect,        chromaticAberrationEffect,
                                  lensDistortionEffect};
  return effects[index];
}

PostEffect* PostProcessingToggles::Effect(size_t index) const {
  if (!postProcessingVolume.Get()) return nullptr;
  return EffectAt(index);
}

// Without a volume everything below is skipped: the toggles are not set from the store and get no
// handlers.
void PostProcessingToggles::OnCreate() {
  PostProcessVolume* volume = world().FindFirst<PostProcessVolume>();
  if (!volume) {
    Log::Error("Post Processing Volume not found in the scene!");
    return;
  }
  postProcessingVolume = volume;
  FindEffects(volume->profile);

  // Defaults go first, because InitializeToggles reads the keys they write.
  InitializeDefaults();
  InitializeToggles();

  // Attached only now, so showing the stored state above stored nothing.
  using Handler = void (PostProcessingToggles::*)(bool);
  static constexpr Handler kHandlers[8] = {&PostProcessingToggles::OnMotionBlurToggleChanged,
                                           &PostProcessingToggles::OnColorAdjustmentsToggleChanged,
                                           &PostProcessingToggles::OnVignetteToggleChanged,
                                           &PostProcessingToggles::OnBloomToggleChanged,
                                           &PostProcessingToggles::OnFilmGrainToggleChanged,
                                           &PostProcessingToggles::OnChromaticAberrationToggleChanged,
                                           &PostProcessingToggles::OnLensDistortionToggleChanged,
                                           &PostProcessingToggles::OnRenderResolutionToggleChanged};
  const std::array<Toggle*, 8> toggles = Toggles();
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    // The handler holds a Ref rather than `this`, so a toggle that outlives this component calls
    // nothing on it.
    Ref<PostProcessingToggles> self(this);
    const Handler handler = kHandlers[i];
    toggles[i]->onValueChanged.Add([self, handler](bool isOn) {
      if (PostProcessingToggles* screen = self.Get()) (screen->*handler)(isOn);
    });
  }
}

// kFirstRun is shared with ApplyPostProcessingEffects. If that ran first, this returns at once and
// the half-resolution key stays unwritten; StoredHalfResolution then falls back to its default.
void PostProcessingToggles::InitializeDefaults() {
  if (Preferences::Has(kFirstRun)) return;
  WriteEffectDefaults();
  Preferences::WriteInt(kRenderResolutionHalf, 0);
  Preferences::WriteInt(kFirstRun, 1);
  Preferences::Flush();
}

// Sets the toggles before ApplyEffects, which takes its values from them.
void PostProcessingToggles::InitializeToggles() {
  const std::array<Toggle*, 8> toggles = Toggles();
  for (size_t i = 0; i < 7; ++i) {
    if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(StoredEffectOn(i));
  }
  if (toggles[7]) toggles[7]->SetIsOnWithoutNotify(StoredHalfResolution());
  ApplyEffects();
}

void PostProcessingToggles::ApplyEffects() {
  const std::array<Toggle*, 8> toggles = Toggles();
  for (size_t i = 0; i < 7; ++i) {
    // Without its toggle an effect still shows what is stored for it.
    if (PostEffect* effect = Effect(i)) effect->active = toggles[i] ? toggles[i]->isOn() : StoredEffectOn(i);
  }
  RenderResolutionManager::SetRenderResolution(toggles[7] ? toggles[7]->isOn() : StoredHalfResolution());
}

// Writes every toggle present, not just the changed one, so isOn() must already give the new value
// when the change event arrives.
void PostProcessingToggles::SaveToggleState() {
  const std::array<Toggle*, 8> toggles = Toggles();
  for (size_t i = 0; i < 7; ++i) {
    if (toggles[i]) Preferences::WriteInt(kEffectKeys[i], toggles[i]->isOn() ? 1 : 0);
  }
  if (toggles[7]) Preferences::WriteInt(kRenderResolutionHalf, toggles[7]->isOn() ? 1 : 0);
  Preferences::Flush();
}

// The choice is stored even when the volume lacks the effect.
void PostProcessingToggles::OnEffectToggleChanged(size_t index, bool isOn) {
  if (PostEffect* effect = Effect(index)) effect->active = isOn;
  SaveToggleState();
}

// The numbers are positions in kEffectKeys; reordering the keys means changing them here too.
void PostProcessingToggles::OnMotionBlurToggleChanged(bool isOn) { OnEffectToggleChanged(0, isOn); }
void PostProcessingToggles::OnColorAdjustmentsToggleChanged(bool isOn) { OnEffectToggleChanged(1, isOn); }
void PostProcessingToggles::OnVignetteToggleChanged(bool isOn) { OnEffectToggleChanged(2, isOn); }
void PostProcessingToggles::OnBloomToggleChanged(bool isOn) { OnEffectToggleChanged(3, isOn); }
void PostProcessingToggles::OnFilmGrainToggleChanged(bool isOn) { OnEffectToggleChanged(4, isOn); }
void PostProcessingToggles::OnChromaticAberrationToggleChanged(bool isOn) { OnEffectToggleChanged(5, isOn); }
void PostProcessingToggles::OnLensDistortionToggleChanged(bool isOn) { OnEffectToggleChanged(6, isOn); }

void PostProcessingToggles::OnRenderResolutionToggleChanged(bool isOn) {
  SaveToggleState();
  RenderResolutionManager::SetRenderResolution(isOn);
}

// ---- ApplyPostProcessingEffects

PostEffect* ApplyPostProcessingEffects::Effect(size_t index) const {
  if (!postProcessingVolume.Get()) return nullptr;
  return EffectAt(index);
}

// Looks only on its own object, whereas the settings screen searches the whole world.
void ApplyPostProcessingEffects::OnCreate() {
  PostProcessVolume* volume = gameObject().Get<PostProcessVolume>();
  if (!volume) {
    Log::Error("Post Processing Volume not found!");
    return;
  }
  postProcessingVolume = volume;
  FindEffects(volume->profile);
  InitializeDefaults();
  ApplyEffects();
}

// Sets the shared first-run mark, so later runs of either InitializeDefaults leave the stored
// choices alone.
void ApplyPostProcessingEffects::InitializeDefaults() {
  if (Preferences::Has(kFirstRun)) return;
  WriteEffectDefaults();
  Preferences::WriteInt(kFirstRun, 1);
  Preferences::Flush();
}

void ApplyPostProcessingEffects::ApplyEffects() {
  for (size_t i = 0; i < 7; ++i) {
    if (PostEffect* effect = Effect(i)) effect->active = StoredEffectOn(i);
  }
}

}  // namespace shamble
