/*
 * Plays the whole campaign by turning each frame into input for whatever scene is active. The
 * language screen and the main menu are worked through a queue of steps, which Press spreads over
 * several frames each, while a level is handed to a PlaythroughBot until its outcome is known.
 * InMenu fills the queue and notes the level in planned_, which lets StartLevel run once that
 * scene is active. EndLevel appends to finished_, and the length of that list decides which level
 * the next menu visit picks. Once Stop has set a result, BeginFrame gives no more input.
 */
#include "bot/CampaignBot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bot/Route.h"
#include "menus/MainMenu.h"
#include "platform/adservice/AdService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/runtime/Engine.h"
#include "platform/store/Files.h"
#include "state/FinishState.h"
#include "state/GameState.h"
#include "state/LastLevelState.h"
#include "state/MainMenuState.h"
#include "state/SceneNames.h"

namespace shamble {

namespace {

// Where the menu's buttons are, as fractions from the bottom-left corner (their centres).
constexpr Vector2 kTab2{0.5f, 0.1f};
constexpr Vector2 kTab3{0.7f, 0.1f};
constexpr Vector2 kPlay{0.9f, 0.1f};
constexpr Vector2 kNextPage{0.95f, 0.6f};
constexpr float kSlotLeft[5] = {0.1f, 0.26f, 0.42f, 0.58f, 0.74f};
// Frames the menu is left to settle before the bot starts, and the frames of one press.
constexpr int kSettle = 10;
constexpr int kPressAt = 2;
constexpr int kReleaseAt = 5;
constexpr int kAdPressEvery = 30;
constexpr int kStepDone = 8;

// `k` must be 0 to 4. The constant moves from a slot's left edge to its centre, so slot 0 is
// clicked at 0.175 of the width and slot 4 at 0.815.
Vector2 Slot(int k) { return {kSlotLeft[k] + 0.075f, 0.6f}; }

}  // namespace

CampaignBot::CampaignBot(Engine& engine, ControlScheme scheme, std::string dataFolder, GamepadZones zones)
    : engine_(engine), scheme_(scheme), data_(std::move(dataFolder)), zones_(zones) {}

void CampaignBot::Stop(Result result, std::string why) {
  result_ = result;
  why_ = std::move(why);
  engine_.RequestQuit();
}

void CampaignBot::BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) {
  if (result_ != Result::Playing) return;
  // The device it plays on, which the menu's control mode follows: a touch screen, a pad, or
  // (for the mouse) neither.
  state.SetTouchScreen(scheme_ == ControlScheme::Touch);
  if (scheme_ == ControlScheme::Gamepad && state.gamepadCount() == 0) state.SetGamepadCount(1);
  World& world = engine_.world();
  // A running level takes the input whatever scene is active, because its bot recognises the end
  // by the scene change. EndLevel then drops that bot, and the scene checks below resume on the
  // next frame.
  if (level_) {
    level_->BeginFrame(frameIndex, frameStartTime, state);
    if (level_->outcome() != PlaythroughBot::Outcome::Playing) EndLevel(frameStartTime);
    return;
  }
  const SceneInfo& scene = world.activeScene();
  if (scene.name == SceneNames::kLanguages) {
    // Planned once per visit: refilling the queue and zeroing phase_ every frame would press
    // Return again and again and never reach its release.
    if (!languageChosen_) {
      steps_ = {{std::nullopt, static_cast<int>(Key::Return)}};
      phase_ = 0;
      languageChosen_ = true;
    }
  } else if (scene.name == SceneNames::kMainMenu) {
    languageChosen_ = false;
    // An advertisement over the menu (the interstitial after a finished level) is closed as a
    // player closes it: Escape, pressed again now and then until its close is offered.
    if (AdService::Installed() && AdService::Client().Overlay()) {
      // Escape goes down on frame 0 of every 30 and up on frame 3. Returning here also freezes the
      // menu's settling and its current step until the advertisement is gone.
      const int at = adPhase_++ % kAdPressEvery;
      if (at == 0) state.PressKey(Key::Escape);
      if (at == kReleaseAt - kPressAt) state.ReleaseKey(Key::Escape);
      return;
    }
    adPhase_ = 0;
    MainMenu* menu = world.FindFirst<MainMenu>();
    if (!menu) return;
    // Each visit is planned once. The tenth frame without an advertisement makes the plan, and its
    // first step starts in that same frame.
    if (menu != plannedMenu_.Get()) {
      // A new visit: let the menu settle, then plan it.
      if (++settle_ < kSettle) return;
      settle_ = 0;
      plannedMenu_ = menu;
      steps_.clear();
      phase_ = 0;
      InMenu(*menu);
      if (result_ != Result::Playing) return;
    }
  } else if (scene.index >= 1 && scene.index <= MainMenu::kLevels && planned_ == scene.index) {
    languageChosen_ = false;
    StartLevel(frameStartTime);
    if (level_) level_->BeginFrame(frameIndex, frameStartTime, state);
    return;
  } else {
    return;
  }
  if (steps_.empty()) return;
  if (Press(steps_.front(), frameStartTime, state)) {
    steps_.pop_front();
    phase_ = 0;
  }
}

void CampaignBot::InMenu(MainMenu& menu) {
  const int next = static_cast<int>(finished_.size()) + 1;
  if (next > MainMenu::kLevels) {
    Stop(Result::Done, "every level finished");
    return;
  }
  if (menu.SceneOfLevel(next) < 0) {
    Stop(Result::Done, "level " + std::to_string(next) + " \"" +
                           menu.levels()[static_cast<size_t>(next - 1)].LevelName + "\" has no scene yet");
    return;
  }
  // The dearest gun the money reaches: from gun 2 on the prices rise with the number.
  int best = 0;
  // Keeps the last affordable gun in list order, not the highest price seen; gun 0 stands when the
  // money reaches none.
  for (size_t g = 0; g < menu.guns().size(); ++g) {
    if (menu.guns()[g].row->price <= Game().mainMenu.MONEY) best = static_cast<int>(g);
  }
  steps_.push_back({kTab2, std::nullopt});
  // `page` is the first gun shown, capped so that the last page still holds five. Gun 7 gives page
  // 5 when the cap allows it: one press of next page, then slot 2.
  const int page = std::min(best / 5 * 5, MainMenu::kGuns - 5);
  for (int p = 0; p < page; p += 5) steps_.push_back({kNextPage, std::nullopt});
  steps_.push_back({Slot(best - page), std::nullopt});
  steps_.push_back({kTab3, std::nullopt});
  // The second page moves the row on by one level, not five: level 5 is slot 4 of the first page
  // and level 6 is slot 4 of the second.
  const int levelPage = next > 5 ? 1 : 0;
  if (levelPage) steps_.push_back({kNextPage, std::nullopt});
  steps_.push_back({Slot(next - levelPage - 1), std::nullopt});
  steps_.push_back({kPlay, std::nullopt});
  planned_ = next;
}

// Called once a frame until it returns true, which takes nine frames (`at` 0 to 8). The frames
// after the release leave the menu time to react before the next step. The caller resets phase_
// between steps.
bool CampaignBot::Press(const Step& step, double time, InputState& state) {
  (void)time;
  const int at = phase_++;
  if (step.key) {
    const Key key = static_cast<Key>(*step.key);
    if (at == 0) state.PressKey(key);
    if (at == kReleaseAt - kPressAt) state.ReleaseKey(key);
    return at >= kStepDone;
  }
  const Vector2 target{step.point->x * static_cast<float>(state.screenWidth()),
                       step.point->y * static_cast<float>(state.screenHeight())};
  switch (scheme_) {
    case ControlScheme::Mouse:
      if (at == 0) state.MoveMouse(target);
      if (at == kPressAt) state.PressButton(0);
      if (at == kReleaseAt) state.ReleaseButton(0);
      break;
    case ControlScheme::Touch:
      if (at == kPressAt) state.BeginTouch(0, target);
      if (at == kReleaseAt) state.EndTouch(0, target);
      break;
    case ControlScheme::Gamepad: {
      // The stick steers the pointer onto the button, then A clicks it.
      const Vector2 off = target - state.mousePosition();
      const float distance = std::sqrt(off.x * off.x + off.y * off.y);
      // Pixels the pointer covers in one frame at full tilt, taking 60 frames a second. With 12
      // pixels a frame, being 100 off leans the stick fully, 6 off halfway, and 2.5 off at the
      // floor of 0.25.
      const float perFrame = static_cast<float>(state.screenHeight()) / pointer_.secondsPerHeight / 60.0f;
      GamepadState pad;
      if (at < kPressAt && distance > 2.0f) {
        const float tilt = std::clamp(distance / perFrame, 0.25f, 1.0f);
        pad.stick = {off.x / distance * tilt, off.y / distance * tilt};
        // Holds the step at its start, so the click waits for two frames in a row within 2 pixels.
        // From kPressAt on the stick stays centred and the pointer rests while A is down.
        phase_ = 0;  // not there yet
      }
      pointer_.Apply(pad, at >= kPressAt && at < kReleaseAt, 1.0f / 60.0f, state);
      break;
    }
  }
  return at >= kStepDone;
}

void CampaignBot::StartLevel(double time) {
  World& world = engine_.world();
  levelName_ = world.activeScene().name;
  levelIndex_ = world.activeScene().index;
  std::string why;
  std::optional<Route> route =
      LoadRoute(JoinPath(JoinPath(data_, "scenes"), levelName_ + ".route.json"), why);
  if (!route) {
    Stop(Result::Stuck, why);
    return;
  }
  level_ = std::make_unique<PlaythroughBot>(engine_, std::move(*route), MakeControls(scheme_, world, zones_));
  level_->KeepRunningAfterTheLevel();
  levelStart_ = time;
  planned_ = 0;
}

void CampaignBot::EndLevel(double time) {
  const PlaythroughBot::Outcome outcome = level_->outcome();
  LevelLine line;
  line.level = levelIndex_;
  line.name = levelName_;
  line.seconds = time - levelStart_;
  line.kills = Game().finish.currentKills;
  line.money = Game().lastLevel.moneyGained;
  // Read before the reset below, which destroys the bot that knows it.
  const std::string progress = level_->Progress();
  level_.reset();
  // Drops what may be left of the Play press, since the scene can change before that step has run
  // its nine frames.
  steps_.clear();
  if (outcome == PlaythroughBot::Outcome::Died) {
    Stop(Result::Died, "the player died in \"" + line.name + "\", " + progress);
    return;
  }
  // Only a level left alive is counted, so this is what moves the next menu visit on to the
  // following level.
  finished_.push_back(line);
}

}  // namespace shamble
