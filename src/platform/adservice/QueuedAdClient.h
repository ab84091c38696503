#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/adservice/AdClient.h"

namespace shamble {

// What every client of ours shares: the table of loaded ads with their handlers, and the queue
// that holds every callback until the next Deliver. A client decides when loads finish and what
// a show does; this keeps the promises of AdClient (no callback inside its caller's call, no
// handler of a released ad).
class QueuedAdClient : public AdClient {
 public:
  bool CanShowAd(AdHandle ad) const override;
  void Release(AdHandle ad) override;
  std::optional<ResponseInfo> GetResponseInfo(AdHandle ad) const override;
  AdEvents* Events(AdHandle ad) override;
  void Deliver() override;

  // Ads loaded and not yet released: a holder that forgets one leaves it here.
  size_t liveAds() const { return ads_.size(); }
  int releases() const { return releases_; }

 protected:
  struct Ad {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    std::optional<ResponseInfo> info;
    bool used = false;  // shown (or failed to show): never shown again
    AdEvents events;
  };

  AdHandle AddAd(AdFormat format, std::string unitId, std::optional<ResponseInfo> info);
  Ad* Find(AdHandle ad);
  const Ad* Find(AdHandle ad) const;
  // Runs `call` at the next Deliver.
  void Post(std::function<void()> call);
  // Fires one of the ad's events at the next Deliver, unless the ad is released by then. The
  // handlers are copied first: a closed handler that releases its own ad must not free the
  // function it is running.
  void PostEvent(AdHandle ad, std::function<void(const AdEvents&)> fire);
  // Called at the start of every Deliver, before the queue runs: when a client's own time moves.
  virtual void Advance() {}

 private:
  std::map<uint64_t, Ad> ads_;
  std::vector<std::function<void()>> queue_;
  uint64_t nextId_ = 1;
  int releases_ = 0;
};

}  // namespace shamble
