/*
 * Binds the names used in scene and template data to the members of the UI components. Each Add
 * call starts a type and the calls chained to it describe its fields, so making another member
 * loadable means adding a line to its chain.
 */
#include "platform/ui/UiTypes.h"

#include "platform/data/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/Toggle.h"

namespace shamble {

// The strings belong to the data format and the member pointers to the code: a member can be
// renamed freely, while changing a string breaks the files that use it.
void RegisterUiTypes(TypeRegistry& registry) {
  registry.Add<Canvas>("Canvas").Field("sortOrder", &Canvas::sortOrder);
  registry.Add<RectFrame>("RectFrame")
      .Field("anchorMin", &RectFrame::anchorMin)
      .Field("anchorMax", &RectFrame::anchorMax)
      .Field("anchoredPosition", &RectFrame::anchoredPosition)
      .Field("sizeDelta", &RectFrame::sizeDelta)
      .Field("pivot", &RectFrame::pivot);
  registry.Add<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Enum("fillMethod", &Image::fillMethod,
            {{"None", FillMethod::None},
             {"Horizontal", FillMethod::Horizontal},
             {"Vertical", FillMethod::Vertical},
             {"Radial", FillMethod::Radial}})
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("raycastTarget", &Image::raycastTarget);
  registry.Add<Label>("Label")
      .Field("text", &Label::text)
      .Field("font", &Label::font)
      .Field("fontSize", &Label::fontSize)
      .Field("color", &Label::color)
      .Enum("alignment", &Label::alignment,
            EnumNames<TextAnchor>(kTextAnchorNames.begin(), kTextAnchorNames.end()))
      .Field("wrap", &Label::wrap);
  registry.Add<Button>("Button").Field("interactable", &Button::interactable);
  registry.Add<Toggle>("Toggle")
      .Field("interactable", &Toggle::interactable)
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic);
  registry.Add<Dropdown>("Dropdown")
      .Field("interactable", &Dropdown::interactable)
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value_)
      .Field("captionText", &Dropdown::captionText)
      .Field("listColor", &Dropdown::listColor);
}

}  // namespace shamble
