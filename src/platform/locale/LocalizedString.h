#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/data/FieldCodecs.h"

namespace shamble {

class LocalizedString;

// One receiver's binding to a LocalizedString. Releasing it (or destroying or reassigning the
// handle) unbinds the receiver: it is called no more. A handle outliving its string reads as
// unbound and releases nothing.
class StringBinding {
 public:
  StringBinding() = default;
  StringBinding(StringBinding&& other) noexcept;
  StringBinding& operator=(StringBinding&& other) noexcept;
  StringBinding(const StringBinding&) = delete;
  StringBinding& operator=(const StringBinding&) = delete;
  ~StringBinding();

  void Release();
  bool bound() const;

 private:
  friend class LocalizedString;
  struct Shared;
  StringBinding(std::weak_ptr<Shared> string, int id) : string_(std::move(string)), id_(id) {}

  std::weak_ptr<Shared> string_;
  int id_ = 0;
};

// A string-table entry (table + key) that delivers its text in the selected language to every
// bound receiver: at once when it binds, after every change of language, when pointed at another
// entry and when asked to refresh. An empty reference delivers nothing.
class LocalizedString {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  LocalizedString() = default;
  explicit LocalizedString(StringRef ref);
  // Unbinds every receiver; their handles then read as unbound.
  ~LocalizedString();
  // Bindings belong to one string: copies would leave them behind.
  LocalizedString(const LocalizedString&) = delete;
  LocalizedString& operator=(const LocalizedString&) = delete;

  const StringRef& ref() const;
  bool empty() const { return ref().empty(); }
  // Points at another entry; the bound receivers get its text at once.
  void SetRef(StringRef ref);

  // The receiver gets the text now and again after every change, until the binding is released.
  [[nodiscard]] StringBinding Bind(Receiver receiver);
  int boundCount() const;
  // Delivers the current text to every bound receiver again.
  void Refresh() const;
  // The current text, for a caller that does not need to follow changes.
  std::string Text() const;

 private:
  StringBinding::Shared& Get();

  // Made on the first binding or reference; receivers and the locale listener live in it.
  std::shared_ptr<StringBinding::Shared> shared_;
};

// A LocalizedString member is a field written "string:Table/entry", like a StringRef.
template <>
struct Codec<LocalizedString> {
  using Loaded = StringRef;
  bool Read(const nlohmann::json& value, StringRef& out, ReadContext& context) const {
    return ReadStringRef(value, out, context);
  }
  void Apply(const StringRef& loaded, LocalizedString& target, const Instance&) const {
    target.SetRef(loaded);
  }
  OrderedJson Write(const LocalizedString& value) const { return WriteStringRef(value.ref()); }
};

}  // namespace shamble
