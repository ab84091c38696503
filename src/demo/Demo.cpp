/*
 * Drives a demo scene whose components answer keys, mouse, touches and on-screen buttons. They
 * share one DemoState, reached through Demo(): input handlers write counters and settings there,
 * and other components, such as the status text, read them on their own turn. Zoom, darkness and
 * effects are applied on each tick, not just when a key changes them, so a value set from
 * elsewhere takes hold too. RegisterDemoTypes enters the components and the shared values in the
 * registry by name.
 */
#include "demo/Demo.h"

#include <cmath>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/TypeRegistry.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

namespace shamble {

void DemoWalker::Tick() {
  Vector2 direction;
  const struct {
    Key key;
    Vector2 step;
  } keys[] = {{Key::W, {0, 1}}, {Key::A, {-1, 0}}, {Key::S, {0, -1}}, {Key::D, {1, 0}}};
  for (const auto& k : keys) {
    if (Input::Held(k.key)) direction += k.step;
    if (Input::Pressed(k.key)) ++Demo().keyPresses;
  }
  // Normalizing keeps diagonals at the same speed as straight walks: W and D sum to (1, 1), which
  // becomes about (0.71, 0.71). Opposite keys cancel out.
  Vector2 step = direction.Normalized() * (Demo().speed * Time::FrameSeconds());
  transform().Translate(step);
  distance += step.Length();
}

void DemoSpinner::Tick() { transform().RotateZ(degreesPerSecond * Time::FrameSeconds()); }

void DemoCamera::LateTick() {
  const float wheel = Input::Wheel();
  // The limit is tested before the step, so a whole-number zoom that starts within 3 to 8 stays
  // there.
  if (wheel < 0.0f && Demo().zoom < 8.0f) Demo().zoom += 1.0f;
  if (wheel > 0.0f && Demo().zoom > 3.0f) Demo().zoom -= 1.0f;
  Camera* camera = Get<Camera>();
  if (camera && Input::Pressed(Key::X)) {
    camera->SetOrthographic(!camera->orthographic());
    Log::Info(std::string("Camera projection switched to: ") +
              (camera->orthographic() ? "Orthographic" : "Perspective"));
  }
  // An orthographic view shows as much of the plane as the perspective one does at this distance.
  if (camera) camera->orthographicSize = Demo().zoom * std::tan(camera->fieldOfView * kDegToRad * 0.5f);
  // Without a target the camera centres on the origin. It sits `zoom` units in front of the z = 0
  // plane, the distance the orthographic size above is worked out for.
  const Vector3 at = target ? target->transform().position() : Vector3{};
  transform().SetPosition({at.x, at.y, -Demo().zoom});
}

void DemoCursor::LateTick() {
  if (Input::ButtonPressed(0)) {
    ++Demo().clicks;
    if (SoundSource* speaker = Get<SoundSource>()) speaker->PlayOneShot(SoundRef{"shoot8"}, 0.6f);
  }
  if (std::optional<Vector2> point = PointerOnPlane(world())) transform().SetPosition(*point);
  if (Sprite* sprite = Get<Sprite>()) {
    sprite->color = Input::ButtonHeld(0) ? Color{1.0f, 0.25f, 0.2f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 0.9f};
  }
}

void DemoTouches::Tick() {
  const float width = static_cast<float>(Input::ScreenWidth());
  const float height = static_cast<float>(Input::ScreenHeight());
  const Camera* camera = Camera::Main(world());
  const std::vector<Transform*>& markers = transform().children();
  Vector2 direction;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::TouchAt(i);
    if (touch.phase == TouchPhase::Began) ++Demo().touchesBegun;
    const Vector2 f{touch.position.x / width, touch.position.y / height};
    // The joystick zone is the lower-left corner, with its centre at (0.15, 0.225). A finger at
    // (0.25, 0.225) gives the direction (1, 0), however far out it is. With several fingers in the
    // zone, the last one in the list decides.
    if (f.x < 0.3f && f.y < 0.45f) direction = Vector2{f.x - 0.15f, f.y - 0.225f}.Normalized();
    if (camera && static_cast<size_t>(i) < markers.size()) {
      // The camera's distance to the z = 0 plane: at z = -5 the depth is 5, which puts the marker
      // on the plane under the finger.
      const float depth = -camera->transform().position().z;
      markers[static_cast<size_t>(i)]->SetPosition(
          camera->ScreenToWorld({touch.position.x, touch.position.y, depth}).XY());
    }
  }
  // Markers pair with touches by index, so those past the touch count are hidden; touches beyond
  // the last marker still steer and count.
  for (size_t i = 0; i < markers.size(); ++i)
    markers[i]->gameObject().SetActive(static_cast<int>(i) < Input::TouchCount());
  // This moves the walker's transform directly, so touch walking adds nothing to its `distance`.
  if (walker) walker->transform().Translate(direction * (Demo().speed * Time::FrameSeconds()));
}

void DemoStatus::LateTick() {
  if (TextMesh* text = Get<TextMesh>()) {
    const DemoState& d = Demo();
    text->text = "keys " + std::to_string(d.keyPresses) + "   clicks " + std::to_string(d.clicks) +
                 "   touches " + std::to_string(d.touchesBegun) + "   zoom " +
                 std::to_string(static_cast<int>(d.zoom)) + "   ui " + std::to_string(d.uiClicks) +
                 "   gui " + std::to_string(d.guiClicks);
  }
}

void DemoUiButton::OnCreate() {
  if (Button* button = Get<Button>()) button->onClick.Add([] { ++Demo().uiClicks; });
}

void DemoSpinToggle::OnCreate() {
  Toggle* toggle = Get<Toggle>();
  if (!toggle) return;
  // The listener lives on this object's toggle, so it never outlives this component.
  toggle->onValueChanged.Add([this](bool on) {
    // The spinner is looked up at each change, not when the listener is added. Only its
    // DemoSpinner component is switched; the object itself stays active.
    if (!spinner) return;
    if (DemoSpinner* spin = spinner->Get<DemoSpinner>()) spin->SetEnabled(on);
  });
}

void DemoLanguage::OnCreate() {
  Dropdown* dropdown = Get<Dropdown>();
  if (!dropdown) return;
  dropdown->options.clear();
  // Options are filled in the order of AvailableLocales, so a dropdown index is also a locale
  // index; the listener below relies on that.
  for (const Locale& locale : Localization::AvailableLocales()) dropdown->options.push_back(locale.name);
  dropdown->SetValueWithoutNotify(Localization::SelectedIndex());
  dropdown->RefreshShownValue();
  dropdown->onValueChanged.Add([](int index) {
    const std::vector<Locale>& locales = Localization::AvailableLocales();
    if (index >= 0 && static_cast<size_t>(index) < locales.size())
      Localization::SelectLocale(locales[static_cast<size_t>(index)].code);
  });
}

void DemoGuiButton::OnGui() {
  // The style is built once, on the first call, and shared by all buttons of this type. The label
  // is looked up on each call instead, so it can follow a change of language.
  static const GuiStyle style = [] {
    GuiStyle s;
    s.background = {0.55f, 0.23f, 0.17f, 0.85f};
    s.hoverBackground = {0.70f, 0.30f, 0.22f, 1.0f};
    s.activeBackground = {0.85f, 0.38f, 0.26f, 1.0f};
    s.fontSize = 18.0f;
    return s;
  }();
  if (Gui::Button({x, y, width, height}, style, Localization::Text(StringRef{"Demo", "gui_button"})))
    ++Demo().guiClicks;
}

void DemoFlashlight::LateTick() {
  if (Input::Pressed(Key::L)) Demo().dark = !Demo().dark;
  // The flashlight and the ambient light are both enabled while `dark` is set and both disabled
  // otherwise.
  if (Light2D* light = Get<Light2D>()) light->SetEnabled(Demo().dark);
  if (ambient) {
    if (Light2D* level = ambient->Get<Light2D>()) level->SetEnabled(Demo().dark);
  }
  if (std::optional<Vector2> point = PointerOnPlane(world())) {
    const Vector2 to = *point - transform().position().XY();
    // A pointer closer than 0.001 gives no usable direction, so the last heading is kept. atan2
    // yields radians, hence the division: a pointer straight above gives 90 degrees.
    if (to.Length() > 1e-3f) transform().SetEulerZ(std::atan2(to.y, to.x) / kDegToRad);
  }
}

void DemoFlash::Tick() {
  if (!Input::ButtonPressed(0)) return;
  if (ParticleSystem* flash = Get<ParticleSystem>()) {
    // Stopping first makes a click during a running flash start it over.
    flash->Stop();
    flash->Play();
  }
}

void DemoEffects::Tick() {
  const Key keys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                      Key::Digit5, Key::Digit6, Key::Digit7};
  for (int i = 0; i < 7; ++i) {
    // Each digit flips one bit of the mask: key 3 flips 1 << 2, so 0x01 becomes 0x05 and a second
    // press brings back 0x01.
    if (Input::Pressed(keys[i])) Demo().effects ^= 1 << i;
  }
  // 0x7F has the seven effect bits set. Unless all are on, this key turns all on: 0x05 goes to
  // 0x7F, and the next press to 0.
  if (Input::Pressed(Key::Digit0)) Demo().effects = Demo().effects == 0x7F ? 0 : 0x7F;
  if (PostProcessVolume* volume = Get<PostProcessVolume>()) {
    for (int i = 0; i < 7; ++i) volume->profile.Add(kAllEffects[i]).active = (Demo().effects >> i) & 1;
  }
  if (Input::Pressed(Key::H)) Demo().halfResolution = !Demo().halfResolution;
  // `fullWidth` doubles as the flag for a halved screen: above zero, it holds the width to go back
  // to. Comparing it with the wish means the resolution is set only on a change, whether that came
  // from the key or from elsewhere.
  const bool halfNow = fullWidth > 0;
  if (Demo().halfResolution != halfNow) {
    if (Demo().halfResolution) {
      // The full size is saved before halving, because doubling the half would lose a pixel of an
      // odd size: 1281 halves to 640, which doubles to 1280.
      fullWidth = Screen::width();
      fullHeight = Screen::height();
      Screen::SetResolution(fullWidth / 2, fullHeight / 2, Screen::fullScreen());
    } else {
      Screen::SetResolution(fullWidth, fullHeight, Screen::fullScreen());
      fullWidth = 0;
    }
    Log::Info(std::string("Render resolution: ") + std::to_string(Screen::width()) + "x" +
              std::to_string(Screen::height()));
  }
  if (minimap && Input::Pressed(Key::M)) {
    if (Camera* camera = minimap->Get<Camera>()) camera->SetEnabled(!camera->enabled());
  }
}

namespace {

// The member is found afresh at each access, so the binding outlives a reset.
template <class V>
auto DemoField(V DemoState::*field) {
  // The explicit reference return type lets writes through the binding reach the shared state; a
  // plain `auto` return would hand out a copy.
  return [field]() -> V& { return Demo().*field; };
}

}  // namespace

void RegisterDemoTypes(TypeRegistry& registry) {
  registry.Add<DemoFlashlight>("DemoFlashlight").Field("ambient", &DemoFlashlight::ambient);
  registry.Add<DemoFlash>("DemoFlash");
  registry.Add<DemoEffects>("DemoEffects").Field("minimap", &DemoEffects::minimap);
  registry.Static("DemoFlashlight.dark", DemoField(&DemoState::dark));
  registry.Static("DemoEffects.effects", DemoField(&DemoState::effects));
  registry.Static("DemoEffects.halfResolution", DemoField(&DemoState::halfResolution));
  registry.Add<DemoUiButton>("DemoUiButton");
  registry.Add<DemoSpinToggle>("DemoSpinToggle").Field("spinner", &DemoSpinToggle::spinner);
  registry.Add<DemoLanguage>("DemoLanguage");
  registry.Add<DemoGuiButton>("DemoGuiButton")
      .Field("x", &DemoGuiButton::x)
      .Field("y", &DemoGuiButton::y)
      .Field("width", &DemoGuiButton::width)
      .Field("height", &DemoGuiButton::height);
  // The registered name need not match the member: three `clicks` entries, told apart by their
  // prefix, read uiClicks, guiClicks and clicks.
  registry.Static("DemoUiButton.clicks", DemoField(&DemoState::uiClicks));
  registry.Static("DemoGuiButton.clicks", DemoField(&DemoState::guiClicks));
  registry.Add<DemoCamera>("DemoCamera").Field("target", &DemoCamera::target);
  registry.Add<DemoCursor>("DemoCursor");
  registry.Add<DemoTouches>("DemoTouches").Field("walker", &DemoTouches::walker);
  registry.Add<DemoStatus>("DemoStatus");
  registry.Static("DemoCursor.clicks", DemoField(&DemoState::clicks));
  registry.Static("DemoTouches.touchesBegun", DemoField(&DemoState::touchesBegun));
  registry.Static("DemoCamera.zoom", DemoField(&DemoState::zoom));
  registry.Add<DemoWalker>("DemoWalker").Field("distance", &DemoWalker::distance);
  registry.Add<DemoSpinner>("DemoSpinner").Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  registry.Static("DemoWalker.speed", DemoField(&DemoState::speed));
  registry.Static("DemoWalker.keyPresses", DemoField(&DemoState::keyPresses));
}

// Replaces the shared values only. What components hold themselves, such as the walker's
// `distance` or the saved full resolution, stays as it is.
void ResetDemoState() { Demo() = DemoState{}; }

}  // namespace shamble
