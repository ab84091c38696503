/*
 * Lets the player choose a sprite colour and a muzzle flash colour, and applies both. The two
 * sides never call each other; they meet in Preferences. ChangeSpriteColorButton writes the key
 * that SpriteColorUpdater reads, and ChangeParticleColorDropdown writes the key that
 * ParticleColorUpdater reads. The readers look at the store when they are created or enabled, so
 * an object that stays active keeps its old colour until it is enabled again.
 */
#include "settings/ColorCustomisation.h"

#include <cctype>

#include "platform/core/ColorText.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "platform/store/Preferences.h"
#include "state/PreferenceKeys.h"

namespace shamble {

namespace {

// The screen's words come from the "Settings" table; the English ones stand when no language is
// loaded (a bare test world), and they are what the log lines say.
std::string Word(const std::string& entry, const std::string& english) {
  return Localization::FindText({"Settings", entry}).value_or(english);
}

// "Safety Orange" is the entry "colour_safety_orange".
std::string ColourName(const std::string& english) {
  std::string entry = "colour_";
  for (char c : english)
    entry += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Word(entry, english);
}

std::string WithColour(const std::string& entry, const std::string& english, const std::string& colour) {
  std::string text = Word(entry, english);
  // Only the first placeholder is filled, and a translation without one is shown as it stands.
  // With no language loaded, "Equipped pack:  {0}" and "Red" give "Equipped pack:  Red".
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, ColourName(colour));
  return text;
}

// Accepts a null label, so callers can pass an unassigned one, and switches the label's whole
// object, not just its text.
void Show(Label* label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

struct FlashColor {
  const char* name;
  const char* hex;
  float opacity;
};

// The row number is the colour's index everywhere: in the dropdown's options, the preview images
// and the three lists filled from here. Reordering rows therefore means reordering the scene's
// images too.
constexpr FlashColor kFlashColors[ChangeParticleColorDropdown::kColorCount] = {
    {"Default", "#FFEE00", 0.45f},          {"White", "#FFFFFF", 0.93f},
    {"Safety Orange", "#FF6D00", 0.75f},    {"Red", "#FF0500", 0.67f},
    {"Razzmatazz", "#FF005D", 0.74f},       {"Hollywood Cerise", "#FF00B2", 0.68f},
    {"Electric Purple", "#9600FF", 0.83f},  {"Blue", "#2600FF", 0.75f},
    {"Navy Blue", "#0058FF", 0.75f},        {"Deep Sky Blue", "#00C8FF", 0.80f},
    {"Bright Turquoise", "#00FFE4", 0.45f}, {"Lime", "#17FF00", 0.65f},
    {"Chartreuse Yellow", "#EEFF00", 0.86f}};

}  // namespace

// ---- ChangeSpriteColorButton

void ChangeSpriteColorButton::OnCreate() {
  if (!button.Get()) button = gameObject().Get<Button>();
  if (Button* b = button.Get()) {
    // The listener keeps a Ref instead of a bare this and tests it on each click, so a click that
    // finds the component gone does nothing.
    Ref<ChangeSpriteColorButton> self(this);
    b->onClick.Add([self] {
      if (ChangeSpriteColorButton* me = self.Get()) me->OnChangeColor();
    });
  }
  Show(colorChangeText.Get(), false);
  LoadSavedColor();
}

void ChangeSpriteColorButton::LoadSavedColor() {
  // With nothing stored yet, the button's own hexColor stands in. The comparison below is exact,
  // so "#ff5733" would not count as "Red".
  const std::string s = Preferences::ReadString(PreferenceKeys::kSelectedColor, hexColor);
  // Only the three first colours have names here; every other one, white included, is
  // "Unknown" (a deliberate quirk the stored files and the labels keep).
  const char* name = s == "#FF5733" ? "Red" : s == "#00FF00" ? "Green" : s == "#0000FF" ? "Blue" : "Unknown";
  if (Label* label = colorChangeText.Get()) {
    label->text = WithColour("pack_equipped", "Equipped pack:  {0}", name);
    Show(label, true);
  }
  Log::Info(std::string("Loaded saved color: ") + name + " with hex: " + s);
}

void ChangeSpriteColorButton::OnChangeColor() {
  Color parsed;
  // Parsing comes before the write, so a malformed hexColor never replaces the stored colour.
  if (!ParseColorString(hexColor, parsed)) {
    Log::Error("Invalid Hex Color Code! Please use a valid format like #FF5733.");
    return;
  }
  Preferences::WriteString(PreferenceKeys::kSelectedColor, hexColor);
  Preferences::Flush();
  if (Label* label = colorChangeText.Get()) {
    // Uses the button's own colorName, not the three-name lookup of LoadSavedColor, so a colour
    // named here can read "Unknown" when the screen is next created.
    label->text = WithColour("pack_equipped", "Equipped pack:  {0}", colorName);
    Show(label, true);
    Log::Info("Color changed to: " + colorName);
  }
}

// ---- SpriteColorUpdater

void SpriteColorUpdater::OnCreate() {
  spriteRenderer = gameObject().Get<Sprite>();
  // An object created active is enabled right after this; one created inactive is enabled
  // "again" the first time it is shown, and must then read the store anew.
  enabledAtCreation_ = gameObject().activeInTree() && enabled();
  UpdateColor();
}

// Skips the one enable that directly follows creation, because OnCreate has already painted the
// sprite. Each later enable reads the store and picks up a colour chosen in the meantime.
void SpriteColorUpdater::OnEnable() {
  if (enabledAtCreation_) {
    enabledAtCreation_ = false;
    return;
  }
  UpdateColor();
}

void SpriteColorUpdater::UpdateColor() {
  const std::string s =
      Preferences::ReadString(PreferenceKeys::kSelectedColor, PreferenceDefaults::kSelectedColor);
  Color color;
  if (!ParseColorString(s, color)) {
    Log::Error("Invalid Hex Color Code in SettingStore!");
    return;
  }
  // No sprite on this object stops the step, as the platform reports it.
  Sprite* sprite = spriteRenderer.Get();
  if (!sprite) {
    Log::Error("SpriteColorUpdater on \"" + gameObject().name() + "\": no Sprite on its object");
    return;
  }
  sprite->color = color;
  Log::Info("Sprite color updated to: " + s);
}

// ---- ChangeParticleColorDropdown

ChangeParticleColorDropdown::ChangeParticleColorDropdown() {
  // The three lists grow together, so one index picks the hex, opacity and name of the same
  // colour.
  for (const FlashColor& c : kFlashColors) {
    hexColors.emplace_back(c.hex);
    opacities.push_back(c.opacity);
    colorNames.emplace_back(c.name);
  }
}

void ChangeParticleColorDropdown::OnCreate() {
  Dropdown* dropdown = colorDropdown.Get();
  if (!dropdown) {
    Log::Error("Color Dropdown is not assigned in the Propsheet!");
    return;
  }
  // Besides reporting the mismatch, this makes the previewImages[stored] access at the end valid,
  // since StoredIndex stays below hexColors.size(). Returning here also leaves the dropdown
  // without its listener.
  if (previewImages.size() != hexColors.size()) {
    Log::Error("The number of preview images must match the number of dropdown options!");
    return;
  }
  // The options are the colours' names, in the selected language.
  if (dropdown->options.size() == colorNames.size()) {
    for (size_t i = 0; i < colorNames.size(); ++i) dropdown->options[i] = ColourName(colorNames[i]);
    dropdown->RefreshShownValue();
  }
  Ref<ChangeParticleColorDropdown> self(this);
  dropdown->onValueChanged.Add([self](int index) {
    if (ChangeParticleColorDropdown* me = self.Get()) me->OnColorSelected(index);
  });
  Show(colorChangeText.Get(), false);
  for (const Ref<GameObject>& image : previewImages) {
    if (GameObject* object = image.Get()) object->SetActive(false);
  }
  // The list opens on the stored choice; showing it stores nothing.
  const int stored = StoredIndex();
  dropdown->SetValueWithoutNotify(stored >= 0 ? stored : 0);
  if (stored >= 0) {
    if (GameObject* object = previewImages[static_cast<size_t>(stored)].Get()) object->SetActive(true);
  }
}

// Builds the exact text that is stored for a colour: the row's hex with its opacity as a fourth
// byte. "Default" is #FFEE00 at 0.45, so its alpha byte is 115, or 73 in hex. An index out of
// range or an unreadable hex gives an empty string.
std::string ChangeParticleColorDropdown::StoredText(size_t index) const {
  Color color;
  if (index >= hexColors.size() || index >= opacities.size() || !ParseColorString(hexColors[index], color))
    return {};
  color.a = opacities[index];
  return "#" + ColorToHexRGBA(color);
}

// Finds the row whose text equals the stored one, or -1 when nothing is stored or no row matches.
// Changing a row's hex or opacity so that its text differs makes an older stored choice unmatched;
// the list then opens on entry 0 with no preview image shown.
int ChangeParticleColorDropdown::StoredIndex() const {
  if (!Preferences::Has(PreferenceKeys::kSelectedParticleColor)) return -1;
  const std::string stored = Preferences::ReadString(PreferenceKeys::kSelectedParticleColor, "");
  for (size_t i = 0; i < hexColors.size(); ++i) {
    if (StoredText(i) == stored) return static_cast<int>(i);
  }
  return -1;
}

void ChangeParticleColorDropdown::OnColorSelected(int index) {
  if (index < 0 || static_cast<size_t>(index) >= hexColors.size() ||
      static_cast<size_t>(index) >= opacities.size() || static_cast<size_t>(index) >= colorNames.size()) {
    Log::Error("Selected index is out of bounds!");
    return;
  }
  const auto i = static_cast<size_t>(index);
  // Hides all images first, so no earlier choice stays visible beside the new one.
  for (const Ref<GameObject>& image : previewImages) {
    if (GameObject* object = image.Get()) object->SetActive(false);
  }
  if (i < previewImages.size()) {
    if (GameObject* object = previewImages[i].Get()) object->SetActive(true);
  }
  Color color;
  if (!ParseColorString(hexColors[i], color)) {
    Log::Error("Invalid Hex Color Code!");
    return;
  }
  // ColorByte rounds the single-precision product, so 0.45 gives 114.75 and then 115.
  const std::string s = StoredText(i);
  Preferences::WriteString(PreferenceKeys::kSelectedParticleColor, s);
  Preferences::Flush();
  if (GameObject* shown = preview.Get()) {
    // Going off and on again makes the enable step of the object's components run. A
    // ParticleColorUpdater there then reads the store, which is why the new colour has to be
    // written first.
    shown->SetActive(false);
    shown->SetActive(true);
  }
  if (Label* label = colorChangeText.Get()) {
    label->text = WithColour("flash_selected", "Selected muzzle flash color:  {0}", colorNames[i]);
    Show(label, true);
  }
  Log::Info("Saved Particle Color: " + s);
}

// ---- ParticleColorUpdater

void ParticleColorUpdater::OnEnable() { UpdateParticleColor(); }

void ParticleColorUpdater::UpdateParticleColor() {
  const std::string s = Preferences::ReadString(PreferenceKeys::kSelectedParticleColor,
                                                PreferenceDefaults::kSelectedParticleColor);
  Log::Info("Retrieved Particle Color from SettingStore: " + s);
  Color color;
  if (!ParseColorString(s, color)) {
    Log::Error("Invalid Hex Color Code retrieved from SettingStore!");
    return;
  }
  ParticleSystem* particles = particleSystem.Get();
  if (!particles) {
    Log::Error("Particle System reference is missing!");
    return;
  }
  // The colour carries the alpha from the stored text, so the opacity chosen with the colour
  // reaches the particles as well.
  particles->SetStartColor(color);
  Log::Info("Applied particle color: " + s + " (Alpha: " + FormatShortestFloat(color.a) + ")");
}

}  // namespace shamble
