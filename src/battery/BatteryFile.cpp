/*
 * Reads a battery from TOML text and writes one back as such text. Reading goes through a size
 * limit, a check of the raw text, the TOML parser, the typed readers and at last BatteryProblem,
 * so a battery is returned only when it has passed them all. The readers check keys and types,
 * while ranges, missing names and the shape of the matrix are left to BatteryProblem. Failures
 * found here end in Fail, which throws BatteryFileError with a message that gives the line where
 * one is known. Writing does not check the battery.
 */
#include "BatteryFile.h"

#include "BatteryCheck.h"
#include "BatteryTextCheck.h"
#include "ShortestText.h"

#include "files/TextFile.h"

#include <cmath>
#include <sstream>
#include <toml++/toml.h>

namespace {

// Far beyond any battery of eight Indices, and small enough to read at once.
constexpr std::size_t LargestBatteryFile = 1 << 20;
constexpr const char* TooLargeMessage = "The file is too large for a battery file.";

std::string LineOf(const toml::node& node)
{
    return "line " + std::to_string(node.source().begin.line);
}

// Being [[noreturn]], it lets functions such as NumberValue end in a failure without a return
// value.
[[noreturn]] void Fail(const std::string& message)
{
    throw BatteryFileError(message);
}

// Without this a misspelt optional key, such as "higest", would pass unnoticed and the default
// would be used in its place.
void RejectUnknownKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                       const std::string& where)
{
    for (const auto& [key, node] : table) {
        bool isKnown = false;
        for (std::string_view name : known)
            isKnown = isKnown || key.str() == name;
        if (!isKnown)
            Fail(where + "unknown key \"" + std::string(key.str()) + "\" on " + LineOf(node) + ".");
    }
}

// A missing key gives "", the same as an empty text; a missing battery name is then reported by
// BatteryProblem.
std::string TextValue(const toml::table& table, std::string_view key, const std::string& where)
{
    const toml::node* node = table.get(key);
    if (!node)
        return "";
    if (!node->is_string())
        Fail(where + "\"" + std::string(key) + "\" on " + LineOf(*node) +
             " must be text in quotes.");
    return node->as_string()->get();
}

// TOML keeps floats and integers apart and value_exact does not convert between them, so both are
// tried: 100 and 100.0 are the same mean. Text such as "100" is refused. TOML's inf and nan are
// floats and pass here; BatteryProblem refuses them.
double NumberValue(const toml::node& node, const std::string& what)
{
    if (const std::optional<double> number = node.value_exact<double>())
        return *number;
    if (const std::optional<std::int64_t> whole = node.value_exact<std::int64_t>())
        return static_cast<double>(*whole);
    Fail(what + " on " + LineOf(node) + " must be a number.");
}

double OptionalNumber(const toml::table& table, std::string_view key, double fallback,
                      const std::string& where)
{
    const toml::node* node = table.get(key);
    return node ? NumberValue(*node, where + "\"" + std::string(key) + "\"") : fallback;
}

// The reference points into `table`, which must outlive its use.
const toml::array& ArrayValue(const toml::table& table, std::string_view key)
{
    const toml::node* node = table.get(key);
    if (!node)
        Fail("The battery file has no \"" + std::string(key) + "\".");
    if (!node->is_array())
        Fail("\"" + std::string(key) + "\" on " + LineOf(*node) + " must be a list in [ ].");
    return *node->as_array();
}

BatteryIndex ReadIndex(const toml::node& node, int number)
{
    const std::string where = "Index " + std::to_string(number) + ": ";
    if (!node.is_table())
        Fail("Index " + std::to_string(number) + " on " + LineOf(node) +
             " must be written { name = ..., abbreviation = ..., lowest = ..., highest = ... }.");
    const toml::table& table = *node.as_table();
    RejectUnknownKeys(table, {"name", "abbreviation", "lowest", "highest", "reliability"}, where);
    BatteryIndex index;
    index.name = TextValue(table, "name", where);
    index.abbreviation = TextValue(table, "abbreviation", where);
    // The member's own default is the fallback, so an absent key leaves it unchanged.
    index.lowest = OptionalNumber(table, "lowest", index.lowest, where);
    index.highest = OptionalNumber(table, "highest", index.highest, where);
    // Stays empty when the key is absent, which BatteryProblem tells apart from a given value.
    if (const toml::node* reliability = table.get("reliability"))
        index.reliability = NumberValue(*reliability, where + "\"reliability\"");
    return index;
}

// Takes a row of any length; whether it fits the number of Indices is checked once the whole
// battery is read.
std::vector<double> ReadRow(const toml::node& node, int row)
{
    const std::string where = "Row " + std::to_string(row) + " of the correlations";
    if (!node.is_array())
        Fail(where + " on " + LineOf(node) + " must be a list in [ ].");
    std::vector<double> cells;
    int cell = 0;
    for (const toml::node& value : *node.as_array())
        cells.push_back(NumberValue(value, where + ", cell " + std::to_string(++cell) + ","));
    return cells;
}

// Indices and rows are numbered from 1 for the messages. Row 1 belongs to the second Index, as the
// first has no row.
Battery ReadBattery(const toml::table& table)
{
    RejectUnknownKeys(table, {"name", "source", "mean", "sd", "indices", "correlations"}, "");
    Battery battery;
    battery.name = TextValue(table, "name", "");
    battery.source = TextValue(table, "source", "");
    battery.mean = OptionalNumber(table, "mean", battery.mean, "");
    battery.sd = OptionalNumber(table, "sd", battery.sd, "");
    int number = 0;
    for (const toml::node& index : ArrayValue(table, "indices"))
        battery.indices.push_back(ReadIndex(index, ++number));
    int row = 0;
    for (const toml::node& cells : ArrayValue(table, "correlations"))
        battery.correlations.push_back(ReadRow(cells, ++row));
    return battery;
}

// As ShortestText writes it, but for a negative zero, which TOML would read back as the
// whole number 0 without its sign.
std::string TomlNumber(double value)
{
    return value == 0.0 && std::signbit(value) ? "-0.0" : ShortestText(value);
}

// Leaves quoting and escaping to the TOML library, so that a name holding a double quote or a
// backslash reads back unchanged.
std::string Quoted(const std::string& text)
{
    std::ostringstream out;
    out << toml::value<std::string>(text);
    return out.str();
}

} // namespace

Battery ParseBatteryText(const std::string& text)
{
    // Repeats the limit of ReadBatteryFile, because a text can also be passed in directly.
    if (text.size() > LargestBatteryFile)
        Fail(TooLargeMessage);
    if (std::string problem = BatteryTextProblem(text); !problem.empty())
        Fail(problem);
    toml::table table;
    try {
        table = toml::parse(text);
    } catch (const toml::parse_error& error) {
        // Turns the parser's exception into BatteryFileError, so that callers meet one type for
        // bad syntax and bad content.
        Fail("Line " + std::to_string(error.source().begin.line) +
             " is not valid TOML: " + std::string(error.description()) + ".");
    }
    Battery battery = ReadBattery(table);
    if (std::string problem = BatteryProblem(battery); !problem.empty())
        Fail(problem);
    return battery;
}

Battery ReadBatteryFile(const std::string& path)
{
    // The limit goes along with the path, and an empty result is reported as a file that is too
    // large.
    const std::optional<std::string> text = ReadSmallRegularFile(path, LargestBatteryFile);
    if (!text)
        Fail(TooLargeMessage);
    return ParseBatteryText(*text);
}

// Writes the keys that ReadBattery knows; a key added here must be added to its list of known keys
// too, or the file would be refused on reading. An empty source is left out and reads back as "".
std::string BatteryFileText(const Battery& battery)
{
    std::string text = "name = " + Quoted(battery.name) + "\n";
    if (!battery.source.empty())
        text += "source = " + Quoted(battery.source) + "\n";
    text += "mean = " + TomlNumber(battery.mean) + "\n";
    text += "sd = " + TomlNumber(battery.sd) + "\n";
    text += "indices = [\n";
    // Each Index stays on one line, since TOML 1.0 allows no line break between the entries of an
    // inline table. The comma after the last one is allowed in an array.
    for (const BatteryIndex& index : battery.indices)
        text += "  { name = " + Quoted(index.name) +
                ", abbreviation = " + Quoted(index.abbreviation) +
                ", lowest = " + TomlNumber(index.lowest) +
                ", highest = " + TomlNumber(index.highest) +
                (index.reliability ? ", reliability = " + TomlNumber(*index.reliability) : "") +
                " },\n";
    text += "]\n";
    text += "correlations = [  # the lower triangle, row by row, without the diagonal\n";
    // Three Indices give two rows, such as [0.5] and [0.4, 0.6].
    for (const std::vector<double>& row : battery.correlations) {
        text += "  [";
        for (std::size_t cell = 0; cell < row.size(); ++cell)
            text += (cell == 0 ? "" : ", ") + TomlNumber(row[cell]);
        text += "],\n";
    }
    text += "]\n";
    return text;
}

void WriteBatteryFile(const std::string& path, const Battery& battery)
{
    // The whole text is built before the call, so a failure while building it leaves the file at
    // `path` as it was.
    ReplaceFileAtomically(path, BatteryFileText(battery));
}
