/*
 * Changes the money in one fixed order: state, then storage, then label, then shop, so whatever is
 * told of the change reads the new amount.
 */
#include "ads/MoneyDisplayScene.h"

#include <algorithm>
#include <climits>
#include <string>

#include "ads/ShowsPrices.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Preferences.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"

namespace shamble {

void MoneyDisplayScene::AddMoney(int32_t amount) {
  // Saturates: an int that wraps round would turn a rich player's money negative.
  const int64_t sum = static_cast<int64_t>(Game().mainMenu.MONEY) + amount;
  // With 2147483000 held, adding 1000 gives 2147484000 in 64 bits, which is cut to 2147483647.
  Game().mainMenu.MONEY = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  Preferences::WriteInt(PreferenceKeys::kMoney, Game().mainMenu.MONEY);
  Preferences::Flush();
  UpdateMoneyText();
  // A scene without such a screen is normal, and the payment is complete by then.
  if (ShowsPrices* shop = world().FindFirst<ShowsPrices>()) shop->MoneyChanged();
}

void MoneyDisplayScene::UpdateMoneyText() {
  if (!moneyText) {
    Log::Error("MoneyText is not assigned!");
    return;
  }
  moneyText->text = std::to_string(Game().mainMenu.MONEY);
}

}  // namespace shamble
