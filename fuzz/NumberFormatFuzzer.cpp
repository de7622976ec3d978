// Any double or long double in any width 0..30 and any precision 0..3 the report uses: the
// text is the value rounded half away from zero, at least as wide as asked, never "-0".
//
// Input layout: one byte choosing the width, one the precision, one the kind of value, then
// the value: a double's eight bytes, or a long double built from a 64-bit mantissa, a 16-bit
// exponent and a sign, so that every finite long double, infinity included, can occur.

#include "FuzzCheck.h"

#include "report/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int MaxWidth = 30;
constexpr int MaxPrecision = 3;

struct Request {
    long double value = 0;
    int width = 0;
    int precision = 0;
};

std::optional<Request> DecodeRequest(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return std::nullopt;
    Request request;
    request.width = data[0] % (MaxWidth + 1);
    request.precision = data[1] % (MaxPrecision + 1);
    const bool longDouble = data[2] & 1;
    data += 3;
    size -= 3;
    if (!longDouble) {
        double value = 0;
        if (size < sizeof value)
            return std::nullopt;
        std::memcpy(&value, data, sizeof value);
        request.value = value;
        return request;
    }
    std::uint64_t mantissa = 0;
    std::uint16_t exponent = 0;
    if (size < sizeof mantissa + sizeof exponent)
        return std::nullopt;
    std::memcpy(&mantissa, data, sizeof mantissa);
    std::memcpy(&exponent, data + sizeof mantissa, sizeof exponent);
    // Exponents from deep in the subnormals to past the largest value.
    const int binaryExponent = static_cast<int>(exponent % 32900) - 16500;
    request.value = std::ldexp(static_cast<long double>(mantissa), binaryExponent);
    if (exponent & 0x8000)
        request.value = -request.value;
    return request;
}

// The expected text, worked out in whole numbers: the value's 18 significant digits form an
// integer M with value = M * 10^(e - 17), which is scaled to 10^-precision units and rounded
// half away from zero.
std::string ExpectedText(long double value, int width, int precision)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 17)
                         .ptr;
    const std::string_view text(buffer, end - buffer);
    const std::size_t e = text.find('e');
    std::uint64_t mantissa = 0;
    for (char c : text.substr(0, e))
        if (c != '.')
            mantissa = mantissa * 10 + (c - '0');
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string units; // the rounded value in units of 10^-precision
    const int dropped = 17 - exponent - precision;
    if (dropped <= 0) {
        units = std::to_string(mantissa) + std::string(-dropped, '0');
    } else if (dropped > 18) {
        units = "0"; // below half a unit: mantissa < 10^18 <= 10^dropped / 2
    } else {
        std::uint64_t scale = 1;
        for (int i = 0; i < dropped; ++i)
            scale *= 10;
        units = std::to_string((mantissa + scale / 2) / scale);
    }
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(units.size()) <= precision)
        units.insert(0, precision + 1 - units.size(), '0');
    std::string expected = (value < 0 && !zero) ? "-" : "";
    expected += units.substr(0, units.size() - precision);
    if (precision > 0)
        expected += "." + units.substr(units.size() - precision);
    if (static_cast<int>(expected.size()) < width)
        expected.insert(0, width - expected.size(), ' ');
    return expected;
}

// The printed number read back, compared with the value itself: off by no more than half a
// unit of the last printed digit, give or take the 18-digit cut.
bool ReadsBackAsRounded(const std::string& text, long double value, int precision)
{
    const std::string_view number(text.data() + text.find_first_not_of(' '));
    long double printed = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), printed);
    if (end != number.data() + number.size())
        return false;
    // The 18 digits of a value next to the largest long double may stand above it.
    if (error == std::errc::result_out_of_range)
        return std::fabs(value) >= std::numeric_limits<long double>::max() * (1 - 1e-17L);
    if (error != std::errc())
        return false;
    const long double halfUnit = 0.5L * std::pow(10.0L, -precision);
    return std::fabs(printed - value) <= halfUnit * (1 + 1e-15L) + 1e-17L * std::fabs(value);
}

bool IsNegativeZero(const std::string& text)
{
    const std::size_t sign = text.find_first_not_of(' ');
    return sign != std::string::npos && text[sign] == '-' &&
           text.find_first_not_of("0.", sign + 1) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Request> request = DecodeRequest(data, size);
    if (!request)
        return -1;
    const auto [value, width, precision] = *request;
    const std::string text = FormatFixed(value, width, precision, ".");

    Require(static_cast<int>(text.size()) >= width, "the text fills at least the width");
    Require(!IsNegativeZero(text), "a value that rounds to zero has no minus sign");
    if (!std::isfinite(value))
        return 0;
    Require(text == ExpectedText(value, width, precision),
            "the text is the value rounded half away from zero");
    Require(ReadsBackAsRounded(text, value, precision),
            "the text reads back as the value rounded to the precision");
    return 0;
}
