#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "state/MainMenuState.h"

namespace shamble {

// Shows the money in one label of its scene, and is the one way a rewarded ad's payment reaches
// the money.
class MoneyDisplayScene : public Component {
 public:
  Ref<Label> moneyText;

  void OnEnable() override { UpdateMoneyText(); }
  // Adds to the money, stores it at once and shows it.
  void AddMoney(int32_t amount);
  void UpdateMoneyText();
};

}  // namespace shamble
