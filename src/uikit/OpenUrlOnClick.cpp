/*
 * Opens `url` when the Button on the same object is clicked; without a Button nothing is bound.
 */
#include "uikit/OpenUrlOnClick.h"

#include "platform/core/GameObject.h"
#include "platform/system/Links.h"
#include "platform/ui/Button.h"

namespace shamble {

void OpenUrlOnClick::OnCreate() {
  if (Button* button = Get<Button>()) bindings.Add(*button, [this] { OpenWebUrl(); });
}

void OpenUrlOnClick::OpenWebUrl() { OpenLink(url); }

}  // namespace shamble
