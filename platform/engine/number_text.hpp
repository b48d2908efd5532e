#pragma once

#include <string>
#include <string_view>

namespace platform {

// Numbers as text without printf and strtod, which would bring their whole machinery (every
// conversion, long double, locales) into the browser build for a few numbers the game shows.

// `value` with `digits` significant digits (1 to 9) and no trailing zeros, in the exponent
// form (1.5e+07) when its exponent is below -4 or not below `digits`: what printf's "%.*g"
// writes ("nan", "-nan", "inf", "-inf" included).
std::string GeneralText(double value, int digits);

// `value` with `places` decimals (0 to 9), rounded as printf's "%.*f" rounds (the exact
// binary value, half to even); for |value| * 10^places below 1e18.
std::string FixedText(double value, int places);

// `value` in decimal, padded with zeros to `width` digits: printf's "%0*d".
std::string PaddedInt(long long value, int width);

// The decimal number at the start of `text` after any whitespace ("12", "-0.5", "2.5e3",
// "+.5"), as strtod reads it (to the bit for up to 15 significant digits and exponents that
// keep it within 1e-22 to 1e37; beyond, within a few units of the last place); `used` is how
// many characters it took, 0 when there is none (then the result is 0). Hexadecimal, "inf"
// and "nan" are not numbers here.
double ReadDecimal(std::string_view text, std::size_t& used);

}  // namespace platform
