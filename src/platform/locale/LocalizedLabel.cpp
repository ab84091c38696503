/*
 * Both entry points bind the label's entry to Receive, which stores each text before passing it
 * on.
 */
#include "platform/locale/LocalizedLabel.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/locale/TextReceiver.h"

namespace shamble {

void LocalizedLabel::OnCreate() {
  binding_ = entry.Bind([this](const std::string& delivered) { Receive(delivered); });
}

void LocalizedLabel::SetString(StringRef ref) {
  // Released first, or SetRef would deliver the new text to the old binding and Bind would deliver
  // it again.
  binding_.Release();
  entry.SetRef(std::move(ref));
  binding_ = entry.Bind([this](const std::string& delivered) { Receive(delivered); });
}

void LocalizedLabel::Receive(const std::string& delivered) {
  text = delivered;
  if (auto* receiver = gameObject().Get<TextReceiver>()) receiver->ReceiveText(text);
}

}  // namespace shamble
