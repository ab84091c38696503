#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shamble::survival {

// The run's difficulty as the score table stores it: "Easy", "Normal", "Hard".
enum class RunDifficulty { Easy, Normal, Hard };
const char* DifficultyName(RunDifficulty difficulty);
std::optional<RunDifficulty> DifficultyNamed(std::string_view name);

// What a kill, a cleared wave and a second survived add to the score (docs/survival.md).
inline constexpr std::int64_t kScorePerKill = 10;
inline constexpr std::int64_t kScorePerWave = 100;
inline constexpr std::int64_t kScorePerSecond = 1;

// 10 a kill, 100 a cleared wave, 1 a whole second survived. Negative or non-finite inputs count
// as nothing; the sum saturates rather than wrap.
std::int64_t RunScore(std::int64_t kills, std::int64_t wavesCleared, double secondsSurvived);

// The money a run pays on top of its kills (which pay through the enemies' reward), when it ends
// by death or by leaving: wave w cleared pays 6 w (from wave 40 on, 240 a wave), times 0.75 on
// Easy and 1.5 on Hard.
std::int64_t RunBonus(std::int64_t wavesCleared, RunDifficulty difficulty);

}  // namespace shamble::survival
