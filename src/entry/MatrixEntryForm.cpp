/*
 * Carries a battery between the Battery type and the texts of an entry form. The texts take two
 * shapes, the structured MatrixEntryTexts and one flat list, and only the structured one is read
 * as a battery. Reading has two stages: NumberReader parses the numbers and holds on to the first
 * failure, and only if there is none does BatteryProblem judge the battery as a whole. Either
 * stage can name a field, which FieldAt and MatrixEntryFieldName express in the form's terms. The
 * functions share TrimmedEntry and ReadEntryNumber, so blanks and decimal commas mean the same in
 * a count, a limit or a correlation.
 */
#include "MatrixEntryForm.h"

#include "DecimalNumber.h"
#include "ScoreEntry.h"

#include "battery/BatteryCheck.h"
#include "battery/BatteryFile.h"
#include "battery/ShortestText.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {

// Blanks and line breaks of every script, the byte-order mark among them.
bool IsBlank(char32_t c)
{
    // The range ends at 0x200A on purpose: the zero-width characters from 0x200B on count as text,
    // with 0xFEFF as the one exception.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Outside ASCII, what is no letter or digit of a script lies in a few blocks of signs:
// Latin-1's, the general punctuation and symbol blocks, the ideographic punctuation and
// the private and special code points.
bool IsLetterOrDigit(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // The multiplication and division signs, 0xD7 and 0xF7, sit among Latin-1's accented letters,
    // so they are excluded one by one: 0xE9 (e acute) passes, 0xD7 does not.
    return !(c <= 0xBF || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
             (c >= 0x3000 && c <= 0x303F) || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xFFF0);
}

// Reads the numbers of the texts in the order the Tab key visits their fields, and stops
// at the first that cannot be read.
class NumberReader {
public:
    // The abbreviations are copied up front because a fault in a cell is told by the headings of
    // its row and column.
    explicit NumberReader(const MatrixEntryTexts& texts)
    {
        for (const MatrixEntryIndexTexts& index : texts.indices)
            m_abbreviations.push_back(index.abbreviation);
    }

    double read(const std::string& text, const MatrixEntryField& field)
    {
        // After a fault nothing more is parsed, so a later field cannot replace the first message.
        // The zeros returned from then on are mere placeholders, and the battery built from them
        // must not be used.
        if (m_reading.atFault)
            return 0.0;
        if (const std::optional<double> value = ReadEntryNumber(text))
            return *value;
        m_reading.atFault = field;
        m_reading.message =
            UnreadableNumberMessage(MatrixEntryFieldName(field, m_abbreviations), text);
        return 0.0;
    }

    // Handed out by reference so that ReadMatrixEntry can complete the same result with the
    // battery check's outcome; it is valid only as long as the reader.
    MatrixEntryReading& reading() { return m_reading; }

private:
    std::vector<std::string> m_abbreviations;
    MatrixEntryReading m_reading;
};

// The dialog's field where the battery's check found its problem, if it lies in one.
std::optional<MatrixEntryField> FieldAt(const BatteryProblemPlace& place)
{
    using Part = BatteryProblemPlace::Part;
    using Kind = MatrixEntryField::Kind;
    switch (place.part) {
    case Part::Whole:
        // A problem of the battery as a whole belongs to no single field, so its warning comes
        // without one.
        return std::nullopt;
    case Part::BatteryName:
        return MatrixEntryField{Kind::BatteryName};
    case Part::Source:
        return MatrixEntryField{Kind::Source};
    case Part::Correlation:
        return MatrixEntryField{Kind::Cell, place.index, place.column};
    case Part::IndexName:
        return MatrixEntryField{Kind::IndexPart, place.index, 0, IndexPart::Name};
    case Part::Abbreviation:
        return MatrixEntryField{Kind::IndexPart, place.index, 0, IndexPart::Abbreviation};
    case Part::Lowest:
        return MatrixEntryField{Kind::IndexPart, place.index, 0, IndexPart::Lowest};
    case Part::Highest:
        return MatrixEntryField{Kind::IndexPart, place.index, 0, IndexPart::Highest};
    case Part::Reliability:
        return MatrixEntryField{Kind::IndexPart, place.index, 0, IndexPart::Reliability};
    }
    // Reached only by a value outside the enumeration; the switch has no default, which lets a
    // compiler point out a Part that is added but not handled.
    return std::nullopt;
}

} // namespace

MatrixEntryTexts MatrixEntryTextsOf(const Battery& battery)
{
    MatrixEntryTexts texts;
    texts.batteryName = battery.name;
    texts.source = battery.source;
    // A missing reliability becomes an empty text, which ReadMatrixEntry turns back into none
    // rather than into zero.
    for (const BatteryIndex& index : battery.indices)
        texts.indices.push_back(
            {index.name, index.abbreviation, ShortestText(index.lowest),
             ShortestText(index.highest),
             index.reliability ? ShortestText(*index.reliability) : std::string()});
    for (const std::vector<double>& row : battery.correlations) {
        texts.correlations.emplace_back();
        for (const double cell : row)
            texts.correlations.back().push_back(ShortestText(cell));
    }
    return texts;
}

std::vector<std::string> MatrixEntryFieldTexts(const MatrixEntryTexts& texts)
{
    // The count stands before the rows because MatrixEntryTextsOfFields needs it to know where the
    // Indices end and the correlations begin. Three Indices give 3 + 3 * 5 + 3 = 21 texts.
    std::vector<std::string> fields = {texts.batteryName, texts.source,
                                       std::to_string(texts.indices.size())};
    for (const MatrixEntryIndexTexts& index : texts.indices)
        fields.insert(fields.end(), {index.name, index.abbreviation, index.lowest, index.highest,
                                     index.reliability});
    for (const std::vector<std::string>& row : texts.correlations)
        fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

MatrixEntryTexts MatrixEntryTextsOfFields(const std::vector<std::string>& fieldTexts)
{
    std::size_t at = 0;
    // Past the end of the list each call gives an empty text, so a short list is never overrun;
    // texts left over are ignored.
    const auto next = [&] { return at < fieldTexts.size() ? fieldTexts[at++] : std::string(); };
    MatrixEntryTexts texts;
    texts.batteryName = next();
    texts.source = next();
    // The count is already clamped here, so a huge typed number cannot make the loops below run
    // away.
    const int count = IndexCountOf(next());
    // The order of these five calls is guaranteed only because they stand in braces, where
    // evaluation goes from left to right; as arguments in parentheses they could fill the members
    // in any order.
    for (int i = 0; i < count; ++i)
        texts.indices.push_back({next(), next(), next(), next(), next()});
    for (int r = 1; r < count; ++r) {
        texts.correlations.emplace_back();
        for (int c = 0; c < r; ++c)
            texts.correlations.back().push_back(next());
    }
    return texts;
}

MatrixEntryReading ReadMatrixEntry(const Battery& start, const MatrixEntryTexts& texts)
{
    NumberReader numbers(texts);
    // Starting from a copy keeps what the form has no field for; the Indices and correlations are
    // cleared and rebuilt from the texts.
    Battery battery = start;
    battery.name = TrimmedEntry(texts.batteryName);
    battery.source = TrimmedEntry(texts.source);
    battery.indices.clear();
    battery.correlations.clear();
    const int count = static_cast<int>(texts.indices.size());
    for (int i = 0; i < count; ++i) {
        const MatrixEntryIndexTexts& row = texts.indices[static_cast<std::size_t>(i)];
        BatteryIndex index;
        index.name = TrimmedEntry(row.name);
        index.abbreviation = TrimmedEntry(row.abbreviation);
        using Kind = MatrixEntryField::Kind;
        // The order of the read calls decides which fault is told when there are several, so it
        // must follow the order of the fields.
        index.lowest = numbers.read(row.lowest, {Kind::IndexPart, i, 0, IndexPart::Lowest});
        index.highest = numbers.read(row.highest, {Kind::IndexPart, i, 0, IndexPart::Highest});
        // A blank reliability has to be caught before the reader sees it, since read would report
        // it as a number not entered.
        if (!TrimmedEntry(row.reliability).empty())
            index.reliability =
                numbers.read(row.reliability, {Kind::IndexPart, i, 0, IndexPart::Reliability});
        battery.indices.push_back(index);
    }
    for (int r = 1; r < count; ++r) {
        // Nothing checks the shape here: `correlations` must hold at least count - 1 rows, and row
        // r - 1 at least r cells, as MatrixEntryTextsOfFields builds them.
        const std::vector<std::string>& cells = texts.correlations[static_cast<std::size_t>(r - 1)];
        battery.correlations.emplace_back();
        for (int c = 0; c < r; ++c)
            battery.correlations.back().push_back(numbers.read(
                cells[static_cast<std::size_t>(c)], {MatrixEntryField::Kind::Cell, r, c}));
    }
    MatrixEntryReading& reading = numbers.reading();
    // The battery check has to wait for a clean parse, or it would judge the placeholder zeros and
    // blame the wrong field.
    if (reading.atFault)
        return reading;
    BatteryProblemPlace place;
    reading.message = BatteryProblem(battery, &place);
    // An empty message means that the check found no problem; only then does the result carry a
    // battery.
    if (reading.message.empty())
        reading.battery = std::move(battery);
    else
        reading.atFault = FieldAt(place);
    return reading;
}

std::optional<double> ReadEntryNumber(std::string_view text)
{
    std::string number = TrimmedEntry(text);
    // Every comma becomes a point, so "0,85" reads as 0.85 and "1,234" as 1.234. "1,234.5" ends up
    // with two points and is refused.
    std::replace(number.begin(), number.end(), ',', '.');
    return ReadDecimalNumber(number);
}

std::string TrimmedEntry(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    // `begin` moves only until the first character that is not blank, and `end` follows the last
    // such character, so blanks inside stay. For " a b " begin is 1 and end is 4, which leaves "a
    // b"; for blanks alone end stays 0 and the result is empty. Bytes that are not well-formed
    // UTF-8 count as text and are kept.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = Utf8CharacterAt(text, at);
        const bool blank = character.wellFormed && IsBlank(character.codePoint);
        at += character.length;
        if (blank && end == 0)
            begin = at;
        else if (!blank)
            end = at;
    }
    return end > begin ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string IndexHeading(int index, std::string_view typedAbbreviation)
{
    const std::string abbreviation = TrimmedEntry(typedAbbreviation);
    return abbreviation.empty() ? IndexRowCaption(index) : abbreviation;
}

std::string MatrixEntryFieldName(const MatrixEntryField& field,
                                 const std::vector<std::string>& typedAbbreviations)
{
    switch (field.kind) {
    case MatrixEntryField::Kind::BatteryName:
        return BatteryNameName;
    case MatrixEntryField::Kind::Source:
        return SourceName;
    case MatrixEntryField::Kind::IndexPart:
        return IndexFieldName(field.row, field.part);
    case MatrixEntryField::Kind::Cell:
        break;
    }
    const auto heading = [&](int index) {
        const std::size_t at = static_cast<std::size_t>(index);
        // An index without an abbreviation falls back to the numbered caption; a negative one
        // becomes huge in the cast and fails the same test.
        return IndexHeading(index, at < typedAbbreviations.size() ? typedAbbreviations[at] : "");
    };
    return CorrelationCellName(heading(field.row), heading(field.column));
}

std::string UnreadableNumberMessage(std::string_view fieldName, std::string_view text)
{
    // Blanks alone count as not entered; other text is quoted exactly as typed, so that the user
    // recognises it.
    if (TrimmedEntry(text).empty())
        return std::string(InputErrorLine) + "\r\r(  " + std::string(fieldName) + "    )\r\r" +
               NotEnteredLine;
    return std::string(InputErrorLine) + "\r(  " + std::string(fieldName) + "  " +
           std::string(text) + "  )\r\r" + NumericOnlyLine;
}

int IndexCountOf(std::string_view typedCount)
{
    const std::optional<double> count = ReadEntryNumber(typedCount);
    if (!count || std::trunc(*count) < MinBatteryIndices)
        return MinBatteryIndices;
    // The limit is applied while the number is still a double, because converting something like
    // 1e300 to int first would be undefined. A fraction is cut off: 4.7 asks for 4.
    return static_cast<int>(std::min<double>(std::trunc(*count), MaxBatteryIndices));
}

std::string ProposedBatteryFileName(std::string_view batteryName)
{
    const std::string trimmed = TrimmedEntry(batteryName);
    std::string name;
    for (std::size_t at = 0; at < trimmed.size();) {
        const Utf8Character character = Utf8CharacterAt(trimmed, at);
        const char32_t c = character.codePoint;
        // Going by whole characters gives one "_" for each sign, however many bytes it has. Points
        // and slashes are replaced too: "A/B v.2" becomes "A_B v_2".
        if (character.wellFormed && (IsLetterOrDigit(c) || c == U' ' || c == U'-' || c == U'_'))
            name.append(trimmed, at, character.length);
        else
            name += '_';
        at += character.length;
    }
    return (name.empty() ? std::string("battery") : name) + BatteryFileSuffix;
}
