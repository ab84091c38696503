#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/locale/LocalizedString.h"

namespace shamble {

// Keeps a text in the selected language: bound from its creation to its destruction, it puts
// the entry's text into `text` and hands it to the first TextReceiver component of its own game
// object, at once and after every change of language.
class LocalizedLabel : public Component {
 public:
  LocalizedString entry;  // "entry": "string:Table/key"
  std::string text;       // the last text delivered; the scene's own text until then

  void OnCreate() override;
  // Shows another entry: the binding to the old one is released, so a language change delivers
  // only the new entry's text, which arrives at once.
  void SetString(StringRef ref);
  // Delivers the current entry's text again.
  void Refresh() const { entry.Refresh(); }

 private:
  void Receive(const std::string& delivered);
  StringBinding binding_;
};

}  // namespace shamble
