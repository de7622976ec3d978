// Any bytes as the state file: the reader restores at most four number texts or stops with
// "Invalid numeric input", and what it restores is written and read back unchanged.

#include "FuzzCheck.h"

#include "entry/StateFile.h"
#include "files/IoError.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsSeparator(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The first four tokens, split apart from the reader.
std::vector<std::string_view> LeadingTokens(std::string_view bytes)
{
    std::vector<std::string_view> tokens;
    std::size_t position = 0;
    while (tokens.size() < StoredInputCount) {
        while (position < bytes.size() && IsSeparator(bytes[position]))
            ++position;
        if (position == bytes.size())
            break;
        const std::size_t start = position;
        while (position < bytes.size() && !IsSeparator(bytes[position]))
            ++position;
        tokens.push_back(bytes.substr(start, position - start));
    }
    return tokens;
}

// A decimal number with an optional sign, point and exponent, and nothing else; no
// infinity, no NaN, no hexadecimal, nothing too large to hold.
std::optional<double> NumberValue(std::string_view token)
{
    if (token.find_first_not_of("+-.0123456789eE") != std::string_view::npos)
        return std::nullopt;
    if (!token.empty() && token.front() == '+') {
        token.remove_prefix(1);
        if (!token.empty() && token.front() == '-')
            return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "%1.6g" keeps six significant digits: half a unit of the sixth.
bool SameToSixDigits(double restored, double stored)
{
    return std::fabs(restored - stored) <= 5.0000001e-6 * std::fabs(stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RestoredScores restored = ReadStateFileContent(bytes);
    const std::vector<std::string>& texts = restored.fieldTexts;

    Require(texts.size() <= static_cast<std::size_t>(StoredInputCount),
            "never more than four fields are restored");
    if (restored.errorCode) {
        Require(*restored.errorCode == IoError::InvalidNumericInput,
                "the only error is \"Invalid numeric input\"");
        Require(texts.size() < static_cast<std::size_t>(StoredInputCount),
                "an error leaves the field it stopped at and those after it empty");
    } else {
        Require(texts.size() == static_cast<std::size_t>(StoredInputCount),
                "a file read without error restores all four fields");
    }

    const std::vector<std::string_view> tokens = LeadingTokens(bytes);
    for (std::size_t field = 0; field < texts.size(); ++field) {
        const std::optional<double> value = NumberValue(texts[field]);
        Require(value.has_value(), "every restored text is a plain number");
        if (field >= tokens.size()) {
            Require(texts[field] == "0", "a missing number restores as 0");
            continue;
        }
        const std::optional<double> stored = NumberValue(tokens[field]);
        Require(stored.has_value(), "only number tokens are restored");
        Require(SameToSixDigits(*value, *stored), "a restored text keeps six significant digits");
    }
    if (restored.errorCode) {
        Require(texts.size() < tokens.size() && !NumberValue(tokens[texts.size()]),
                "the reading stops at a token that is not a number");
        return 0;
    }

    const RestoredScores again = ReadStateFileContent(StateFileContent(texts));
    Require(!again.errorCode && again.fieldTexts == texts,
            "restored texts saved again restore unchanged");
    return 0;
}
