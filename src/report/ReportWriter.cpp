/*
 * Writes a case's report line by line to a ReportText, from results that are already worked out.
 * Free functions build the table lines from the layout, each split into a label and a pattern for
 * its numbers; the writer class fills the patterns, passes the lines on and asks the layout's
 * baseRate function for the expected percentages. WriteReport sets the order: separator, banner,
 * notes, inputs and low scores, then either the deviations from the mean or the pairwise
 * differences, as the input's basis says. The layout, input and result are only read.
 */
#include "ReportWriter.h"

#include "ColumnText.h"
#include "ExtendedPrecision.h"
#include "NumberFormat.h"
#include "ResultsReport.h"

#include <algorithm>

namespace {

const std::string SeparatorRule(103, '-');
// As long as the lead before the first note, so that the further notes start under its text.
const std::string NotesIndent(NotesLead.size(), ' ');

std::string Rule(int length)
{
    // The leading blank comes on top of `length`: Rule(91) is 92 characters long.
    return " " + std::string(length, '_');
}

// The Indices' column: the layout's, or as wide as the longest name needs, so that the
// scores and percentiles of long names stay in line with the others and their heading.
std::size_t IndexColumn(const ReportLayout& layout)
{
    std::size_t column = static_cast<std::size_t>(layout.indexColumn);
    for (const std::string& name : layout.indexNames)
        column = std::max(column, ColumnWidth(IndexTitle(name)));
    return column;
}

// A line of the report's tables: a label that holds the battery's own texts, then the
// pattern of its numbers. The label never passes through the pattern's formatter, so that a
// percent sign in a name is printed as it is, not taken for a number's place.
struct TableLine {
    std::string label;
    std::string pattern;
};

// The Index's name padded to the column, then the score and its percentile.
TableLine IndexLine(const ReportLayout& layout, int index)
{
    // The layout's indexNames and indexTrailingBlanks are read by the same index, so each needs an
    // entry for every score. In the pattern, %% prints one percent sign.
    return {"  " + LeftAligned(IndexTitle(layout.indexNames[index]), IndexColumn(layout)),
            ": %6.0f        %13.2f%%" + std::string(layout.indexTrailingBlanks[index], ' ')};
}

TableLine DeviationLine(const ReportLayout& layout, int index)
{
    return {" " + LeftAligned(layout.abbreviations[index],
                              static_cast<std::size_t>(layout.abbreviationWidth)),
            " minus mean                %11.2f      %26.3f%%   "};
}

// The pair padded to one column, then the difference and its percentage; only the first
// line ends in two blanks.
TableLine DifferenceLine(const ReportLayout& layout, int pair)
{
    // pairSaysMinus runs parallel to pairs. "PO versus PS" has 12 characters and is padded to the
    // default column of 34, while a pair of 40 characters would take 41.
    const auto [a, b] = layout.pairs[pair];
    const std::string named = layout.abbreviations[a] +
                        (layout.pairSaysMinus[pair] ? " minus " : " versus ") +
                        layout.abbreviations[b];
    // A pair too long for the column keeps a blank before its difference.
    const std::size_t column = std::max<std::size_t>(layout.pairColumn, ColumnWidth(named) + 1);
    return {" " + LeftAligned(named, column), std::string("%5.0f     %26.3f%%") + (pair == 0 ? "  " : " ")};
}

class ReportWriter {
public:
    ReportWriter(ReportText& report, const ReportLayout& layout, const CaseInput& input,
                 const AnalysisResult& result, std::string_view decimalMark)
        : m_report(report), m_layout(layout), m_input(input), m_result(result),
          m_decimalMark(decimalMark)
    {
    }

    void separatorBlock()
    {
        // The first report in a text starts straight at its banner; only a later one is set off
        // from what stands above it.
        if (!m_report.holdsAnyLine())
            return;
        blank(3);
        line(SeparatorRule);
        blank();
    }

    void banner(const std::string& programTitle)
    {
        blank();
        line(programTitle);
        blank();
        line(" THIS PROGRAM IMPLEMENTS METHODS DEVELOPED IN THE FOLLOWING PAPER:");
        for (const std::string& citation : m_layout.citationLines)
            line(citation);
        blank();
    }

    void notes()
    {
        const auto& notes = m_input.notes;
        // Without notes there is neither a lead nor a closing line, and front() below needs at
        // least one element.
        if (notes.empty())
            return;
        line(std::string(NotesLead) + notes.front());
        for (std::size_t i = 1; i < notes.size(); ++i)
            line(NotesIndent + notes[i]);
        // This line holds one blank, unlike the empty lines that blank() appends.
        line(" ");
    }

    void inputs()
    {
        // The one criterion chosen defines all three kinds of abnormality below, so its share is
        // printed three times.
        const std::string share = m_input.criterion.definition().populationShare;
        const std::string populationLine = " " + share + " of the population, regardless of sign.";
        line(" INPUTS:");
        line(" An abnormally LOW score has been defined as a score exhibited by less than " +
             share + " of the population.");
        line(" An abnormally large DEVIATION score has been defined as a deviation exhibited by "
             "less than ");
        line(populationLine);
        line(" An abnormally large PAIRWISE difference has been defined as a difference exhibited "
             "by less than ");
        line(populationLine);
        for (const std::string& input : m_layout.inputLines)
            line(input);
        blank(2);
    }

    void lowScores()
    {
        // Long names widen the table, its heading and rules with it.
        const int wider = static_cast<int>(IndexColumn(m_layout)) - m_layout.indexColumn;
        line(" OUTPUTS:");
        line(Rule(90 + wider));
        // The added blanks go right after "Index", so that the headings of the numbers move as far
        // to the right as the numbers do.
        line("  Index" + std::string(static_cast<std::size_t>(wider), ' ') +
             "                             Score      % obtaining lower score          ");
        line(Rule(90 + wider));
        blank();
        // percentLower must have an entry for every score, in the same order.
        for (std::size_t i = 0; i < m_result.scores.size(); ++i)
            formatted(IndexLine(m_layout, static_cast<int>(i)),
                      {m_result.scores[i], m_result.percentLower[i]});
        line(Rule(89 + wider));
        blank();
        // The count is cast because a braced list of long double does not accept an int variable.
        formatted(" NUMBER of case's Index scores classified as abnormally low = %2d",
                  {static_cast<long double>(m_result.lowCount)});
        line(" PERCENTAGE of normal population expected to exhibit this number or more of "
             "abnormally low scores:");
        // Every case shows none or more low scores, so a count of 0 is 100% by definition and
        // baseRate is not asked. The deviations and differences treat 0 in the same way.
        if (m_result.lowCount >= 1)
            formatted(" Percentage = %3.2f%%",
                      {baseRate(BaseRateKind::LowScores, m_result.lowCount)});
        else
            line(" Percentage = 100%");
        blank(2);
    }

    void deviations()
    {
        blank();
        line(" Deviations of each Index from case's Index mean - percentage of population "
             "estimated to");
        line(" obtain larger deviation scores regardless of sign :");
        blank();
        formatted(" Case's Index score mean = %3.2f ", {m_result.caseMean});
        line(Rule(91));
        line("  Index                            Deviation            % obtaining larger "
             "deviation       ");
        line(Rule(91));
        blank();
        for (std::size_t i = 0; i < m_result.scores.size(); ++i) {
            // The deviation is subtracted anew from the score and the mean by the function that
            // AppendExtendedReport also uses, so that both sections print the same digits.
            formatted(DeviationLine(m_layout, static_cast<int>(i)),
                      {PrintedDifference(m_result.scores[i], m_result.caseMean),
                       m_result.deviationPercents[i]});
        }
        line(Rule(91));
        blank();
        formatted(" NUMBER of case's deviation scores that meet criterion for abnormality = %2d",
                  {static_cast<long double>(m_result.deviationCount)});
        if (m_result.deviationCount >= 1)
            formatted(" PERCENTAGE of normal population expected to exhibit this number or more "
                      "of abnormal deviations=%3.2f%%",
                      {baseRate(BaseRateKind::Deviations, m_result.deviationCount)});
        else
            line(" PERCENTAGE of normal population expected to exhibit this number or more of "
                 "abnormal deviations= 100%");
    }

    void differences()
    {
        blank();
        const std::string between = " Pairwise differences between " + m_layout.batteryName +
                                    " Indices -";
        // This text is plain ASCII, so its size() equals its columns and can be added to a
        // ColumnWidth. The fixed words take 78 of the 103 columns, so a battery name of up to 25
        // characters keeps the heading on one line: "WAIS-III" makes it 86.
        const std::string estimated = " percentage of population estimated to";
        // A long battery name would carry the heading past the report's width.
        if (ColumnWidth(between) + estimated.size() <= SeparatorRule.size()) {
            line(between + estimated);
        } else {
            line(between);
            line(estimated);
        }
        line(" obtain larger differences (regardless of sign) :");
        line(Rule(91));
        line("  Index Pair                       Difference         % obtaining larger "
             "difference       ");
        line(Rule(91));
        blank();
        for (std::size_t k = 0; k < m_layout.pairs.size(); ++k) {
            // The pairs of one first Index stand together.
            const auto [a, b] = m_layout.pairs[k];
            // A blank line goes in wherever the first Index changes. This groups the rows only if
            // the layout lists its pairs by first Index; the test of k keeps the first row from
            // looking at a pair before it.
            if (k > 0 && m_layout.pairs[k - 1].first != a)
                blank();
            formatted(DifferenceLine(m_layout, static_cast<int>(k)),
                      {PrintedDifference(m_result.scores[a], m_result.scores[b]),
                       m_result.differencePercents[k]});
        }
        line(Rule(90));
        blank();
        formatted(" NUMBER of case's pairwise differences that meet criterion for abnormality = "
                  "%2d ",
                  {static_cast<long double>(m_result.differenceCount)});
        // differenceCount comes from the analysis and is not counted from the rows above, so the
        // layout's pairs must be those the result was worked out for.
        if (m_result.differenceCount >= 1)
            formatted(" PERCENTAGE of normal population expected to exhibit this number or more "
                      "of abnormal differences=%3.2f%%",
                      {baseRate(BaseRateKind::Differences, m_result.differenceCount)});
        else
            line(" PERCENTAGE of normal population expected to exhibit this number or more of "
                 "abnormal differences= %100%");
    }

private:
    void line(const std::string& text) { m_report.appendLine(text); }

    void blank(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            line(std::string());
    }

    // The whole text is a pattern here, so a percent sign meant to be printed must be doubled.
    // Texts that come from a battery belong in the label of the TableLine overload.
    void formatted(const std::string& pattern, std::initializer_list<long double> args)
    {
        line(FormatPattern(pattern, args, m_decimalMark));
    }

    void formatted(const TableLine& table, std::initializer_list<long double> args)
    {
        line(table.label + FormatPattern(table.pattern, args, m_decimalMark));
    }

    long double baseRate(BaseRateKind kind, int count) const
    {
        // The layout must carry this function: calling an empty std::function throws
        // std::bad_function_call. It is asked only for counts of 1 or more.
        return m_layout.baseRate(kind, count);
    }

    // All of these are borrowed, the text behind the decimal mark included, and must outlive the
    // writer, which is a local of WriteReport.
    ReportText& m_report;
    const ReportLayout& m_layout;
    const CaseInput& m_input;
    const AnalysisResult& m_result;
    std::string_view m_decimalMark;
};

} // namespace

void WriteReport(ReportText& report, const std::string& programTitle, const ReportLayout& layout,
                 const CaseInput& input, const AnalysisResult& result, std::string_view decimalMark)
{
    ReportWriter writer(report, layout, input, result, decimalMark);
    // Must come before the banner: once this report has appended a line of its own, holdsAnyLine
    // can no longer tell whether an earlier report is there.
    writer.separatorBlock();
    writer.banner(programTitle);
    writer.notes();
    writer.inputs();
    writer.lowScores();
    // Any basis other than ComparisonToMean gets the pairwise table.
    if (input.basis == DeviationBasis::ComparisonToMean)
        writer.deviations();
    else
        writer.differences();
}
