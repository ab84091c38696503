#include "state/ProgramState.h"

#include "state/AdsManagerState.h"
#include "state/DebugControllerState.h"
#include "state/EnemyState.h"
#include "state/FinishState.h"
#include "state/GameManagerState.h"
#include "state/LastLevelOutcomeState.h"
#include "state/LastLevelState.h"
#include "state/MainMenuState.h"
#include "state/PlayerAIMState.h"
#include "state/PlayerShootingState.h"
#include "state/PlayerState.h"
#include "state/RenderResolutionManagerState.h"
#include "state/SceneControllerState.h"
#include "state/TextMeshManagerState.h"

namespace shamble {

namespace {

// A fresh value of each state struct would need them to be instances; the values are spelled
// out once more here, beside the declarations' own, and a test compares the two.
void ResetMainMenu() {
  MainMenuState::MONEY = 0;
  MainMenuState::LEVELS = 0;
  MainMenuState::volume = 0.0f;
  MainMenuState::joystickSize = 0.0f;
  MainMenuState::ControlMode.clear();
  MainMenuState::SelectedLevel = 1;
}

void ResetPlayer() {
  PlayerState::Player_Pos = {};
  PlayerState::go = false;
  PlayerState::PassCards.clear();
  PlayerState::Move_Angle = 0.0f;
  PlayerState::speed = 2.3f;
  PlayerState::HP = 150.0f;
  PlayerState::delay = 1.0f;
  PlayerState::curHP = 0.0f;
  PlayerState::delayTimer = 0.0f;
  PlayerState::maxMines = 3;
  PlayerState::maxTurrets = 1;
  PlayerState::remainingMines = 3;
  PlayerState::remainingTurrets = 1;
}

void ResetPlayerShooting() {
  PlayerShootingState::GUN = 0;
  PlayerShootingState::PointBlank.clear();
  PlayerShootingState::Damage = 0.0f;
  PlayerShootingState::ExplosionRange = 0.0f;
  PlayerShootingState::Bleeding = 0.0f;
  PlayerShootingState::BulletSpeed = 0.0f;
  PlayerShootingState::RateOfFire = 0.0f;
  PlayerShootingState::Magazine = 0;
  PlayerShootingState::BurstFire = 0;
  PlayerShootingState::Ammo = 0;
  PlayerShootingState::Reload = 0.0f;
  PlayerShootingState::weight = 0.0f;
  PlayerShootingState::repulsion = 0.0f;
  PlayerShootingState::curRateOfFire = 0.0f;
  PlayerShootingState::curMagazine = 0;
  PlayerShootingState::curBurstFire = 0;
  PlayerShootingState::curAmmo = 0;
  PlayerShootingState::curReload = 0.0f;
  PlayerShootingState::turret = true;
  PlayerShootingState::mines = 3;
  PlayerShootingState::curmines = 0;
}

void ResetOthers() {
  PlayerAIMState::CamZoom = 6.0f;
  PlayerAIMState::HasTarget = false;
  EnemyState::playerDetected = true;
  EnemyState::playerDetectedFlipFrame = -1;
  FinishState::currentKills = 0;
  GameManagerState::CurrentDifficulty = Difficulty::Normal;
  GameManagerState::DamageMultiplier = 1.0f;
  SceneControllerState::instance = {};
  SceneControllerState::hasVisitedLanguages = false;
  TextMeshManagerState::Instance = {};
  RenderResolutionManagerState::isHalfResolution = false;
  DebugControllerState::QUZM.reset();
  DebugControllerState::MARBLEKNOT.reset();
  DebugControllerState::consoleOpen = false;
  LastLevelState::outcome = LevelOutcome::None;
  LastLevelState::level = 0;
  LastLevelState::moneyGained = 0;
  LastLevelState::levelUnlocked = false;
  LastLevelState::moneyAtStart = 0;
  AdsManagerState::lastLevelAdTime = -1.0f;
  AdsManagerState::answeredLevelEnd = 0;
  LastLevelOutcomeState::outcome = LevelOutcome::None;
  LastLevelOutcomeState::level = 0;
  LastLevelOutcomeState::serial = 0;
}

}  // namespace

void ResetProgramState() {
  ResetMainMenu();
  ResetPlayer();
  ResetPlayerShooting();
  ResetOthers();
}

}  // namespace shamble
