/*
 * Delivers a table entry's text to bound receivers through one shared state, which the string owns
 * and the binding handles and the locale listener reach by weak pointers. Bind registers a
 * receiver and makes its first delivery itself; SetRef, Refresh and a language change go through
 * Deliver. Dropping the string therefore ends delivery, even while handles remain.
 */
#include "platform/locale/LocalizedString.h"

#include <utility>
#include <vector>

#include "platform/locale/Localization.h"

namespace shamble {

struct StringBinding::Shared : std::enable_shared_from_this<Shared> {
  StringRef ref;
  // Shared, so a receiver that releases itself while it runs is not destroyed under its own feet.
  std::vector<std::pair<int, std::shared_ptr<LocalizedString::Receiver>>> receivers;
  // Ids start at 1, so the 0 of an empty or moved-from handle matches no receiver.
  int nextId = 1;
  int localeListener = 0;  // listening only while some receiver is bound

  ~Shared() {
    if (localeListener) Localization::RemoveLocaleListener(localeListener);
  }

  void Deliver() {
    if (ref.empty() || receivers.empty()) return;
    // Keeps this alive should a receiver destroy the string it listens to.
    const std::shared_ptr<Shared> self = shared_from_this();
    const std::string text = Localization::Text(ref);
    // Iterates over a copy, because a receiver may bind or release others while it runs and so
    // change the vector.
    const auto snapshot = receivers;
    for (const auto& [id, receiver] : snapshot) {
      // Skips a receiver that an earlier one in this round has released.
      if (Has(id)) (*receiver)(text);
    }
  }

  bool Has(int id) const {
    for (const auto& entry : receivers) {
      if (entry.first == id) return true;
    }
    return false;
  }

  void Remove(int id) {
    for (auto it = receivers.begin(); it != receivers.end(); ++it) {
      if (it->first != id) continue;
      receivers.erase(it);
      break;
    }
    // The last receiver to leave takes the locale listener with it; the next Bind adds a new one.
    if (receivers.empty() && localeListener) {
      Localization::RemoveLocaleListener(localeListener);
      localeListener = 0;
    }
  }
};

StringBinding::StringBinding(StringBinding&& other) noexcept
    : string_(std::move(other.string_)), id_(std::exchange(other.id_, 0)) {}

StringBinding& StringBinding::operator=(StringBinding&& other) noexcept {
  // Without this test, assigning a handle to itself would release its own receiver.
  if (this != &other) {
    Release();
    string_ = std::move(other.string_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

StringBinding::~StringBinding() { Release(); }

void StringBinding::Release() {
  if (const std::shared_ptr<Shared> string = string_.lock()) string->Remove(id_);
  string_.reset();
  id_ = 0;
}

bool StringBinding::bound() const {
  const std::shared_ptr<Shared> string = string_.lock();
  return string && string->Has(id_);
}

LocalizedString::LocalizedString(StringRef ref) { Get().ref = std::move(ref); }

LocalizedString::~LocalizedString() = default;

const StringRef& LocalizedString::ref() const {
  static const StringRef none;
  return shared_ ? shared_->ref : none;
}

void LocalizedString::SetRef(StringRef ref) {
  StringBinding::Shared& shared = Get();
  // The reference changes before Deliver, which looks the text up from it.
  shared.ref = std::move(ref);
  shared.Deliver();
}

StringBinding LocalizedString::Bind(Receiver receiver) {
  StringBinding::Shared& shared = Get();
  const int id = shared.nextId++;
  auto kept = std::make_shared<Receiver>(std::move(receiver));
  shared.receivers.emplace_back(id, kept);
  if (!shared.localeListener) {
    std::weak_ptr<StringBinding::Shared> weak = shared.weak_from_this();
    // The listener holds a weak pointer, since a shared one would keep the state alive after its
    // string is gone.
    shared.localeListener = Localization::AddLocaleListener([weak](const Locale&) {
      if (const auto string = weak.lock()) string->Deliver();
    });
  }
  // Calls just the new receiver; Deliver would repeat the text to those already bound.
  if (!shared.ref.empty()) (*kept)(Localization::Text(shared.ref));
  return StringBinding(shared.weak_from_this(), id);
}

int LocalizedString::boundCount() const { return shared_ ? static_cast<int>(shared_->receivers.size()) : 0; }

void LocalizedString::Refresh() const {
  if (shared_) shared_->Deliver();
}

std::string LocalizedString::Text() const { return Localization::Text(ref()); }

StringBinding::Shared& LocalizedString::Get() {
  if (!shared_) shared_ = std::make_shared<StringBinding::Shared>();
  return *shared_;
}

}  // namespace shamble
