// Any bytes as the four score field texts: reading and range checks never crash, a passed
// validation holds only scores inside their ranges, and a failure names its field.

#include "FuzzCheck.h"

#include "entry/ScoreEntry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The input split at its first three line feeds; the last field keeps any bytes that follow,
// line feeds included.
std::array<std::string, 4> SplitIntoFields(std::string_view bytes)
{
    std::array<std::string, 4> fields;
    for (int field = 0; field < 3; ++field) {
        const std::size_t end = bytes.find('\n');
        fields[field] = std::string(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    fields[3] = std::string(bytes);
    return fields;
}

double LowestScore(int field)
{
    return field < 3 ? 50.0 : 54.0;
}

// The field worked out apart from the reader: a minus only as the very first character,
// blanks ignored, digits with at most one point, nothing else. `value` is the library's
// correctly rounded conversion, or infinity when too large to hold.
struct Expected {
    bool numeric = true;
    std::size_t digitCount = 0;
    double value = 0.0;
};

Expected ExpectedReading(std::string_view text)
{
    Expected expected;
    std::string plain;
    bool negative = false;
    bool pointSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) {
            negative = true;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            plain += c;
        } else if (c >= '0' && c <= '9') {
            plain += c;
            ++expected.digitCount;
        } else if (c != ' ') {
            expected.numeric = false;
            return expected;
        }
    }
    if (expected.digitCount > 0) {
        const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(),
                                                  expected.value, std::chars_format::fixed);
        Require(end == plain.data() + plain.size(), "the reference conversion takes the digits");
        // Out of range is too large when a nonzero digit stands before the point, and
        // too small to tell from zero otherwise.
        if (error == std::errc::result_out_of_range &&
            plain.find_first_of("123456789") < plain.find('.'))
            expected.value = std::numeric_limits<double>::infinity();
    }
    if (negative)
        expected.value = -expected.value;
    return expected;
}

// Digit by digit accumulation rounds at every step, so it may stray from the correctly
// rounded value by a few units in the last place for each digit it adds up.
bool CloseEnough(double read, const Expected& expected)
{
    if (std::isinf(read) || std::isinf(expected.value))
        return true; // where exactly the digits overflow differs; the range check refuses both
    const double slack = (expected.digitCount + 2) * 4 * std::numeric_limits<double>::epsilon();
    return std::fabs(read - expected.value) <= slack * std::fabs(expected.value) + 1e-300;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

void CheckField(int field, const std::string& text)
{
    const std::string caption = ScoreFieldCaption(field);
    const ScoreReading reading = ReadScoreField(text, caption);
    const Expected expected = ExpectedReading(text);

    Require(reading.inputError == (text.empty() || !expected.numeric),
            "a field is flagged exactly when empty or not numeric");
    if (reading.inputError) {
        Require(Contains(reading.message, caption), "the input message names the field");
        return;
    }
    Require(!std::isnan(reading.value), "a numeric field never reads as NaN");
    Require(CloseEnough(reading.value, expected), "a numeric field reads as its decimal value");

    const RangeCheck range = field < 3 ? CheckIndexRange(caption, reading.value)
                                       : CheckProcessingSpeedRange(caption, reading.value);
    const bool inRange = reading.value >= LowestScore(field) && reading.value <= 150.0;
    Require(range.passed == inRange, "the range check passes exactly inside the range");
    Require(range.passed || Contains(range.message, caption), "the range message names the field");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::array<std::string, 4> fields =
        SplitIntoFields(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int field = 0; field < 4; ++field)
        CheckField(field, fields[field]);

    const ScoreValidation validation = ValidateScoreFields(fields);
    if (validation.passed()) {
        for (int field = 0; field < 4; ++field) {
            const double score = validation.scores[field];
            Require(score >= LowestScore(field) && score <= 150.0,
                    "a passed validation holds only scores inside their ranges");
            Require(score == ReadScoreField(fields[field], ScoreFieldCaption(field)).value,
                    "a passed validation keeps each score as read");
        }
        return 0;
    }
    Require(validation.failedField >= 0 && validation.failedField < 4,
            "a failure names one of the four fields");
    Require(!validation.message.empty(), "a failure carries its message");
    Require(Contains(validation.message, ScoreFieldCaption(validation.failedField)),
            "the failure message names the failing field by its caption");
    for (int field = 0; field < validation.failedField; ++field) {
        const ScoreReading reading = ReadScoreField(fields[field], ScoreFieldCaption(field));
        Require(!reading.inputError && reading.value >= LowestScore(field) &&
                    reading.value <= 150.0,
                "the fields before the failing one are valid");
    }
    return 0;
}
