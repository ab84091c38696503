#include "survival/RunScore.h"

#include <algorithm>
#include <cmath>

namespace shamble::survival {

namespace {

// Far above any run anybody plays, and far below where the products below would overflow.
constexpr std::int64_t kMostCounted = std::int64_t{1} << 40;

std::int64_t Counted(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, kMostCounted); }

// Past wave 40 a wave pays the same, so a run that never ends cannot pay without end per wave.
constexpr std::int64_t kLastGrowingPay = 40;
constexpr std::int64_t kPayPerWaveNumber = 6;

}  // namespace

const char* DifficultyName(RunDifficulty difficulty) {
  switch (difficulty) {
    case RunDifficulty::Easy:
      return "Easy";
    case RunDifficulty::Hard:
      return "Hard";
    case RunDifficulty::Normal:
      break;
  }
  return "Normal";
}

std::optional<RunDifficulty> DifficultyNamed(std::string_view name) {
  for (RunDifficulty difficulty : {RunDifficulty::Easy, RunDifficulty::Normal, RunDifficulty::Hard}) {
    if (name == DifficultyName(difficulty)) return difficulty;
  }
  return std::nullopt;
}

std::int64_t RunScore(std::int64_t kills, std::int64_t wavesCleared, double secondsSurvived) {
  const double seconds = std::isfinite(secondsSurvived) ? std::clamp(secondsSurvived, 0.0, 1e12) : 0.0;
  return kScorePerKill * Counted(kills) + kScorePerWave * Counted(wavesCleared) +
         kScorePerSecond * static_cast<std::int64_t>(std::floor(seconds));
}

std::int64_t RunBonus(std::int64_t wavesCleared, RunDifficulty difficulty) {
  const std::int64_t waves = Counted(wavesCleared);
  // 6 (1 + 2 + ... + n) up to wave 40, then 240 for each wave past it.
  const std::int64_t growing = std::min(waves, kLastGrowingPay);
  std::int64_t bonus = kPayPerWaveNumber * growing * (growing + 1) / 2 +
                       kPayPerWaveNumber * kLastGrowingPay * (waves - growing);
  switch (difficulty) {
    case RunDifficulty::Easy:
      bonus = bonus * 3 / 4;
      break;
    case RunDifficulty::Hard:
      bonus = bonus * 3 / 2;
      break;
    case RunDifficulty::Normal:
      break;
  }
  return bonus;
}

}  // namespace shamble::survival
