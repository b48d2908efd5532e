#pragma once

// Adds `amount` coins to Data.Coins, stopping at the largest balance an int holds, so that a
// reward never wraps a balance round to a negative one.
void PayCoins(int amount);
