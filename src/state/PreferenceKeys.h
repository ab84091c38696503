#pragma once

namespace shamble {

// Every key of the preferences store that the game reads, writes or tests.
namespace PreferenceKeys {
// Progress and settings, read back only when the main menu is created.
inline constexpr const char* kMoney = "money";
inline constexpr const char* kLevels = "levels";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kJoystick = "joystick";
// Written, never read back.
inline constexpr const char* kControlMode = "ControlMode";
inline constexpr const char* kSelectedLanguageIndex = "SelectedLanguageIndex";
// Colours.
inline constexpr const char* kSelectedColor = "SelectedColor";
inline constexpr const char* kSelectedParticleColor = "SelectedParticleColor";
// Graphics: only the presence of FirstRun counts.
inline constexpr const char* kFirstRun = "FirstRun";
inline constexpr const char* kMotionBlurEnabled = "MotionBlurEnabled";
inline constexpr const char* kColorAdjustmentsEnabled = "ColorAdjustmentsEnabled";
inline constexpr const char* kVignetteEnabled = "VignetteEnabled";
inline constexpr const char* kBloomEnabled = "BloomEnabled";
inline constexpr const char* kFilmGrainEnabled = "FilmGrainEnabled";
inline constexpr const char* kChromaticAberrationEnabled = "ChromaticAberrationEnabled";
inline constexpr const char* kLensDistortionEnabled = "LensDistortionEnabled";
inline constexpr const char* kRenderResolutionHalf = "RenderResolutionHalf";
}  // namespace PreferenceKeys

// Defaults of the keys whose readers use one.
namespace PreferenceDefaults {
inline constexpr int kMoney = 0;
inline constexpr int kLevels = 1;
inline constexpr float kSound = 1.0f;
inline constexpr float kJoystick = 0.3f;
inline constexpr const char* kSelectedColor = "#FFFFFF";
inline constexpr const char* kSelectedParticleColor = "#FFEE0073";
inline constexpr int kEffectEnabled = 1;
inline constexpr int kRenderResolutionHalf = 0;
}  // namespace PreferenceDefaults

}  // namespace shamble
