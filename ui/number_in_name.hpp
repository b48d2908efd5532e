#pragma once

#include <string_view>

// The first run of decimal digits in an object's name, as an int: "Level (12)" and "12" give
// 12. A name without digits (or with a number too large for an int) logs
// "Invalid level button name: <name>" as an error and gives 0. Level and sign-in buttons
// take their number from their name this way.
int NumberInName(std::string_view name);
