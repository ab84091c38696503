#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/adservice/QueuedAdClient.h"

namespace shamble {

// The network as a test wants it: loads finish after a scripted number of frames (one Deliver a
// frame) with a scripted outcome, shows fail when told to, and the test itself says when the
// shown ad pays, is clicked, earns its reward or closes. Whatever is not scripted succeeds:
// initialisation and loads in the next frame, every show.
class ScriptedAdClient final : public QueuedAdClient {
 public:
  struct LoadOutcome {
    int frames = 0;                // frames after the next one before the callback runs
    std::optional<AdError> error;  // set: the load fails with it
    std::optional<ResponseInfo> info = ResponseInfo{"scripted", "ScriptedAdapter"};

    static LoadOutcome After(int frames) {
      LoadOutcome outcome;
      outcome.frames = frames;
      return outcome;
    }
    static LoadOutcome Failing(AdError error, int frames = 0) {
      LoadOutcome outcome = After(frames);
      outcome.error = std::move(error);
      return outcome;
    }
  };
  struct LoadCall {
    AdFormat format;
    std::string unitId;
    bool emptyRequest;
  };

  void QueueLoad(LoadOutcome outcome) { loadOutcomes_.push_back(std::move(outcome)); }
  // The next show of any ad fails with `error` (its failed event).
  void QueueShowFailure(AdError error) { showFailures_.push_back(std::move(error)); }
  // Frames after the next one before initialisation completes.
  void SetInitializeFrames(int frames) { initializeFrames_ = frames; }

  // What the shown ad does next, each delivered in the next frame as a network would.
  void EarnReward(double amount, std::string type = "coins");
  void Pay(int64_t value, std::string currencyCode);
  void Click();
  void Close();  // the user closed it: closed event, and nothing shows any more

  AdHandle showing() const { return showing_; }
  const std::vector<LoadCall>& loads() const { return loads_; }
  int initializeCalls() const { return initializeCalls_; }
  int shows() const { return shows_; }
  size_t pendingLoads() const { return pending_.size(); }

  void Initialize(InitializationCallback done) override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  void Show(AdHandle ad, RewardCallback onReward = {}) override;

 private:
  struct Pending {
    int framesLeft;
    std::function<void()> finish;
  };
  void Advance() override;

  std::deque<LoadOutcome> loadOutcomes_;
  std::deque<AdError> showFailures_;
  std::vector<Pending> pending_;
  std::vector<LoadCall> loads_;
  int initializeFrames_ = 0;
  int initializeCalls_ = 0;
  int shows_ = 0;
  AdHandle showing_;
  RewardCallback onReward_;
};

}  // namespace shamble
