/*
 * Judges a battery by a chain of checks that stops at the first failure and returns its message,
 * or "" when all pass. The order is name, source, number of Indices, mean and SD, then each Index,
 * the reliabilities and the correlations. Later checks build on earlier ones: score ranges need a
 * usable mean and SD, and the matrix is factored only once its shape and cells have passed. Along
 * the way the checks write the place they are looking at into a shared BatteryProblemPlace, which
 * means something only when a message comes back.
 */
#include "BatteryCheck.h"

#include "CorrelationFactor.h"
#include "TextRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace {

// Stream formatting gives six significant digits and no trailing zeros, so a mean of 100.0 is
// shown as 100.
std::string Text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Makes comparisons of abbreviations ignore case. The cast to unsigned char is needed because
// std::tolower is undefined for negative values other than EOF, which bytes above 0x7F can be
// where char is signed.
std::string Lowered(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// "Index 2 (Perceptual Organization)", or "Index 2" while it has no name.
std::string IndexLabel(const Battery& battery, int index)
{
    const std::string& name = battery.indices[index].name;
    return "Index " + std::to_string(index + 1) + (name.empty() ? "" : " (" + name + ")");
}

// Abbreviations name the batch file's columns, and with an underscore its pairs' columns
// ("VC_PO_difference").
bool FitsAColumn(const std::string& abbreviation)
{
    for (char c : abbreviation)
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == ';' || c == '"' ||
            c == '_')
            return false;
    return true;
}

// The batch file's and its results' own columns, which no Index may take.
bool NamesABatchColumn(const std::string& abbreviation)
{
    // These must be written in lower case, since the abbreviation is lowered before it is
    // compared; "ID" and "id" are both refused.
    for (const char* column :
         {"id", "criterion", "basis", "casemean", "lowcount", "deviationcount", "differencecount",
          "lowbaserate", "deviationbaserate", "differencebaserate", "profiled2", "profilepercent",
          "shaped2", "shapepercent", "error"})
        if (Lowered(abbreviation) == column)
            return true;
    return false;
}

// The farthest from the mean, in SDs, that an Index's scores may reach: far beyond any
// score a test gives, and near enough for every percentage to be computed well.
constexpr double WidestReachInSds = 10.0;

using Part = BatteryProblemPlace::Part;

// Expects a finite mean and a finite SD above 0. With mean 100 and SD 15 the scores may lie from
// -50 to 250. `part` is set ahead of each test and so holds a value even when no problem is found.
std::string ScoreRangeProblem(const Battery& battery, const BatteryIndex& it,
                              const std::string& label, Part& part)
{
    const double reach = WidestReachInSds * battery.sd;
    part = it.lowest < battery.mean - reach ? Part::Lowest : Part::Highest;
    // Infinite limits outside the reach are caught here, but a NaN makes both comparisons false
    // and passes on to the test of finiteness below.
    if (it.lowest < battery.mean - reach || it.highest > battery.mean + reach)
        return label + ": the scores from " + Text(it.lowest) + " to " + Text(it.highest) +
               " reach more than 10 SDs from the mean; they may lie from " +
               Text(battery.mean - reach) + " to " + Text(battery.mean + reach) + ".";
    // When both limits are finite but in the wrong order, the highest is the one pointed at.
    part = std::isfinite(it.lowest) ? Part::Highest : Part::Lowest;
    if (!std::isfinite(it.lowest) || !std::isfinite(it.highest) || it.lowest >= it.highest)
        return label + ": the lowest score (" + Text(it.lowest) + ") must be below the highest (" +
               Text(it.highest) + ").";
    return "";
}

// Checks one Index on its own and against those before it. `part` moves along with the checks, so
// that at a return it names the field the message is about.
std::string IndexProblem(const Battery& battery, int index, Part& part)
{
    const BatteryIndex& it = battery.indices[index];
    part = Part::IndexName;
    if (it.name.empty())
        return IndexLabel(battery, index) + " has no name.";
    // Shown in every message about the Index, so checked before it is shown there.
    if (std::string problem = ShownTextProblem(it.name, LongestIndexName); !problem.empty())
        return "The name of Index " + std::to_string(index + 1) + " " + problem + ".";
    const std::string label = IndexLabel(battery, index);
    part = Part::Abbreviation;
    if (it.abbreviation.empty())
        return label + " has no abbreviation.";
    // Its characters first, as the messages below show it; its length last, so that a
    // column's name is told as such.
    if (std::string problem = ShownTextProblem(it.abbreviation, std::string::npos);
        !problem.empty())
        return label + ": the abbreviation " + problem + ".";
    if (!StartsWithLetter(it.abbreviation))
        return label + ": the abbreviation \"" + it.abbreviation + "\" must start with a letter.";
    if (!FitsAColumn(it.abbreviation))
        return label + ": the abbreviation \"" + it.abbreviation +
               "\" may not hold blanks, commas, semicolons, quotes or underscores.";
    if (NamesABatchColumn(it.abbreviation))
        return label + ": the abbreviation \"" + it.abbreviation +
               "\" is the name of a column of the batch files.";
    // Looks only at earlier Indices, so of two equal abbreviations the later one is reported. "VC"
    // and "vc" count as equal.
    for (int earlier = 0; earlier < index; ++earlier)
        if (Lowered(battery.indices[earlier].abbreviation) == Lowered(it.abbreviation))
            return label + " has the abbreviation \"" + it.abbreviation + "\" of " +
                   IndexLabel(battery, earlier) + ".";
    if (std::string problem = ShownTextProblem(it.abbreviation, LongestAbbreviation);
        !problem.empty())
        return label + ": the abbreviation " + problem + ".";
    return ScoreRangeProblem(battery, it, label, part);
}

// "VC (Index 1)"
std::string IndexShortLabel(const Battery& battery, int index)
{
    return battery.indices[index].abbreviation + " (Index " + std::to_string(index + 1) + ")";
}

// Reliabilities are given for every Index or for none. The loop remembers the first Index with one
// and the first without; finding both is the problem, reported at the one without. A value out of
// range is reported first, wherever it stands.
std::string ReliabilityProblem(const Battery& battery, BatteryProblemPlace& place)
{
    place.part = Part::Reliability;
    const int k = battery.indexCount();
    int given = -1;
    int missing = -1;
    for (int index = 0; index < k; ++index) {
        const std::optional<double>& reliability = battery.indices[index].reliability;
        if (!reliability) {
            missing = missing < 0 ? index : missing;
            continue;
        }
        given = given < 0 ? index : given;
        place.index = index;
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(*reliability > 0.0 && *reliability < 1.0))
            return "The reliability of " + IndexShortLabel(battery, index) + " is " +
                   Text(*reliability) + "; a reliability lies strictly between 0 and 1.";
    }
    // This is -1 when no Index lacks a reliability; no message follows then, and MatrixProblem
    // resets the place.
    place.index = missing;
    if (given >= 0 && missing >= 0)
        return IndexShortLabel(battery, given) + " has a reliability and " +
               IndexShortLabel(battery, missing) +
               " has none: give a reliability for every Index, or for none.";
    return "";
}

// The matrix is held as its lower triangle without the diagonal: rows[r - 1] belongs to the Index
// at position r and has r cells. Four Indices need three rows, of 1, 2 and 3 cells.
std::string MatrixProblem(const Battery& battery, BatteryProblemPlace& place)
{
    // Drops the index left by the reliability check, which may be -1.
    place = {};
    const int k = battery.indexCount();
    const auto& rows = battery.correlations;
    if (static_cast<int>(rows.size()) != k - 1)
        return "The correlations have " + std::to_string(rows.size()) + " rows; " +
               std::to_string(k) + " Indices need " + std::to_string(k - 1) + ".";
    for (int r = 1; r < k; ++r) {
        const auto& row = rows[r - 1];
        const std::string rowLabel = "Row " + std::to_string(r) + " of the correlations (" +
                                     battery.indices[r].abbreviation + ")";
        if (static_cast<int>(row.size()) != r)
            return rowLabel + " has " + std::to_string(row.size()) + " cells; it needs " +
                   std::to_string(r) + ".";
        for (int c = 0; c < r; ++c) {
            place = {Part::Correlation, r, c};
            // The negated comparison also refuses NaN, and exactly 1 or -1.
            if (!(std::fabs(row[c]) < 1.0))
                return "The correlation of " + battery.indices[r].abbreviation + " with " +
                       battery.indices[c].abbreviation + " (row " + std::to_string(r) + ", cell " +
                       std::to_string(c + 1) + ") is " + Text(row[c]) +
                       "; a correlation lies strictly between -1 and 1.";
        }
    }
    // Cells that are each in range can still contradict each other: if A correlates 0.9 with both
    // B and C, then B and C cannot correlate -0.9. Only the factorization shows this.
    const CorrelationFactor factor = FactorCorrelations(battery);
    // The row to check, from its first cell; the first Index has no row of its own.
    place = {Part::Correlation, std::max(factor.failedRow, 1), 0};
    if (!factor.positiveDefinite())
        return "The correlations do not fit together (the matrix is not positive definite): "
               "check the row of " +
               battery.indices[factor.failedRow].abbreviation + ".";
    return "";
}

// Sets the place before each group of checks, so that a plain return leaves it right. Problems
// with the number of Indices, the mean or the SD keep Part::Whole.
std::string BatteryProblemAt(const Battery& battery, BatteryProblemPlace& place)
{
    place.part = Part::BatteryName;
    if (battery.name.empty())
        return "The battery has no name.";
    if (std::string problem = ShownTextProblem(battery.name, LongestBatteryName); !problem.empty())
        return "The battery's name " + problem + ".";
    place.part = Part::Source;
    if (std::string problem = ShownTextProblem(battery.source, LongestBatterySource);
        !problem.empty())
        return "The battery's source " + problem + ".";
    place.part = Part::Whole;
    const int k = battery.indexCount();
    // Comes before the loops over the Indices and the factorization, which thus see only an
    // allowed number of them.
    if (k < MinBatteryIndices || k > MaxBatteryIndices)
        return "A battery has " + std::to_string(MinBatteryIndices) + " to " +
               std::to_string(MaxBatteryIndices) + " Indices; this one has " + std::to_string(k) +
               ".";
    // NaN is told apart from infinity to give it its own message; std::isfinite alone would refuse
    // both.
    if (std::isnan(battery.mean))
        return "The mean must be a number.";
    if (!std::isfinite(battery.mean))
        return "The mean must be a finite number, not " + Text(battery.mean) + ".";
    if (std::isnan(battery.sd))
        return "The SD must be a number.";
    if (!std::isfinite(battery.sd))
        return "The SD must be a finite number, not " + Text(battery.sd) + ".";
    if (battery.sd <= 0.0)
        return "The SD must be above 0.";
    for (int index = 0; index < k; ++index) {
        place.index = index;
        if (std::string problem = IndexProblem(battery, index, place.part); !problem.empty())
            return problem;
    }
    // In the order of the file: the reliabilities stand in the Indices' lines.
    if (std::string problem = ReliabilityProblem(battery, place); !problem.empty())
        return problem;
    return MatrixProblem(battery, place);
}

} // namespace

std::string BatteryProblem(const Battery& battery, BatteryProblemPlace* place)
{
    // A local place lets the checks write without asking whether the caller wants it. On success
    // it still holds the last place looked at, so the caller gets a default one instead.
    BatteryProblemPlace found;
    std::string problem = BatteryProblemAt(battery, found);
    if (place != nullptr)
        *place = problem.empty() ? BatteryProblemPlace{} : found;
    return problem;
}

