/*
 * Binds the localized string to the object's TextMesh at creation, so UpdateText writes each text
 * it is handed, until OnDestroy releases the binding.
 */
#include "uikit/LocalizeTextMesh.h"

#include "platform/core/GameObject.h"

namespace shamble {

void LocalizeTextMesh::OnCreate() {
  textMesh = Get<TextMesh>();
  if (textMesh) binding = localizedString.Bind([this](const std::string& text) { UpdateText(text); });
}

void LocalizeTextMesh::OnDestroy() { binding.Release(); }

void LocalizeTextMesh::UpdateText(const std::string& localizedText) {
  if (TextMesh* mesh = textMesh.Get()) mesh->text = localizedText;
}

}  // namespace shamble
