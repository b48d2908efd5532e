#include "platform/engine/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExact = 22;

// Brings `power` within the exact powers, scaling `value` by what it takes off.
void Prescale(double& value, int& power) {
    while (power > MaxExact) {
        value *= ExactPowers[MaxExact];
        power -= MaxExact;
    }
    while (power < -MaxExact) {
        value /= ExactPowers[MaxExact];
        power += MaxExact;
    }
}

// value * 10^power, one rounding when the power is exact.
double Scale(double value, int power) {
    Prescale(value, power);
    return power >= 0 ? value * ExactPowers[power] : value / ExactPowers[-power];
}

// value * 10^power rounded to an integer, half to even, as if the product were exact (it is
// for powers up to 22 either way: a product that rounded onto a half is settled by the sign of
// what its rounding lost, which fma gives exactly).
double RoundScaled(double value, int power) {
    Prescale(value, power);
    const double ten = ExactPowers[power >= 0 ? power : -power];
    const double product = power >= 0 ? value * ten : value / ten;
    const double rounded = std::nearbyint(product);
    if (std::fabs(product - std::trunc(product)) != 0.5) return rounded;
    // What the rounding of the product lost: value * ten - product, or value - product * ten.
    const double lost =
        power >= 0 ? std::fma(value, ten, -product) : std::fma(-product, ten, value);
    if (lost > 0) return std::floor(product) + 1;
    if (lost < 0) return std::floor(product);
    return rounded;
}

// The digits of `number`, at least `width` of them.
std::string Digits(std::uint64_t number, int width) {
    char buffer[24];
    int at = sizeof buffer;
    do {
        buffer[--at] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (at > static_cast<int>(sizeof buffer) - width && at > 0) buffer[--at] = '0';
    return std::string(buffer + at, sizeof buffer - static_cast<std::size_t>(at));
}

// printf's "nan", "inf" and sign for what is not a finite number, or "".
std::string NotFinite(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return "";
}

}  // namespace

std::string GeneralText(double value, int digits) {
    if (!std::isfinite(value)) return NotFinite(value);
    std::string out = std::signbit(value) ? "-" : "";
    value = std::fabs(value);
    if (value == 0) {
        out += '0';
        return out;
    }
    // The decimal exponent, and the value rounded to `digits` digits: mantissa in
    // [10^(digits-1), 10^digits).
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double low = ExactPowers[digits - 1], high = ExactPowers[digits];
    double mantissa = RoundScaled(value, digits - 1 - exponent);
    if (mantissa < low) {
        --exponent;
        mantissa = RoundScaled(value, digits - 1 - exponent);
    }
    if (mantissa >= high) {
        ++exponent;
        mantissa = RoundScaled(value, digits - 1 - exponent);
    }
    std::string text = Digits(static_cast<std::uint64_t>(mantissa), digits);
    if (exponent < -4 || exponent >= digits) {
        std::string fraction = text.substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        out += text[0];
        if (!fraction.empty()) {
            out += '.';
            out += fraction;
        }
        out += exponent < 0 ? "e-" : "e+";
        out += Digits(static_cast<std::uint64_t>(std::abs(exponent)), 2);
        return out;
    }
    // Fixed: `digits` digits with the point after exponent + 1 of them.
    if (exponent < 0) text.insert(0, static_cast<std::size_t>(-exponent), '0');
    const std::size_t point = static_cast<std::size_t>(std::max(exponent, 0) + 1);
    std::string whole = text.substr(0, point), fraction = text.substr(point);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    out += whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string FixedText(double value, int places) {
    if (!std::isfinite(value)) return NotFinite(value);
    std::string out = std::signbit(value) ? "-" : "";
    const double scaled = RoundScaled(std::fabs(value), places);
    const std::string text = Digits(static_cast<std::uint64_t>(scaled), places + 1);
    out += text.substr(0, text.size() - static_cast<std::size_t>(places));
    if (places > 0) {
        out += '.';
        out.append(text, text.size() - static_cast<std::size_t>(places));
    }
    return out;
}

std::string PaddedInt(long long value, int width) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string out = negative ? "-" : "";
    out += Digits(magnitude, negative ? width - 1 : width);
    return out;
}

double ReadDecimal(std::string_view text, std::size_t& used) {
    used = 0;
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::uint64_t mantissa = 0;
    int exponent = 0, digits = 0;
    bool any = false;
    const auto digit = [&](char c, bool fraction) {
        any = true;
        if (digits < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (mantissa > 0) ++digits;
            if (fraction) --exponent;
        } else if (!fraction) {
            ++exponent;  // digits beyond what a double holds only scale it
        }
    };
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) digit(text[at], false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) digit(text[at], true);
    }
    if (!any) return 0;
    used = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t e = at + 1;
        bool down = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) down = text[e++] == '-';
        if (e < text.size() && text[e] >= '0' && text[e] <= '9') {
            int power = 0;
            for (; e < text.size() && text[e] >= '0' && text[e] <= '9'; ++e)
                power = std::min(power * 10 + (text[e] - '0'), 100000);
            exponent += down ? -power : power;
            used = e;
        }
    }
    exponent = std::max(-400, std::min(exponent, 400));
    const double value = mantissa == 0 ? 0.0 : Scale(static_cast<double>(mantissa), exponent);
    return negative ? -value : value;
}

}  // namespace platform
