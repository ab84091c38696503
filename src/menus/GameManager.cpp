/*
 * Stores the chosen difficulty and its damage multiplier in the shared game state, then has the
 * first DifficultyUIManager found redraw itself. The state is written first because the redraw
 * reads it.
 */
#include "menus/GameManager.h"

#include "menus/DifficultyUIManager.h"
#include "platform/core/World.h"
#include "state/GameState.h"

namespace shamble {

void GameManager::SetDifficulty(int32_t difficulty) {
  Game().gameManager.CurrentDifficulty = static_cast<Difficulty>(difficulty);
  if (difficulty == 0) Game().gameManager.DamageMultiplier = 0.75f;
  if (difficulty == 1) Game().gameManager.DamageMultiplier = 1.0f;
  if (difficulty == 2) Game().gameManager.DamageMultiplier = 1.5f;
  if (DifficultyUIManager* ui = world().FindFirst<DifficultyUIManager>()) ui->UpdateDifficultyText();
}

void GameManager::OnLanguageChanged() {
  if (DifficultyUIManager* ui = world().FindFirst<DifficultyUIManager>()) ui->UpdateDifficultyText();
}

}  // namespace shamble
