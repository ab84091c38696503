#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

class World;

enum class EffectKind {
  MotionBlur,
  ColorAdjustments,
  Vignette,
  Bloom,
  FilmGrain,
  ChromaticAberration,
  LensDistortion
};

// One screen effect of a profile. The defaults are strengths that show the effect clearly.
struct PostEffect {
  bool active = true;
};

// Each frame keeps part of the frames before it, so things that move leave a trail.
struct MotionBlur : PostEffect {
  static constexpr EffectKind kKind = EffectKind::MotionBlur;
  float intensity = 0.5f;  // 0: none; towards 1: long trails
};

struct ColorAdjustments : PostEffect {
  static constexpr EffectKind kKind = EffectKind::ColorAdjustments;
  float postExposure = 0.0f;           // stops (EV): +1 doubles the brightness
  float contrast = 20.0f;              // -100 to 100
  Color colorFilter = Color::White();  // multiplies the picture
  float hueShift = 0.0f;               // degrees, -180 to 180
  float saturation = 25.0f;            // -100 (grey) to 100
};

struct Vignette : PostEffect {
  static constexpr EffectKind kKind = EffectKind::Vignette;
  Color color = Color::Black();
  Vector2 center{0.5f, 0.5f};  // in fractions of the screen
  float intensity = 0.45f;     // 0 to 1: how far into the picture the darkening reaches
  float smoothness = 0.4f;     // 0.01 to 1: how soft its edge is
};

// Bright parts spill light over their surroundings.
struct Bloom : PostEffect {
  static constexpr EffectKind kKind = EffectKind::Bloom;
  float threshold = 0.6f;  // brightness (0 to 1) where the glow begins
  float intensity = 2.0f;
  float scatter = 0.7f;  // 0 to 1: how far the glow spreads
  Color tint = Color::White();
};

// Moving noise, brighter in the dark parts.
struct FilmGrain : PostEffect {
  static constexpr EffectKind kKind = EffectKind::FilmGrain;
  float intensity = 0.35f;  // 0 to 1
  float response = 0.8f;    // 0 to 1: how much less grain the bright parts get
};

// Red and blue drift apart towards the edges of the screen.
struct ChromaticAberration : PostEffect {
  static constexpr EffectKind kKind = EffectKind::ChromaticAberration;
  float intensity = 0.5f;  // 0 to 1
};

// Bends the picture as a lens would: below 0 a barrel (the middle bulges), above 0 a pincushion.
struct LensDistortion : PostEffect {
  static constexpr EffectKind kKind = EffectKind::LensDistortion;
  float intensity = -0.35f;  // -1 to 1
  Vector2 center{0.5f, 0.5f};
  float scale = 1.0f;  // below 1 zooms in, to hide the borders a barrel pulls in
};

// The effects of a volume; an effect the profile lacks is absent (not merely inactive).
struct PostProcessProfile {
  std::optional<MotionBlur> motionBlur;
  std::optional<ColorAdjustments> colorAdjustments;
  std::optional<Vignette> vignette;
  std::optional<Bloom> bloom;
  std::optional<FilmGrain> filmGrain;
  std::optional<ChromaticAberration> chromaticAberration;
  std::optional<LensDistortion> lensDistortion;

  // The effect of that kind, or null when the profile lacks it.
  PostEffect* Find(EffectKind kind);
  const PostEffect* Find(EffectKind kind) const { return const_cast<PostProcessProfile*>(this)->Find(kind); }
  template <class T>
  T* TryGet() {
    return static_cast<T*>(Find(T::kKind));
  }
  template <class T>
  const T* TryGet() const {
    return static_cast<const T*>(Find(T::kKind));
  }
  // Adds the effect with its defaults (or keeps the one there) and returns it.
  PostEffect& Add(EffectKind kind);
  // Present and active.
  bool IsOn(EffectKind kind) const {
    const PostEffect* effect = Find(kind);
    return effect && effect->active;
  }
};

// The screen effects drawn over the main camera's picture. The first active, enabled volume of
// the world applies everywhere.
class PostProcessVolume : public Component {
 public:
  PostProcessProfile profile;

  // The volume in force: null when the world has none.
  static const PostProcessVolume* Current(const World& world);
};

inline constexpr EffectKind kAllEffects[] = {
    EffectKind::MotionBlur, EffectKind::ColorAdjustments,    EffectKind::Vignette,      EffectKind::Bloom,
    EffectKind::FilmGrain,  EffectKind::ChromaticAberration, EffectKind::LensDistortion};

}  // namespace shamble
