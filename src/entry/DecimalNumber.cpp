/*
 * Checks and reads decimal numbers, and writes them in short form. IsNumberToken settles the
 * grammar first, so both conversion branches of ReadDecimalNumber accept the same spellings.
 */
#include "DecimalNumber.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool IsNumberToken(std::string_view token)
{
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < token.size() && IsDigit(token[i]))
        ++i, ++digits;
    if (i < token.size() && token[i] == '.') {
        ++i;
        while (i < token.size() && IsDigit(token[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point count together: "5." and ".5" pass, while "", "-" and "."
    // fail.
    if (digits == 0)
        return false;
    if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < token.size() && IsDigit(token[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over, even a trailing space, rejects the token.
    return i == token.size();
}

std::optional<double> ReadDecimalNumber(std::string_view token)
{
    // Keeps out "inf", "nan" and, for strtod, hexadecimal and leading spaces, which the
    // conversions would take. It also ensures the token is not empty, as front() needs.
    if (!IsNumberToken(token))
        return std::nullopt;
    // from_chars takes no plus sign and ignores the locale.
    if (token.front() == '+')
        token.remove_prefix(1);
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    // Without from_chars the C library reads the number; its only locale there is "C".
    const std::string text(token);
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
#else
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // "1e999" passes the grammar but is out of a double's range, so it gives nothing.
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
#endif
    return value;
}

// Keeps six significant digits, so the text may not read back as the same value: 1234567 becomes
// "1.23457e+06".
std::string GeneralNumberText(double value)
{
    // Ample room: a long result such as "-1.23457e-308" takes 13 characters.
    char buffer[32];
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
#else
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    return std::string(buffer, end);
#endif
}
