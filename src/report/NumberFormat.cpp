/*
 * Builds printed numbers out of a text of decimal digits, so that the rounding and the decimal
 * mark are decided here. FormatFixed takes a value's magnitude through ToDecimalDigits and
 * RoundToPrecision, then joins sign, integer part, mark and fraction and pads the whole.
 * FormatPattern walks a pattern, copies its plain text and hands each number's place to
 * FormatInteger or FormatFixed. No state is kept between calls.
 */
#include "NumberFormat.h"

#include "ColumnText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr int SignificantDigits = 18;

// A decimal mark may take more than one byte ("\u066B"), but one column like any character.
std::string PadLeft(std::string text, int width)
{
    // A negative width counts as 0; cast as it stands, it would become a huge unsigned number.
    return RightAligned(std::move(text), static_cast<std::size_t>(std::max(width, 0)));
}

// The value's decimal digits to 18 significant places, and the number of them that
// stand before the decimal point (negative or zero for a value below 0.1).
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

// 94.5 becomes "945" and fifteen zeros with pointPosition 2; 0.05 has exponent -2 and so
// pointPosition -1. The magnitude must be finite and not negative, which FormatFixed ensures.
DecimalDigits ToDecimalDigits(long double magnitude)
{
    char buffer[64];
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    const int length = std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1,
                                     magnitude);
    const std::string_view text(buffer, static_cast<std::size_t>(length));
#else
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, SignificantDigits - 1)
                         .ptr;
    const std::string_view text(buffer, end - buffer);
#endif
    const auto exponentAt = text.find('e');
    DecimalDigits result;
    for (char c : text.substr(0, exponentAt))
        if (c != '.')
            result.digits += c;
    int exponent = 0;
    const auto exponentText = text.substr(exponentAt + 1);
    // from_chars takes a minus sign but no plus sign, so a plus is stepped over.
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    result.pointPosition = exponent + 1;
    return result;
}

// Rounds half away from zero so that `precision` decimals remain.
void RoundToPrecision(DecimalDigits& number, int precision)
{
    // The number of leading digits that stay. For 94.5 without decimals it is 2, and the '5' after
    // them rounds "94" up to "95".
    const int keep = number.pointPosition + precision;
    if (keep >= static_cast<int>(number.digits.size()))
        return;
    // The value is below a tenth of the last printed place, as 0.001 is at one decimal, so it
    // rounds to zero.
    if (keep < 0) {
        number.digits = "0";
        return;
    }
    const bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (!roundUp)
        return;
    // Carries through trailing nines. 99.5 without decimals turns "99" into "00", gets a '1' in
    // front and moves the point to 3, giving 100. With no digits kept, the loop is skipped and the
    // '1' stands alone: 0.05 at one decimal gives 0.1.
    int i = keep - 1;
    while (i >= 0 && number.digits[i] == '9')
        number.digits[i--] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        number.digits.insert(0, 1, '1');
        ++number.pointPosition;
    }
}

// The digit at `position` counted from the first significant digit, '0' outside them.
char DigitAt(const DecimalDigits& number, int position)
{
    // Negative positions are the zeros between the point and the first digit: 0.05 asks for
    // position -1 before it reaches its '5'.
    if (position < 0 || position >= static_cast<int>(number.digits.size()))
        return '0';
    return number.digits[position];
}

} // namespace

std::string FormatFixed(long double value, int width, int precision, std::string_view decimalMark)
{
    if (std::isnan(value))
        return PadLeft("NAN", width);
    if (std::isinf(value))
        return PadLeft(value < 0 ? "-INF" : "INF", width);

    DecimalDigits number = ToDecimalDigits(std::fabs(value));
    RoundToPrecision(number, precision);

    std::string integerPart;
    for (int position = 0; position < number.pointPosition; ++position)
        integerPart += DigitAt(number, position);
    if (integerPart.empty())
        integerPart = "0";
    std::string fraction;
    for (int place = 0; place < precision; ++place)
        fraction += DigitAt(number, number.pointPosition + place);

    // Tested after rounding, so that -0.001 at two decimals prints as 0.00 without a sign.
    const bool isZero = (integerPart + fraction).find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !isZero) ? "-" : "";
    text += integerPart;
    if (precision > 0) {
        text += decimalMark;
        text += fraction;
    }
    return PadLeft(std::move(text), width);
}

std::string FormatInteger(long long value, int width)
{
    return PadLeft(std::to_string(value), width);
}

std::string FormatPattern(std::string_view pattern, std::initializer_list<long double> args,
                          std::string_view decimalMark)
{
    std::string text;
    auto nextArg = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            text += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        int width = 0;
        // A %f that names no precision prints no decimals, where printf would print six.
        int precision = 0;
        std::size_t j = i + 1;
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])))
            width = width * 10 + (pattern[j++] - '0');
        if (j < pattern.size() && pattern[j] == '.') {
            ++j;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])))
                precision = precision * 10 + (pattern[j++] - '0');
        }
        // A pattern that ends within a number's place, or has more places than arguments, throws
        // before anything is read past the end.
        if (j >= pattern.size() || nextArg == args.end())
            throw std::invalid_argument("format pattern does not match its arguments");
        // The cast drops a fraction and does not round: 2.9 prints as 2.
        if (pattern[j] == 'd')
            text += FormatInteger(static_cast<long long>(*nextArg++), width);
        else if (pattern[j] == 'f')
            text += FormatFixed(*nextArg++, width, precision, decimalMark);
        else
            throw std::invalid_argument("unsupported format pattern");
        // Stops on the conversion letter; the loop's own step moves past it.
        i = j;
    }
    return text;
}
