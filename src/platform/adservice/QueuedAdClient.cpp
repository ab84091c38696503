/*
 * Delays callbacks through a queue and looks ads up by number. Deliver first lets the client
 * advance its own time, then runs one batch, so what Advance posts is part of that batch.
 */
#include "platform/adservice/QueuedAdClient.h"

#include <utility>

namespace shamble {

bool QueuedAdClient::CanShowAd(AdHandle ad) const {
  const Ad* found = Find(ad);
  return found && !found->used;
}

void QueuedAdClient::Release(AdHandle ad) {
  // Only an ad that was still there counts, so a second release changes nothing.
  if (ads_.erase(ad.id) > 0) ++releases_;
}

std::optional<ResponseInfo> QueuedAdClient::GetResponseInfo(AdHandle ad) const {
  const Ad* found = Find(ad);
  return found ? found->info : std::nullopt;
}

AdEvents* QueuedAdClient::Events(AdHandle ad) {
  Ad* found = Find(ad);
  // Map entries don't move when others are added, so the pointer holds until this ad is released.
  return found ? &found->events : nullptr;
}

void QueuedAdClient::Deliver() {
  Advance();
  // What these calls queue waits for the next Deliver.
  std::vector<std::function<void()>> due = std::exchange(queue_, {});
  for (const auto& call : due) call();
}

AdHandle QueuedAdClient::AddAd(AdFormat format, std::string unitId, std::optional<ResponseInfo> info) {
  // Numbers start at 1 and aren't reused, so zero stays free for "no ad".
  const AdHandle handle{nextId_++};
  Ad& ad = ads_[handle.id];
  ad.format = format;
  ad.unitId = std::move(unitId);
  ad.info = std::move(info);
  return handle;
}

QueuedAdClient::Ad* QueuedAdClient::Find(AdHandle ad) {
  auto it = ads_.find(ad.id);
  return it == ads_.end() ? nullptr : &it->second;
}

const QueuedAdClient::Ad* QueuedAdClient::Find(AdHandle ad) const {
  auto it = ads_.find(ad.id);
  return it == ads_.end() ? nullptr : &it->second;
}

void QueuedAdClient::Post(std::function<void()> call) { queue_.push_back(std::move(call)); }

void QueuedAdClient::PostEvent(AdHandle ad, std::function<void(const AdEvents&)> fire) {
  Post([this, ad, fire = std::move(fire)] {
    // Looked up on delivery, so handlers attached after the event was queued still run.
    const Ad* found = Find(ad);
    if (!found) return;
    const AdEvents handlers = found->events;
    fire(handlers);
  });
}

}  // namespace shamble
