/*
 * Links each effect kind to its optional slot in a profile and finds the volume in force. Find and
 * Add hand out the effect stored inside the profile, not a copy, so the result is valid only while
 * that slot stays filled and the profile lives.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/core/World.h"

namespace shamble {

namespace {

template <class T>
PostEffect& Ensure(std::optional<T>& slot) {
  // Only an empty slot gets defaults; an effect already there keeps its settings.
  if (!slot) slot.emplace();
  return *slot;
}

}  // namespace

PostEffect* PostProcessProfile::Find(EffectKind kind) {
  switch (kind) {
    case EffectKind::MotionBlur:
      return motionBlur ? &*motionBlur : nullptr;
    case EffectKind::ColorAdjustments:
      return colorAdjustments ? &*colorAdjustments : nullptr;
    case EffectKind::Vignette:
      return vignette ? &*vignette : nullptr;
    case EffectKind::Bloom:
      return bloom ? &*bloom : nullptr;
    case EffectKind::FilmGrain:
      return filmGrain ? &*filmGrain : nullptr;
    case EffectKind::ChromaticAberration:
      return chromaticAberration ? &*chromaticAberration : nullptr;
    case EffectKind::LensDistortion:
      return lensDistortion ? &*lensDistortion : nullptr;
  }
  return nullptr;
}

PostEffect& PostProcessProfile::Add(EffectKind kind) {
  switch (kind) {
    case EffectKind::MotionBlur:
      return Ensure(motionBlur);
    case EffectKind::ColorAdjustments:
      return Ensure(colorAdjustments);
    case EffectKind::Vignette:
      return Ensure(vignette);
    case EffectKind::Bloom:
      return Ensure(bloom);
    case EffectKind::FilmGrain:
      return Ensure(filmGrain);
    case EffectKind::ChromaticAberration:
      return Ensure(chromaticAberration);
    case EffectKind::LensDistortion:
      // Falls to the return after the switch, which gives every path a result. A new kind needs
      // its own case, or it would fill the lens distortion slot.
      break;
  }
  return Ensure(lensDistortion);
}

const PostProcessVolume* PostProcessVolume::Current(const World& world) {
  return world.FindFirst<PostProcessVolume>();
}

}  // namespace shamble
