#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiDrawData.h"

namespace shamble {

enum class AdFormat { Rewarded, Interstitial };

// One loaded advertisement as the client knows it. A plain number: a released or unknown ad
// reads as gone in every call, so a handle kept too long is harmless.
struct AdHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AdHandle&) const = default;
};

// Why a load or a show failed, as the network says it.
struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;  // "Code: 3, Message: No fill."
};

// What the network says about the response that filled a load.
struct ResponseInfo {
  std::string responseId;
  std::string adapter;
  std::string ToString() const;  // "Response ID: ..., Adapter: ..."
};

// What an ad request carries. The game sends it empty; a network may read keywords from it.
struct AdRequest {
  std::vector<std::string> keywords;
};

struct Reward {
  std::string Type;
  double Amount = 0.0;
};

// The initialisation's outcome, which the game does not look at.
struct InitializationStatus {
  bool ready = true;
};

// The handlers of one advertisement's events; each may be empty. They belong to the ad: released
// with it, so none runs for an ad its holder has let go.
struct AdEvents {
  std::function<void(int64_t value, const std::string& currencyCode)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError& error)> OnAdFullScreenContentFailed;
};

// The advertising network as the game reaches it. Every callback and event runs on the frame
// thread at the start of a later frame (FramePoint::FrameStart), never inside the call that
// caused it, so a component is never re-entered half-way through one of its own steps.
class AdClient {
 public:
  using InitializationCallback = std::function<void(const InitializationStatus&)>;
  // Exactly one of the two is given: a loaded ad, or the error of a failed load.
  using LoadCallback = std::function<void(AdHandle ad, const std::optional<AdError>& error)>;
  using RewardCallback = std::function<void(const Reward& reward)>;

  virtual ~AdClient() = default;

  // The callback runs once, when initialisation ends.
  virtual void Initialize(InitializationCallback done) = 0;
  // The callback runs once with the ad or the error.
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    LoadCallback done) = 0;
  // True while the ad is loaded and neither shown nor released.
  virtual bool CanShowAd(AdHandle ad) const = 0;
  // Full screen. A rewarded ad calls `onReward` once the user has earned it; an interstitial
  // passes none. Failure comes back as the ad's failed event.
  virtual void Show(AdHandle ad, RewardCallback onReward = {}) = 0;
  // Frees the ad: its handlers are dropped and it is never used again.
  virtual void Release(AdHandle ad) = 0;
  // None for an ad that is gone or whose network said nothing.
  virtual std::optional<ResponseInfo> GetResponseInfo(AdHandle ad) const = 0;
  // The ad's handlers, to attach; null for an ad that is gone.
  virtual AdEvents* Events(AdHandle ad) = 0;

  // Runs what is due: the callbacks and events queued before this call (the frame hook calls it;
  // those it queues in turn wait for the next one).
  virtual void Deliver() = 0;
  // Full-screen content this client draws itself, over everything else: null when none shows.
  virtual const std::vector<UiCanvasDraw>* Overlay() const { return nullptr; }
  // Takes a frame's input while its content shows; true when the game is to see none of it.
  virtual bool CaptureInput(const class InputState&) { return false; }
};

}  // namespace shamble
