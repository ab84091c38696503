/*
 * Builds a sentence about the last level's end from the shared game state and shows it on a banner
 * for a set time. Creation compares serials to decide whether there is something new to tell and
 * sets the time left. Tick runs that time down while no ad is in the way, and hides the banner
 * once it is used up.
 */
#include "menus/LevelOutcomeBanner.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "menus/LevelNames.h"
#include "menus/MainMenu.h"
#include "platform/adservice/AdService.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/locale/Localization.h"
#include "state/GameState.h"

namespace shamble {

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // searched words cannot keep the loop going.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

std::string Entry(const char* key, const char* english) {
  return Localization::SelectedLocale() ? Localization::Text({"Outcome", key}) : std::string(english);
}

}  // namespace

std::string LevelOutcomeBanner::Message() {
  const int32_t level = Game().lastLevel.level;
  std::string line;
  if (Game().lastLevel.outcome == LevelOutcome::Finished) {
    const char* next = MainMenu::LevelName(level + 1);
    // LevelName gives null past the last level, so finishing that one gets the plain line even if
    // levelUnlocked is set.
    line = Game().lastLevel.levelUnlocked && next
               ? Entry("complete_unlocked", "Level complete: +{money}, {level} unlocked")
               : Entry("complete", "Level complete: +{money}");
    ReplaceAll(line, "{level}", next ? ShownLevelName(next) : std::string());
  } else if (Game().lastLevel.outcome == LevelOutcome::Died) {
    const char* name = MainMenu::LevelName(level);
    line = Entry("died", "You died in {level}. Money kept: {money}");
    ReplaceAll(line, "{level}", name ? ShownLevelName(name) : std::to_string(level));
  } else {
    return {};
  }
  ReplaceAll(line, "{money}", std::to_string(std::max(Game().lastLevel.moneyGained, 0)));
  return line;
}

void LevelOutcomeBanner::OnCreate() {
  const bool fresh = Game().lastLevelOutcome.serial != Game().outcomeBanner.told;
  // Marked as told even when the message turns out empty, so creating the menu again with the same
  // serial shows nothing.
  Game().outcomeBanner.told = Game().lastLevelOutcome.serial;
  const std::string line = fresh ? Message() : std::string();
  left_ = line.empty() ? 0.0f : seconds;
  if (Label* label = text.Get()) label->text = line;
  if (GameObject* shown = banner.Get()) shown->SetActive(left_ > 0.0f);
}

bool LevelOutcomeBanner::AdInTheWay() const {
  if (AdService::Installed() && AdService::Client().Overlay()) return true;
  for (const AdsManager* ads : world().FindAll<AdsManager>()) {
    if (ads->waitingForLevelAd() || ads->showingAd()) return true;
  }
  return false;
}

void LevelOutcomeBanner::Tick() {
  if (left_ <= 0.0f) return;
  GameObject* shown = banner.Get();
  if (AdInTheWay()) {
    if (shown) shown->SetActive(false);
    // Leaving before the subtraction keeps the time whole: with 4 s left and an ad up for 30 s, 4
    // s still remain afterwards.
    return;
  }
  if (shown) shown->SetActive(true);
  left_ -= Time::FrameSeconds();
  if (left_ <= 0.0f) {
    if (shown) shown->SetActive(false);
  }
}

}  // namespace shamble
