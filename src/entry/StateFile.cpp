/*
 * Turns the entry fields' texts into the state file's content and such content back into field
 * texts. On the way back, ReadStateFile fetches the bytes, ReadStateFileContent cuts them into
 * tokens, ParseNumberToken accepts or refuses each one, and FormatGeneral writes the number anew.
 * A restored text can therefore differ from the saved one: "097.50" comes back as "97.5".
 */
#include "StateFile.h"

#include "files/IoError.h"
#include "files/TextFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsSeparator(char c)
{
    // Where char is signed, a byte of 128 or more would be negative without the cast and pass for
    // a separator.
    return static_cast<unsigned char>(c) <= 32;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional sign, digits with an optional point and fraction, an optional exponent.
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
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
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
    return i == token.size();
}

std::optional<double> ParseNumberToken(std::string_view token)
{
    // Keeps out "inf" and "nan", which the library readers accept, and an empty token, on which
    // front() below would be undefined.
    if (!IsNumberToken(token))
        return std::nullopt;
    // from_chars takes no plus sign and ignores the locale.
    if (token.front() == '+')
        token.remove_prefix(1);
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    // Without from_chars the C library reads the number; its only locale there is "C".
    const std::string text(token);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
#else
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // "1e999" has the form of a number but does not fit a double, and is refused here.
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
#endif
    return value;
}

std::string FormatGeneral(double value)
{
    char buffer[32];
#ifdef BRELVOX_NO_FLOAT_CHARCONV
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
#else
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buffer, end);
#endif
}

} // namespace

std::string StateFileContent(const std::vector<std::string>& scoreTexts)
{
    std::string content;
    for (int field = 0; field < EntryFieldCount; ++field) {
        if (field < static_cast<int>(scoreTexts.size()))
            content += scoreTexts[field];
        // The blank is added for a missing text too, so four scores are followed by four further
        // blanks.
        content += ' ';
    }
    return content;
}

RestoredScores ReadStateFileContent(std::string_view bytes, int storedCount)
{
    RestoredScores restored;
    std::size_t position = 0;
    for (int field = 0; field < storedCount; ++field) {
        while (position < bytes.size() && IsSeparator(bytes[position]))
            ++position;
        const std::size_t start = position;
        while (position < bytes.size() && !IsSeparator(bytes[position]))
            ++position;
        const std::string_view token = bytes.substr(start, position - start);
        // A token is empty only at the end of the bytes, so every field from here on becomes "0";
        // an empty file restores all zeros without an error.
        if (token.empty()) {
            restored.fieldTexts.push_back("0");
            continue;
        }
        const std::optional<double> number = ParseNumberToken(token);
        if (!number) {
            // Fields already read are kept: "100 x 90" restores "100" alone, with the error code.
            restored.errorCode = IoError::InvalidNumericInput;
            break;
        }
        restored.fieldTexts.push_back(FormatGeneral(*number));
    }
    return restored;
}

RestoredScores ReadStateFile(const std::string& path, int storedCount)
{
    const std::optional<std::string> bytes =
        ReadSmallRegularFile(path, StateFileReadLimit, LinkAtPath::Replaced);
    if (!bytes)
        return RestoredScores{{}, IoError::InvalidNumericInput};
    return ReadStateFileContent(*bytes, storedCount);
}
