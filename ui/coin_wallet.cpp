/*
 * Compares the amount with the room left before adding, so the sum itself cannot overflow a
 * balance of 0 or more.
 */
#include "ui/coin_wallet.hpp"

#include <limits>

#include "core/data.hpp"

void PayCoins(int amount) {
    const int coins = Data::Coins();
    const int room = std::numeric_limits<int>::max() - coins;
    Data::SetCoins(amount > room ? std::numeric_limits<int>::max() : coins + amount);
}
