/*
 * Runs the report tool with --pdf and reads the file back through poppler's command-line tools as
 * text, fonts and word boxes. The expected text is not written out here: a run with the same
 * scores but without --pdf prints it. PagesOf splits pdftotext's output into pages and takes off
 * the footers, and the trimming helpers remove the blanks that a PDF does not carry. Failing runs
 * are judged by exit status, message and a scratch folder that must stay empty.
 */
#include "ReportTool.h"

#include "cli/ExitStatus.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using Arguments = std::vector<std::string>;

// Takes `first` by value and returns the copy, so a list shared by two runs stays as it was.
Arguments Joined(Arguments first, const Arguments& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What a poppler tool prints about `pdf`.
std::string Poppler(const std::string& tool, const Arguments& arguments)
{
    // A failure is recorded with EXPECT, since an ASSERT cannot stand in a function that returns a
    // value; the caller then goes on with whatever was printed.
    const ProcessOutcome run = RunProcess(tool, arguments);
    EXPECT_EQ(run.exitStatus, 0) << tool << ": " << run.err;
    return run.out;
}

std::string RightTrimmed(std::string line)
{
    // For an empty or all-blank line the search gives npos, and npos + 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string Trimmed(const std::string& line)
{
    // substr would throw at npos, so a line of blanks is answered before it is cut.
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : RightTrimmed(line.substr(first));
}

// The lines with the empty ones at either end left out and trailing blanks dropped, as
// pdftotext gives them back.
std::vector<std::string> Inner(const std::vector<std::string>& lines)
{
    std::vector<std::string> inner;
    for (const std::string& line : lines)
        inner.push_back(RightTrimmed(line));
    // Trimming came first, so a line of mere blanks is empty by now and goes too. Empty lines
    // between two filled ones stay.
    while (!inner.empty() && inner.back().empty())
        inner.pop_back();
    while (!inner.empty() && inner.front().empty())
        inner.erase(inner.begin());
    return inner;
}

// Each page's text as pdftotext lays it out with `options`, its page number taken off the
// foot and checked to read "Page k of N".
std::vector<std::vector<std::string>> PagesOf(const std::string& pdf,
                                              const Arguments& options = {"-layout"})
{
    const std::string text = Poppler("pdftotext", Joined(options, {pdf, "-"}));
    std::vector<std::vector<std::string>> pages;
    std::istringstream stream(text);
    // pdftotext ends each page with a form feed, the last one included, so splitting there brings
    // no extra page at the end.
    for (std::string page; std::getline(stream, page, '\f');)
        pages.push_back(Inner(SplitLines(page)));
    // The footers name the total, so they can be checked only once all pages are in.
    for (std::size_t k = 0; k < pages.size(); ++k) {
        EXPECT_FALSE(pages[k].empty());
        // back() on an empty page would be undefined; the failure is already recorded.
        if (pages[k].empty())
            continue;
        EXPECT_EQ(Trimmed(pages[k].back()),
                  "Page " + std::to_string(k + 1) + " of " + std::to_string(pages.size()));
        pages[k].pop_back();
        // With the footer gone, the empty lines that stood above it are at the end and are dropped
        // as well.
        pages[k] = Inner(pages[k]);
    }
    return pages;
}

// The width in points of one character of the report's font: the report's first word,
// "Brelvox.EXE:", is twelve characters wide.
std::string ReportPitch(const std::string& pdf)
{
    const std::string boxes = Poppler("pdftotext", {"-bbox", "-f", "2", "-l", "2", pdf, "-"});
    std::smatch word;
    // [^>]* cannot leave the tag, so both edges belong to the word itself. Without a match
    // std::stod would throw on an empty group, hence the early return.
    if (!std::regex_search(boxes, word,
                           std::regex(R"re(xMin="([0-9.]+)"[^>]*xMax="([0-9.]+)"[^>]*>Brelvox)re")))
        return "0";
    // A word from 56.0 to 106.4 gives 50.4 / 12 = 4.2, passed on as "4.200000".
    return std::to_string((std::stod(word[2]) - std::stod(word[1])) / 12);
}

// The lines less the blanks that all of them start with: pdftotext -fixed counts its
// columns from the page's edge.
std::vector<std::string> Unindented(std::vector<std::string> lines)
{
    // npos is above any column, so the first filled line sets the minimum. Indents of 4, 6 and 4
    // leave 0, 2 and 0: the columns keep their distances.
    std::size_t indent = std::string::npos;
    for (const std::string& line : lines)
        if (!line.empty())
            indent = std::min(indent, line.find_first_not_of(' '));
    for (std::string& line : lines)
        line.erase(0, std::min(indent, line.size()));
    return lines;
}

// Each line as pdftotext -layout reads it back: a gap of exactly two blanks between words
// (the count fields' "=  1") as one, and no blanks at the end.
std::vector<std::string> AsLayoutReadsThem(std::vector<std::string> lines)
{
    for (std::string& line : lines) {
        // The character on each side must not be a blank, so "=  1" becomes "= 1" while a gap of
        // three or more stays.
        line = std::regex_replace(line, std::regex("([^ ])  ([^ ])"), "$1 $2");
        line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
}

std::string Words(const std::string& text)
{
    // Line ends count as blanks here, so texts wrapped at different places compare equal.
    std::istringstream stream(text);
    std::string words;
    for (std::string word; stream >> word;)
        words += word + " ";
    return words;
}

TEST(CaseFileCommand, PdfHoldsTheChartThenTheReportLineForLine)
{
    ScratchFolder folder;
    WriteBytes(folder.file("notes.txt"),
               "Seen for a second opinion.\nReferred by the family doctor.\n");
    // Bytes that are no PDF stand at the target beforehand; pdfinfo below succeeds only if the run
    // has replaced them.
    WriteBytes(folder.file("case.pdf"), "an earlier case file");
    const Arguments choices = {"--criterion", "0",       "--basis",
                               "pairwise",    "--notes", folder.file("notes.txt")};
    const Arguments scores = {"76", "75", "77", "150"};
    const ProcessOutcome printed = RunReportTool(Joined(choices, scores));
    ASSERT_EQ(printed.exitStatus, 0);

    const std::string pdf = folder.file("case.pdf");
    const ProcessOutcome run = RunReportTool(
        Joined(Joined(choices, {"--pdf", pdf, "--chart", folder.file("case.svg")}), scores));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadBytes(folder.file("case.svg")).rfind("<?xml", 0), 0u);

    const std::string info = Poppler("pdfinfo", {pdf});
    // A4, 210 x 297 mm, is 595 x 842 points; the fraction may be printed or not.
    EXPECT_TRUE(
        std::regex_search(info, std::regex(R"(Page size:\s+595(\.\d+)? x 842(\.\d+)? pts)")))
        << info;
    EXPECT_TRUE(
        std::regex_search(Poppler("pdffonts", {pdf}), std::regex(R"(\nLiberationMono\s.*\syes\s)")))
        << "the report's font is embedded";

    const std::vector<std::vector<std::string>> pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 2u);
    const std::string chartPage = JoinLines(pages[0], "\n");
    EXPECT_NE(chartPage.find("Brelvox: Analysis of WAIS-III Index Scores"), std::string::npos);
    EXPECT_NE(chartPage.find("VC minus PS = -74, larger in < 0.001% of the population"),
              std::string::npos);
    EXPECT_EQ(chartPage.find("Brelvox.EXE"), std::string::npos);
    // pdftotext -layout gives back every line of the report in its columns, leading blanks
    // included, but reads a gap of two blanks as one; told the font's pitch, it gives them
    // back blank for blank.
    const std::vector<std::string> report = Inner(SplitLines(printed.out));
    EXPECT_EQ(AsLayoutReadsThem(Unindented(pages[1])), AsLayoutReadsThem(report));
    // The report is not unindented on this side, so the comparison also needs its leftmost line to
    // start in column 0.
    EXPECT_EQ(Unindented(PagesOf(pdf, {"-fixed", ReportPitch(pdf)})[1]), report);
}

TEST(CaseFileCommand, LongNotesRunOnNumberedPagesAndNothingIsLost)
{
    ScratchFolder folder;
    std::string notes;
    for (int i = 1; i <= 80; ++i)
        notes += "Observation " + std::to_string(i) + ": attended and cooperative.\n";
    // Sixty times 36 characters with no line end make one line of 2160.
    for (int i = 0; i < 60; ++i)
        notes += "one long line typed without a break ";
    WriteBytes(folder.file("notes.txt"), notes + "\n");
    const Arguments arguments = {"--notes", folder.file("notes.txt"), "110", "95", "100", "80"};
    const ProcessOutcome printed = RunReportTool(arguments);
    const std::string pdf = folder.file("case.pdf");
    ASSERT_EQ(RunReportTool(Joined({"--pdf", pdf}, arguments)).exitStatus, 0);

    const std::vector<std::vector<std::string>> pages = PagesOf(pdf);
    ASSERT_GE(pages.size(), 3u);
    std::string reportPages;
    for (std::size_t k = 1; k < pages.size(); ++k)
        reportPages += JoinLines(pages[k], "\n");
    // Words, not lines, since the overlong note may break in other places on paper. PagesOf has
    // removed the footers, which would otherwise count as added words.
    EXPECT_EQ(Words(reportPages), Words(printed.out));

    // The overlong note goes on inside the notes' column, where the notes before it stand.
    std::vector<std::size_t> observations;
    std::vector<std::size_t> pieces;
    for (const std::vector<std::string>& page : PagesOf(pdf, {"-fixed", ReportPitch(pdf)}))
        for (const std::string& line : page) {
            // PagesOf trims only the right, so this column is counted from the page's edge and can
            // be compared across pages.
            const std::size_t column = line.find_first_not_of(' ');
            if (line.find("Observation 80:") != std::string::npos)
                observations.push_back(column);
            if (line.find("typed without") != std::string::npos)
                pieces.push_back(column);
        }
    ASSERT_EQ(observations.size(), 1u);
    ASSERT_GE(pieces.size(), 2u);
    // Each piece must start in the one column where observation 80 starts; the ASSERTs above keep
    // front() off an empty vector.
    EXPECT_EQ(pieces, std::vector<std::size_t>(pieces.size(), observations.front()));

    // The overlong line is carried on, not shrunk: the text stays at 7 points or more.
    const std::string boxes = Poppler("pdftotext", {"-bbox", "-f", "2", "-l", "2", pdf, "-"});
    std::smatch word;
    ASSERT_TRUE(std::regex_search(
        boxes, word,
        std::regex(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">Observation</word>)re")));
    EXPECT_GE(std::stod(word[2]) - std::stod(word[1]), 7.0);
}

TEST(CaseFileCommand, FailuresWriteNoCaseFile)
{
    ScratchFolder folder;
    const std::string pdf = folder.file("case.pdf");
    // `message` is a part of stderr, so the scratch folder's path need not be spelled out. The
    // chart in the third row ends in .pdf, a kind that charts may have, so the shared name is the
    // sole fault. /sys takes no new files, not even from root.
    const struct {
        const char* rule;
        Arguments arguments;
        int exitStatus;
        std::string message;
    } rows[] = {
        {"a rejected score",
         {"--pdf", pdf, "49", "100", "100", "100"},
         RejectedInputStatus,
         "The valid range for WAIS-III Index scores is 50 to 150"},
        {"a notes file that is not there",
         {"--pdf", pdf, "--notes", folder.file("absent.txt"), "110", "95", "100", "80"},
         RejectedInputStatus,
         "absent.txt: File not found\n"},
        {"the chart and the case file named as one file",
         {"--pdf", pdf, "--chart", pdf, "110", "95", "100", "80"},
         RejectedInputStatus,
         "case.pdf: --pdf names the same file as --chart; nothing was written\n"},
        {"a folder that cannot be written",
         {"--pdf", "/sys/brelvox-case.pdf", "110", "95", "100", "80"},
         IoFailureStatus,
         "brelvox-report: /sys/brelvox-case.pdf: File access denied\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.arguments);
        EXPECT_EQ(run.exitStatus, row.exitStatus);
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        // One folder serves all rows, so a file left by an earlier row would show here as well.
        EXPECT_TRUE(folder.fileNames().empty());
    }
}

TEST(CaseFileCommand, OptionsThatDoNotGoWithItAreUsageErrors)
{
    ScratchFolder folder;
    // None of the files named here is created, so the conflict has to be found from the options
    // alone.
    const struct {
        const char* rule;
        Arguments arguments;
        std::string fault;
    } rows[] = {
        {"the case file and the report file together",
         {"--pdf", folder.file("case.pdf"), "--output", folder.file("r.txt"), "110", "95", "100",
          "80"},
         "excludes"},
        {"a case file of a batch",
         {"--pdf", folder.file("case.pdf"), "--batch", folder.file("cases.csv")},
         "excludes"},
        {"notes for a chart alone, which shows none",
         {"--chart", folder.file("c.svg"), "--notes", folder.file("n.txt"), "110", "95", "100",
          "80"},
         "--chart excludes --notes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        const ProcessOutcome run = RunReportTool(row.arguments);
        EXPECT_EQ(run.exitStatus, UsageErrorStatus);
        EXPECT_NE(run.err.find(row.fault), std::string::npos) << run.err;
        EXPECT_TRUE(folder.fileNames().empty());
    }
}

} // namespace
