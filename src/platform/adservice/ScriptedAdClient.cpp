/*
 * Plays an ad network by script, counting frames instead of time. Loads and shows take their
 * outcomes from lists in order, while rewards, payments, clicks and closing happen when the test
 * calls for them. Finished steps pass through the shared queue, so they arrive in a Deliver as
 * with any other client.
 */
#include "platform/adservice/ScriptedAdClient.h"

#include <algorithm>
#include <utility>

namespace shamble {

void ScriptedAdClient::Initialize(InitializationCallback done) {
  ++initializeCalls_;
  pending_.push_back({initializeFrames_, [done = std::move(done)] {
                        if (done) done(InitializationStatus{});
                      }});
}

void ScriptedAdClient::Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                            LoadCallback done) {
  loads_.push_back({format, unitId, request.keywords.empty()});
  // Once the script has run out, a load gets a default outcome.
  LoadOutcome outcome;
  if (!loadOutcomes_.empty()) {
    outcome = std::move(loadOutcomes_.front());
    loadOutcomes_.pop_front();
  }
  // Copied out first, as the closure below takes the outcome by move.
  const int frames = outcome.frames;
  pending_.push_back({frames, [this, format, unitId, outcome = std::move(outcome), done = std::move(done)] {
                        if (!done) return;
                        if (outcome.error) {
                          done(AdHandle{}, outcome.error);
                        } else {
                          // The ad enters the table only now, so a load still waiting isn't
                          // counted as live.
                          done(AddAd(format, unitId, outcome.info), std::nullopt);
                        }
                      }});
}

void ScriptedAdClient::Show(AdHandle ad, RewardCallback onReward) {
  ++shows_;
  Ad* found = Find(ad);
  if (!found) return;  // a released ad has no one left to tell
  if (found->used || !showFailures_.empty()) {
    AdError error{1, "The ad was already shown."};
    // Showing a used ad fails by itself and leaves the scripted failure for the next fresh ad.
    if (!found->used) {
      error = std::move(showFailures_.front());
      showFailures_.pop_front();
    }
    found->used = true;
    PostEvent(ad, [error](const AdEvents& e) {
      if (e.OnAdFullScreenContentFailed) e.OnAdFullScreenContentFailed(error);
    });
    return;
  }
  found->used = true;
  showing_ = ad;
  onReward_ = std::move(onReward);
  PostEvent(ad, [](const AdEvents& e) {
    if (e.OnAdFullScreenContentOpened) e.OnAdFullScreenContentOpened();
  });
  PostEvent(ad, [](const AdEvents& e) {
    if (e.OnAdImpressionRecorded) e.OnAdImpressionRecorded();
  });
}

void ScriptedAdClient::EarnReward(double amount, std::string type) {
  // Does nothing once the ad is closed or when the show passed no callback; otherwise each call
  // queues another reward.
  if (!showing_ || !onReward_) return;
  const AdHandle ad = showing_;
  Post([this, ad, reward = Reward{std::move(type), amount}, onReward = onReward_] {
    if (Find(ad)) onReward(reward);
  });
}

void ScriptedAdClient::Pay(int64_t value, std::string currencyCode) {
  // With nothing showing the handle is zero, which matches no ad, so the event is dropped on
  // delivery. Click and Close rely on the same.
  PostEvent(showing_, [value, currencyCode = std::move(currencyCode)](const AdEvents& e) {
    if (e.OnAdPaid) e.OnAdPaid(value, currencyCode);
  });
}

void ScriptedAdClient::Click() {
  PostEvent(showing_, [](const AdEvents& e) {
    if (e.OnAdClicked) e.OnAdClicked();
  });
}

void ScriptedAdClient::Close() {
  PostEvent(showing_, [](const AdEvents& e) {
    if (e.OnAdFullScreenContentClosed) e.OnAdFullScreenContentClosed();
  });
  // The queued event has its own copy of the handle, so clearing it here doesn't stop the closed
  // event.
  showing_ = AdHandle{};
  onReward_ = nullptr;
}

void ScriptedAdClient::Advance() {
  // Finished ones join the queue in the order they were asked for.
  std::vector<Pending> still;
  for (Pending& p : pending_) {
    // A wait of 0 finishes in the next Deliver; a wait of 2 lets two pass and finishes in the
    // third.
    if (p.framesLeft <= 0) {
      Post(std::move(p.finish));
    } else {
      --p.framesLeft;
      still.push_back(std::move(p));
    }
  }
  pending_ = std::move(still);
}

}  // namespace shamble
