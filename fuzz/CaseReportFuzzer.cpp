// The whole valid input of one request, criterion 0..6, basis 0..1, scores at any fraction
// inside their ranges and notes of any bytes: the analysis and its report keep every count
// within its bounds and every percentage within 0..100, and never run out of steps.

#include "FuzzCheck.h"

#include "analysis/CaseAnalysis.h"
#include "analysis/NormalDistribution.h"
#include "report/ProgramTitle.h"
#include "report/ReportText.h"
#include "report/ResultsReport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Whole scores, scores with up to three decimals, the bounds and their nearest inner
// neighbours, and any double in between.
double ConsumeScore(FuzzedDataProvider& input, double lowest, double highest)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        // The bounds passed in are whole numbers (50, 54, 150), so the casts to int lose nothing.
        return input.ConsumeIntegralInRange(static_cast<int>(lowest), static_cast<int>(highest));
    case 1: {
        const int places = input.ConsumeIntegralInRange(1, 3);
        const double step = std::pow(10.0, -places);
        // Number of steps that fit between the bounds. From 54 to 150 with two places the step is
        // 0.01, giving about 9600 steps; drawing 1234 yields 54 + 12.34 = 66.34.
        const auto steps = static_cast<int>((highest - lowest) / step);
        // The product can round to just above the upper bound, so min keeps the score valid.
        return std::min(highest, lowest + input.ConsumeIntegralInRange(0, steps) * step);
    }
    case 2: {
        const double bound = input.ConsumeBool() ? lowest : highest;
        const double inner = bound == lowest ? highest : lowest;
        // nextafter moves towards the opposite bound, so the neighbour stays inside the range.
        return input.ConsumeBool() ? bound : std::nextafter(bound, inner);
    }
    default:
        return input.ConsumeFloatingPointInRange(lowest, highest);
    }
}

// Builds a request that is valid by construction. The order of the draws decides which bytes feed
// which member, so reordering them changes what saved inputs mean. Once the bytes run out, each
// integral draw gives the low end of its range, so even an empty input makes a complete case.
CaseInput ConsumeCase(FuzzedDataProvider& input)
{
    CaseInput c;
    c.criterion = AbnormalityCriterion(input.ConsumeIntegralInRange(0, CriterionCount - 1));
    c.basis = static_cast<DeviationBasis>(input.ConsumeIntegralInRange(0, 1));
    // Sized first because the loop below assigns by index.
    c.scores.resize(IndexCount);
    for (int index = 0; index < IndexCount; ++index)
        c.scores[index] = ConsumeScore(input, index == PS ? 54.0 : 50.0, 150.0);
    const int noteLines = input.ConsumeIntegralInRange(0, 4);
    for (int line = 0; line < noteLines; ++line)
        c.notes.push_back(input.ConsumeRandomLengthString(300));
    return c;
}

// NaN fails both comparisons, so it is refused as well.
bool IsPercentage(double value)
{
    return value >= 0.0 && value <= 100.0;
}

void CheckResult(const AnalysisResult& result)
{
    Require(result.lowCount >= 0 && result.lowCount <= 4, "lowCount within 0..4");
    Require(result.deviationCount >= 0 && result.deviationCount <= 4, "deviationCount within 0..4");
    Require(result.differenceCount >= 0 && result.differenceCount <= 6,
            "differenceCount within 0..6");
    for (double percent : result.percentLower)
        Require(IsPercentage(percent), "percentLower within 0..100");
    for (double percent : result.deviationPercents)
        Require(IsPercentage(percent), "deviationPercents within 0..100");
    for (double percent : result.differencePercents)
        Require(IsPercentage(percent), "differencePercents within 0..100");
}

// After the notes echo: every number printed right before a percent sign lies in 0..100, and
// no line tells of running out of steps.
void CheckLinesAfterNotes(const std::vector<std::string>& lines, std::size_t reportStart,
                          char decimalMark)
{
    // lines.size() stands for "not found". Scanning begins only at the INPUTS line because a note
    // is free text and may itself hold something like "250%".
    std::size_t inputs = lines.size();
    for (std::size_t i = reportStart; i < lines.size(); ++i)
        if (lines[i] == " INPUTS:")
            inputs = i;
    Require(inputs < lines.size(), "the report has its INPUTS line");
    for (std::size_t i = inputs; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        Require(line.find("Too many steps") == std::string::npos,
                "no report line tells of running out of steps");
        for (std::size_t sign = line.find('%'); sign != std::string::npos;
             sign = line.find('%', sign + 1)) {
            // Walks back from the sign over digits and decimal marks. For "12,5%" with a comma
            // mark, start ends on the 1 and the number is "12,5".
            std::size_t start = sign;
            while (start > 0 && (std::isdigit(static_cast<unsigned char>(line[start - 1])) ||
                                 line[start - 1] == decimalMark))
                --start;
            // No number stands directly before this sign, so there is nothing to judge.
            if (start == sign)
                continue;
            std::string number = line.substr(start, sign - start);
            // from_chars accepts only a point as decimal mark, whatever the report was printed
            // with.
            for (char& c : number)
                if (c == decimalMark)
                    c = '.';
            // from_chars leaves the value alone when it cannot parse, so -1 makes an unreadable
            // number, such as a lone mark, fail the check.
            double value = -1;
            std::from_chars(number.data(), number.data() + number.size(), value);
            Require(IsPercentage(value), "every printed percentage within 0..100");
        }
    }
}

void CheckNotesEcho(const std::vector<std::string>& lines, std::size_t reportStart,
                    const std::vector<std::string>& notes)
{
    if (notes.empty())
        return;
    std::size_t label = reportStart;
    while (label < lines.size() && lines[label].rfind(" User's Notes: ", 0) != 0)
        ++label;
    Require(label + notes.size() < lines.size(), "the notes are echoed");
    Require(lines[label] == " User's Notes: " + notes[0], "the first note follows the label");
    // Fifteen blanks match the length of " User's Notes: ", which puts later notes directly under
    // the first.
    for (std::size_t i = 1; i < notes.size(); ++i)
        Require(lines[label + i] == std::string(15, ' ') + notes[i],
                "further notes are indented unchanged");
    Require(lines[label + notes.size()] == " ", "the notes end with a single-blank line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char decimalMark = input.ConsumeBool() ? ',' : '.';
    const bool afterEarlierReport = input.ConsumeBool();
    const CaseInput c = ConsumeCase(input);

    // Taken as a baseline, since only a change in the count during this input matters, not its
    // absolute value.
    const int stepWarnings = TooManyStepsCount();
    const AnalysisResult result = AnalyseCase(Wais3Battery(), Wais3Norms(), c);
    Require(TooManyStepsCount() == stepWarnings, "the analysis never runs out of steps");
    CheckResult(result);

    LineList report;
    if (afterEarlierReport)
        report.appendLine("text already in the viewer");
    // Marks where this report begins, so the checks skip any line that was already there.
    const std::size_t reportStart = report.lines().size();
    // The view covers exactly one char with no terminator after it, and decimalMark outlives the
    // call.
    AppendReport(report, ProgramTitle, c, result, std::string_view(&decimalMark, 1));
    // Still compared with the count from before the analysis.
    Require(TooManyStepsCount() == stepWarnings, "the report never runs out of steps");
    CheckNotesEcho(report.lines(), reportStart, c.notes);
    CheckLinesAfterNotes(report.lines(), reportStart, decimalMark);
    return 0;
}
