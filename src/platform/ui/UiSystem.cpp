/*
 * Notifies frames of size changes, turns mouse and touch input into widget clicks, and lists what
 * to draw. Update lays out first, so size listeners have run before presses are hit-tested.
 * Drawing and hit-testing share one traversal: Draw lists it back to front and HitAt walks it in
 * reverse, so the top-most object is hit first. A press stays in presses_ until its release, which
 * does its own hit test and acts when both agree. An open dropdown list stands outside the
 * traversal, drawn last and hit before the canvases.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiLayout.h"

namespace shamble {

namespace {

// Listeners that keep resizing each other stop here; the rest waits for the next layout.
constexpr int kMaxLayoutPasses = 4;

bool Live(const Component* c) { return c && c->IsActiveAndEnabled(); }

std::vector<Canvas*> CanvasesBackToFront(World& world) {
  std::vector<Canvas*> canvases = world.FindAll<Canvas>();
  // The sort has to be stable: canvases with equal orders keep the sequence FindAll gave them, so
  // drawing and hit-testing agree on which is in front.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

// A canvas's objects back to front; a canvas further down is a root of its own.
void CollectObjects(GameObject& object, bool isRoot, std::vector<GameObject*>& out) {
  // An inactive object ends the descent here, so its children are neither drawn nor hit.
  if (!object.activeInTree()) return;
  if (!isRoot && object.Get<Canvas>()) return;
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectObjects(child->gameObject(), false, out);
}

std::vector<GameObject*> ObjectsBackToFront(World& world) {
  std::vector<GameObject*> objects;
  for (Canvas* canvas : CanvasesBackToFront(world)) CollectObjects(canvas->gameObject(), true, objects);
  return objects;
}

bool CatchesPointer(const GameObject& object) {
  const Image* image = object.Get<Image>();
  return (Live(image) && image->raycastTarget) || Live(object.Get<Selectable>());
}

// A disabled widget is passed over and the search goes on above it. The canvas's own object is
// still checked before the walk stops, so a click never reaches a widget outside the canvas.
Selectable* WidgetAtOrAbove(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    Selectable* widget = t->gameObject().Get<Selectable>();
    if (Live(widget)) return widget;
    if (t->gameObject().Get<Canvas>()) break;
  }
  return nullptr;
}

// The uv and radial members keep their defaults, the whole sprite uncut, which CutFill relies on
// when it overwrites them.
UiQuad Quad(UiRect rect, Color color, SpriteRef sprite) {
  UiQuad quad;
  quad.rect = rect;
  quad.color = color;
  quad.sprite = std::move(sprite);
  return quad;
}

// The open list lies over the widget (its choice shows once, as the list's own row) and down
// from there; one that would leave the screen moves up onto it, and one taller than the screen
// gets rows that share its height.
UiRect ListRow(const UiRect& frame, int row, size_t rows) {
  const float screen = Canvas::ScreenSize().y;
  const float count = static_cast<float>(std::max<size_t>(rows, 1));
  const float height = std::min(frame.height, screen / count);
  float top = std::min(frame.yMax(), screen);
  // On a screen 600 high, five rows of 30 under a frame whose top is at 130 would end at -20, so
  // the top becomes 150 and the rows run from 150 down to 0. Thirty such rows shrink to 20 each
  // and fill the screen.
  if (top - height * count < 0.0f) top = height * count;
  return {frame.x, top - static_cast<float>(row + 1) * height, frame.width, height};
}

// What a fill leaves of an image; false when nothing is left to draw.
bool CutFill(const Image& image, UiQuad& quad) {
  float amount = image.fillAmount();
  // Tested before the amount, so an image without a fill is drawn whole even when its amount is 0.
  if (image.fillMethod == FillMethod::None) return true;
  if (amount <= 0.0f) return false;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
      // Origin 1 keeps the right part. With width 200 and amount 0.25, x moves by 150 and uv.x
      // becomes 0.75, then the width becomes 50 and uv.width 0.25. The shift needs the full width,
      // so it must come before the width is cut.
      if (image.fillOrigin == 1) {
        quad.rect.x += quad.rect.width * (1.0f - amount);
        quad.uv.x = 1.0f - amount;
      }
      quad.rect.width *= amount;
      quad.uv.width = amount;
      break;
    case FillMethod::Vertical:
      if (image.fillOrigin == 1) {
        quad.rect.y += quad.rect.height * (1.0f - amount);
        quad.uv.y = 1.0f - amount;
      }
      quad.rect.height *= amount;
      quad.uv.height = amount;
      break;
    case FillMethod::Radial:
      quad.radial = {amount, image.fillOrigin, image.fillClockwise};
      break;
    case FillMethod::None:
      break;
  }
  return true;
}

void AddItems(const GameObject& object, std::vector<UiDrawItem>& items) {
  const Image* image = object.Get<Image>();
  const Label* label = object.Get<Label>();
  // Checked before placing, since PlaceOnScreen climbs the ancestors and would be wasted on an
  // object with nothing to show.
  if (!Live(image) && !(Live(label) && !label->text.empty())) return;
  UiPlacement placement = PlaceOnScreen(object);
  UiRect rect = placement.Rect();
  if (Live(image)) {
    UiQuad quad = Quad(rect, image->color, image->sprite);
    if (CutFill(*image, quad)) items.emplace_back(std::move(quad));
  }
  // Added after the image, so an object's text lies over its own picture.
  if (Live(label) && !label->text.empty()) items.emplace_back(LabelText(*label, placement));
}

UiCanvasDraw ListOverlay(const Dropdown& dropdown) {
  UiCanvasDraw overlay;
  overlay.sortOrder = UiCanvasDraw::kOverlaySortOrder;
  UiRect frame = PlaceOnScreen(dropdown.gameObject()).Rect();
  const Label* caption = dropdown.captionText.Get();
  // Without a caption the rows take the font, size and colour of a default Label.
  Label style;
  if (caption) {
    style.font = caption->font;
    style.fontSize = caption->fontSize;
    style.color = caption->color;
  }
  for (size_t i = 0; i < dropdown.options.size(); ++i) {
    // HitAt computes its rows with the same ListRow arguments; keep the two alike, or a press will
    // select a different row from the one drawn under it.
    UiRect row = ListRow(frame, static_cast<int>(i), dropdown.options.size());
    overlay.items.emplace_back(Quad(row, dropdown.listColor, {}));
    overlay.items.emplace_back(UiText{row, dropdown.options[i], style.font,
                                      static_cast<float>(style.fontSize), style.color, TextAnchor::MiddleLeft,
                                      false});
  }
  return overlay;
}

}  // namespace

UiText LabelText(const Label& label, const UiPlacement& placement) {
  // The vertical scale alone sets the text size: 14 at scale 2 gives 28. The absolute value keeps
  // it positive in a mirrored frame.
  const float size = static_cast<float>(label.fontSize) * std::abs(placement.scale.y);
  return UiText{placement.Rect(), label.text, label.font, size, label.color, label.alignment, label.wrap};
}

UiText LabelText(const Label& label) { return LabelText(label, PlaceOnScreen(label.gameObject())); }

Dropdown* OpenDropdown(World& world) {
  for (Dropdown* dropdown : world.FindAll<Dropdown>()) {
    if (dropdown->expanded()) return dropdown;
  }
  return nullptr;
}

void UiSystem::Update(World& world) {
  Layout(world);
  RoutePointers(world);
}

void UiSystem::Layout(World& world) {
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    // Listeners run after the loop over the frames has ended, so they can add or remove frames
    // without disturbing it. Refs are held because a listener may destroy a frame that is still
    // waiting for its own call.
    std::vector<Ref<RectFrame>> changed;
    for (RectFrame* frame : RectFrame::All()) {
      if (&frame->world() != &world || !frame->IsActiveAndEnabled()) continue;
      Vector2 size = frame->size();
      // A frame seen for the first time has its size recorded but is not notified.
      if (frame->laidOut_ && !(size == frame->laidOutSize_)) changed.emplace_back(frame);
      // Recorded before the listeners run, so a size they change differs from it in the next pass,
      // or in the next Layout call once the passes are used up.
      frame->laidOutSize_ = size;
      frame->laidOut_ = true;
    }
    if (changed.empty()) return;
    for (const Ref<RectFrame>& ref : changed) {
      if (RectFrame* frame = ref.Get()) frame->onSizeChanged.Invoke();
    }
  }
}

// The returned reference is to draw_, which the next call clears and refills.
const std::vector<UiCanvasDraw>& UiSystem::Draw(World& world) {
  Layout(world);
  draw_.clear();
  for (Canvas* canvas : CanvasesBackToFront(world)) {
    std::vector<GameObject*> objects;
    CollectObjects(canvas->gameObject(), true, objects);
    UiCanvasDraw& drawn = draw_.emplace_back();
    drawn.sortOrder = canvas->sortOrder;
    for (GameObject* object : objects) AddItems(*object, drawn.items);
  }
  if (Dropdown* open = OpenDropdown(world)) draw_.push_back(ListOverlay(*open));
  return draw_;
}

UiSystem::Hit UiSystem::HitAt(World& world, Vector2 point) const {
  Hit hit;
  if (Dropdown* open = OpenDropdown(world)) {
    // An open list takes every press: a row selects, anything else closes it.
    UiRect frame = PlaceOnScreen(open->gameObject()).Rect();
    for (size_t i = 0; i < open->options.size(); ++i) {
      if (ListRow(frame, static_cast<int>(i), open->options.size()).Contains(point)) {
        hit.widget = open;
        hit.row = static_cast<int>(i);
        return hit;
      }
    }
    // With no options there are no rows, so every press on an open list ends here.
    hit.outsideList = true;
    return hit;
  }
  std::vector<GameObject*> objects = ObjectsBackToFront(world);
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    if (CatchesPointer(**it) && PlaceOnScreen(**it).Rect().Contains(point)) {
      // The first catcher from the top ends the search even when no widget is found, so an image
      // hides the widgets behind it.
      hit.widget = WidgetAtOrAbove(**it);
      return hit;
    }
  }
  return hit;
}

Selectable* UiSystem::WidgetAt(World& world, Vector2 point) const { return HitAt(world, point).widget.Get(); }

bool UiSystem::Pressed(int pointer) const {
  return std::any_of(presses_.begin(), presses_.end(),
                     [pointer](const Press& p) { return p.pointer == pointer; });
}

void UiSystem::Drop(int pointer) {
  presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                [pointer](const Press& p) { return p.pointer == pointer; }),
                 presses_.end());
}

void UiSystem::PressAt(World& world, int pointer, Vector2 point) {
  // Keeps at most one press per pointer, even if an earlier one never got its release.
  Drop(pointer);
  Hit hit = HitAt(world, point);
  // The hit was taken while the list was open and holds no widget, so the release that follows
  // clicks nothing, not even a button the list had covered.
  if (hit.outsideList) {
    if (Dropdown* open = OpenDropdown(world)) open->Hide();
  }
  // Kept even when it reached nothing, so its release cannot click what it did not press.
  presses_.push_back({pointer, hit});
}

void UiSystem::ReleaseAt(World& world, int pointer, Vector2 point) {
  auto found = std::find_if(presses_.begin(), presses_.end(),
                            [pointer](const Press& p) { return p.pointer == pointer; });
  if (found == presses_.end()) return;
  // Copied out because the erase invalidates the iterator. The press is gone before any listener
  // runs.
  Hit pressed = found->hit;
  presses_.erase(found);
  Selectable* widget = pressed.widget.Get();
  // Empty when the press reached no widget or the widget was destroyed while held.
  if (!widget) return;
  Hit released = HitAt(world, point);
  // The row must match as well: pressing row 2 and releasing on row 3 selects nothing and leaves
  // the list open.
  if (released.widget.Get() != widget || released.row != pressed.row) return;
  if (pressed.row >= 0) {
    // The cast holds because HitAt sets a row only together with the open dropdown. The list is
    // hidden before the value is set.
    auto* dropdown = static_cast<Dropdown*>(widget);
    dropdown->Hide();
    dropdown->SetValue(pressed.row);
  } else {
    widget->Click();
  }
}

void UiSystem::RoutePointers(World& world) {
  InputState& input = Input::State();
  Vector2 mouse = input.mousePosition();
  bool down = input.ButtonWentDown(0);
  bool up = input.ButtonWentUp(0);
  // With both edges in one frame, a press already held means the release came first. With none
  // held, it is a whole click within the frame and is handled as press, then release.
  if (down && up && Pressed(kMouse)) {
    ReleaseAt(world, kMouse, mouse);  // released the old press, then pressed again
    PressAt(world, kMouse, mouse);
  } else {
    if (down) PressAt(world, kMouse, mouse);
    if (up) ReleaseAt(world, kMouse, mouse);
  }
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.TouchAt(i);
    switch (touch.phase) {
      case TouchPhase::Began:
        PressAt(world, touch.fingerId, touch.position);
        break;
      case TouchPhase::Ended:
        // A tap that began and ended within one frame arrives only as its end.
        if (!Pressed(touch.fingerId)) PressAt(world, touch.fingerId, touch.position);
        ReleaseAt(world, touch.fingerId, touch.position);
        break;
      case TouchPhase::Canceled:
        // Forgets the press without a click.
        Drop(touch.fingerId);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        break;
    }
  }
}

}  // namespace shamble
