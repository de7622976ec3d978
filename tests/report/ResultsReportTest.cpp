/*
 * Checks the printed report line by line, from the scores of a case to the finished text. Most
 * tests build a case with CaseOf, run it through AnalyseCase and AppendReport by way of Report,
 * and then look for whole lines or compare with a golden file. Those about the separator call
 * AppendReport themselves, because they need a LineList that already holds text. Positions such as
 * the fifth line below a heading are part of what is checked, so adding or moving a report line
 * affects several tests at once.
 */
#include "report/ResultsReport.h"

#include "support/Cases.h"
#include "support/GoldenReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string Title = "Brelvox.EXE: Analysis of WAIS-III Index Scores";

// Gives the lines of one report printed into an empty LineList. The list has to be new for each
// call, since a list that already holds text gets the separator block before the report. The same
// input goes to the analysis and to the printing, so scores and results belong together.
std::vector<std::string> Report(const CaseInput& input, const std::string& decimalMark = ".")
{
    LineList text;
    AppendReport(text, Title, input, AnalyseCase(Wais3Battery(), Wais3Norms(), input), decimalMark);
    return text.lines();
}

// Gives the index of the first line equal to `line`. When there is none, the test is marked as
// failed but runs on, and the result is lines.size(), which is not the index of a line.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line)
            return i;
    ADD_FAILURE() << "missing line: [" << line << "]";
    return lines.size();
}

// Compares whole lines, so leading and trailing blanks must match too; part of a line is not
// found.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Reference: the worked example (criterion 5%; VC 110, PO 95, WM 100, PS 80), laid out
// line by line with every blank counted.
TEST(AppendReport, WorkedExampleAgainstMeanIsPrintedLineForLine)
{
    // Scores go in the order VC, PO, WM, PS, and criterion 4 is the 5% one.
    EXPECT_EQ(Report(CaseOf({110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean)),
              GoldenReportLines("worked_example_mean.txt"));
}

TEST(AppendReport, WorkedExamplePairwiseIsPrintedLineForLine)
{
    EXPECT_EQ(Report(CaseOf({110, 95, 100, 80}, 4, DeviationBasis::PairwiseComparisons)),
              GoldenReportLines("worked_example_pairwise.txt"));
}

TEST(AppendReport, ASecondReportFollowsTheSeparatorBlock)
{
    const CaseInput input = CaseOf({110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean);
    const AnalysisResult result = AnalyseCase(Wais3Battery(), Wais3Norms(), input);
    LineList text;
    AppendReport(text, Title, input, result, ".");
    // Copied before the second append, so that it keeps the length and the lines of one report
    // alone.
    const std::vector<std::string> first = text.lines();
    AppendReport(text, Title, input, result, ".");
    const auto& both = text.lines();

    // With n lines in the first report, the total is 2n + 5, yet the second title stands at n + 6.
    // That leaves n - 1 lines from the title on, so the last of the six lines compared below
    // counts towards the second report's own n lines. The size is asserted first because the
    // ranges taken next depend on it.
    ASSERT_EQ(both.size(), 2 * first.size() + 5);
    const std::vector<std::string> between(both.begin() + first.size(),
                                           both.begin() + first.size() + 6);
    EXPECT_EQ(between, (std::vector<std::string>{"", "", "", std::string(103, '-'), "", ""}));
    EXPECT_EQ(both[first.size() + 6], Title);
}

TEST(AppendReport, TextTypedBeforeTheFirstReportAlsoGetsTheSeparator)
{
    LineList text;
    text.appendLine("typed by the user");
    const CaseInput input = CaseOf({100, 100, 100, 100}, 4, DeviationBasis::ComparisonToMean);
    AppendReport(text, Title, input, AnalyseCase(Wais3Battery(), Wais3Norms(), input), ".");
    // The typed line is at index 0 and three blank lines take 1 to 3, which puts the rule of 103
    // dashes at 4. One line of any text is enough to bring the separator.
    EXPECT_EQ(text.lines()[4], std::string(103, '-'));
}

TEST(AppendReport, NotesEchoFollowsTheCitation)
{
    // As wide as " User's Notes: ", 15 characters, so that later notes line up under the first.
    const std::string indent(15, ' ');
    struct {
        std::vector<std::string> notes;
        std::vector<std::string> echo;
    } cases[] = {
        {{}, {}},
        {{"retested after 6 months"}, {" User's Notes: retested after 6 months", " "}},
        {{"first", "second", "third"},
         {" User's Notes: first", indent + "second", indent + "third", " "}},
    };
    for (const auto& c : cases) {
        const auto lines =
            Report(CaseOf({100, 100, 100, 100}, 4, DeviationBasis::ComparisonToMean, c.notes));
        const std::size_t inputs = IndexOf(lines, " INPUTS:");
        // The echo fills the lines from index 8 up to the INPUTS heading. Without notes the
        // heading itself is expected at 8; three notes and the closing line of one blank move it
        // to 12. The assertion keeps the range below from ending before it starts.
        ASSERT_GE(inputs, 8u + c.echo.size());
        const std::vector<std::string> echo(lines.begin() + 8, lines.begin() + inputs);
        EXPECT_EQ(echo, c.echo) << c.notes.size() << " notes lines";
        EXPECT_EQ(lines[7], "");
    }
}

TEST(AppendReport, CountOfZeroPrintsTheFixedLinesVerbatim)
{
    // Four equal scores of 100 have no deviations or differences, so every count is zero and the
    // percentages are fixed text without decimals.
    const auto mean = Report(CaseOf({100, 100, 100, 100}, 4, DeviationBasis::ComparisonToMean));
    EXPECT_TRUE(Contains(mean, " Percentage = 100%"));
    EXPECT_TRUE(Contains(mean, " PERCENTAGE of normal population expected to exhibit this number "
                               "or more of abnormal deviations= 100%"));
    const auto pairwise =
        Report(CaseOf({100, 100, 100, 100}, 4, DeviationBasis::PairwiseComparisons));
    // The pairwise wording is not that of the mean: a percent sign stands on both sides of 100,
    // and the count line below ends in a blank. Both belong to the expected text.
    EXPECT_TRUE(Contains(pairwise, " PERCENTAGE of normal population expected to exhibit this "
                                   "number or more of abnormal differences= %100%"));
    EXPECT_TRUE(Contains(pairwise, " NUMBER of case's pairwise differences that meet criterion "
                                   "for abnormality =  0 "));
}

TEST(AppendReport, NonzeroCountsPrintTheirBaseRates)
{
    // Four equal scores of 70 are all low at 25%; a base rate below 10 takes no padding.
    const auto low = Report(CaseOf({70, 70, 70, 70}, 0, DeviationBasis::ComparisonToMean));
    EXPECT_TRUE(Contains(low, " NUMBER of case's Index scores classified as abnormally low =  4"));
    EXPECT_TRUE(Contains(low, " Percentage = 6.92%"));

    // The mean is 107.5, so VC deviates by +22.5 and the other three by -7.5 each. The base rate
    // follows the equals sign without a blank, unlike the fixed 100% line.
    const auto deviation =
        Report(CaseOf({130, 100, 100, 100}, 4, DeviationBasis::ComparisonToMean));
    EXPECT_TRUE(Contains(deviation, " PERCENTAGE of normal population expected to exhibit this "
                                    "number or more of abnormal deviations=16.74%"));
}

TEST(AppendReport, CriterionOnePrintsTheOneSdTextsForEitherBasis)
{
    for (DeviationBasis basis :
         {DeviationBasis::PairwiseComparisons, DeviationBasis::ComparisonToMean}) {
        // 85 lies exactly one SD below 100 and is not counted as low, while 84 is; hence the count
        // of 1 below.
        const auto lines = Report(CaseOf({85, 84, 100, 100}, 1, basis));
        EXPECT_TRUE(Contains(lines, " An abnormally LOW score has been defined as a score "
                                    "exhibited by less than 15.87% of the population."));
        // The sentence ends two lines of the report, so they are counted; Contains would pass with
        // only one of them.
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             " 15.87% of the population, regardless of sign."),
                  2);
        EXPECT_TRUE(Contains(lines, " NUMBER of case's Index scores classified as abnormally "
                                    "low =  1"));
        EXPECT_TRUE(Contains(lines, " Percentage = 34.43%"));
    }
}

TEST(AppendReport, EachBasisPrintsOnlyItsOwnSection)
{
    const auto mean = Report(CaseOf({110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean));
    const auto pairwise =
        Report(CaseOf({110, 95, 100, 80}, 4, DeviationBasis::PairwiseComparisons));
    EXPECT_FALSE(Contains(mean, " obtain larger differences (regardless of sign) :"));
    EXPECT_FALSE(Contains(pairwise, " obtain larger deviation scores regardless of sign :"));
    // rfind from position 0 can match only at the start of the line, so 0 means the last line
    // begins with this text.
    EXPECT_EQ(mean.back().rfind(" PERCENTAGE", 0), 0u);
    EXPECT_EQ(pairwise.back().rfind(" PERCENTAGE", 0), 0u);
}

// Scores are rounded for print only: 102.5 shows as 103, but its 56.62% is worked out from 102.5,
// as 103 would give 57.93%.
TEST(AppendReport, WorkedLayoutsCountEveryBlank)
{
    // VC 85 with 15.8655% lower: the six-character score field, the 13-character percentage.
    const auto lines = Report(CaseOf({85, 100, 102.5, 102}, 4, DeviationBasis::ComparisonToMean));
    const std::string vcLine = lines[IndexOf(lines, " OUTPUTS:") + 5];
    EXPECT_EQ(vcLine, "  Verbal Comprehension Index   :     85                15.87%    ");
    // The 65 characters are 32 up to the colon, a blank and the 6 of the score, 8 blanks and the
    // 13 of the percentage, the percent sign and 4 closing blanks.
    EXPECT_EQ(vcLine.size(), 65u);

    // The mean 97.375 is an exact binary tie at two decimals and rounds away from zero.
    EXPECT_TRUE(Contains(lines, " Case's Index score mean = 97.38 "));
    // A fractional half score rounds away from zero in the score column.
    EXPECT_TRUE(Contains(lines, "  Working Memory Index         :    103                56.62% "));
}

TEST(AppendReport, DeviationsArePrintedFromTheExactDifference)
{
    // 51.108 - 119.893 is -68.785 exactly; the rounded double difference would print -68.78.
    const auto lines =
        Report(CaseOf({148.283, 51.108, 147.503, 132.678}, 4, DeviationBasis::ComparisonToMean));
    // The four scores add up to 479.572, which gives the mean 119.893. The PO row stands six lines
    // below the mean line.
    const std::string poLine = lines[IndexOf(lines, " Case's Index score mean = 119.89 ") + 6];
    // The first 41 characters end with the last digit of the deviation, which leaves the rest of
    // the row out of this check.
    EXPECT_EQ(poLine.substr(0, 41), " PO minus mean                     -68.79");
}

TEST(AppendReport, NumbersUseTheRegionalDecimalMark)
{
    const auto lines = Report(CaseOf({110, 95, 100, 80}, 4, DeviationBasis::ComparisonToMean), ",");
    EXPECT_TRUE(
        Contains(lines, "  Verbal Comprehension Index   :    110                74,75%    "));
    EXPECT_TRUE(Contains(lines, " Case's Index score mean = 96,25 "));
    // The criterion texts are fixed sentences, not numbers.
    EXPECT_TRUE(Contains(lines, " 5% of the population, regardless of sign."));
}

// Each criterion's two sentences, as the method words them.
TEST(AppendReport, EveryCriterionPrintsItsOwnDefinition)
{
    // Pairs each criterion number, 0 to 6, with the share its sentences must name; the numbers are
    // those CaseOf takes.
    const struct {
        int criterion;
        const char* share;
    } rows[] = {{0, "25%"}, {1, "15.87%"}, {2, "15%"}, {3, "10%"}, {4, "5%"}, {5, "2%"}, {6, "1%"}};
    for (const auto& row : rows) {
        const auto lines =
            Report(CaseOf({100, 100, 100, 100}, row.criterion, DeviationBasis::ComparisonToMean));
        const std::string share = row.share;
        EXPECT_TRUE(Contains(lines, " An abnormally LOW score has been defined as a score "
                                    "exhibited by less than " +
                                        share + " of the population."))
            << share;
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             " " + share + " of the population, regardless of sign."),
                  2)
            << share;
    }
}

} // namespace
