#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/locale/LocalizedString.h"
#include "platform/render/TextMesh.h"

namespace shamble {

// Keeps a text in the level (a hint on the floor) in the selected language.
class LocalizeTextMesh : public Component {
 public:
  LocalizedString localizedString;

  void OnCreate() override;
  void OnDestroy() override;
  void UpdateText(const std::string& localizedText);

 private:
  Ref<TextMesh> textMesh;
  StringBinding binding;
};

}  // namespace shamble
