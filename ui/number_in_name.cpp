/*
 * Scans for the first run of digits and converts just that run; every failure shares one exit that
 * logs the name and returns 0.
 */
#include "ui/number_in_name.hpp"

#include <charconv>
#include <string>

#include "platform/engine/log.hpp"

int NumberInName(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t first = 0;
    while (first < name.size() && !isDigit(name[first])) ++first;
    std::size_t end = first;
    while (end < name.size() && isDigit(name[end])) ++end;
    int number = 0;
    if (first < end) {
        const auto [rest, error] = std::from_chars(name.data() + first, name.data() + end, number);
        // A run too large for an int, such as 99999999999, comes back with an error and falls
        // through to the log.
        if (error == std::errc() && rest == name.data() + end) return number;
    }
    platform::LogError("Invalid level button name: " + std::string(name));
    return 0;
}
