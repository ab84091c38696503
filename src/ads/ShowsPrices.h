#pragma once

namespace shamble {

// A screen that shows what the money buys (the main menu's shop): a payment that lands while it
// is up must show at once what the money reaches now, not only after the next click. The ads sit
// below the menus, so they reach the shop through this and not by its name.
class ShowsPrices {
 public:
  virtual void MoneyChanged() = 0;

 protected:
  ~ShowsPrices() = default;
};

}  // namespace shamble
