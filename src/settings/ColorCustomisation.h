#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"

namespace shamble {

// One colour button of the customisation screen: its click stores its colour as the tint of
// the equipped pack.
class ChangeSpriteColorButton : public Component {
 public:
  std::string hexColor = "#FFFFFF";
  std::string colorName = "White";
  Ref<Button> button;  // empty: the button of this object
  Ref<Label> colorChangeText;

  void OnCreate() override;
  void OnChangeColor();
  void LoadSavedColor();
};

// Tints the sprite of its object with the stored pack colour, at creation and whenever it is
// enabled again; a change made meanwhile shows at the next of those.
class SpriteColorUpdater : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void UpdateColor();

 private:
  Ref<Sprite> spriteRenderer;
  bool enabledAtCreation_ = false;  // the enable that follows creation is not "again"
};

// The muzzle-flash colour: 13 choices, each stored with its own opacity.
class ChangeParticleColorDropdown : public Component {
 public:
  static constexpr size_t kColorCount = 13;

  ChangeParticleColorDropdown();

  Ref<Dropdown> colorDropdown;
  Ref<Label> colorChangeText;
  std::vector<Ref<GameObject>> previewImages;
  // Shown again after each choice, so what reads the colour when enabled (a ParticleColorUpdater)
  // shows the new one at once.
  Ref<GameObject> preview;

  void OnCreate() override;
  void OnColorSelected(int index);
  // The option whose colour the store holds, or -1 (nothing stored, or a colour not offered).
  int StoredIndex() const;

 private:
  std::vector<std::string> hexColors;
  std::vector<float> opacities;
  std::vector<std::string> colorNames;
  std::string StoredText(size_t index) const;
};

// Gives the muzzle flash its stored colour whenever it is enabled, creation included.
class ParticleColorUpdater : public Component {
 public:
  Ref<ParticleSystem> particleSystem;

  void OnEnable() override;
  void UpdateParticleColor();
};

}  // namespace shamble
