#include "CommandLine.h"

#include "ExitStatus.h"

#include "analysis/CaseAnalysis.h"
#include "chartpainter/ChartFormat.h"
#include "entry/ScoreEntry.h"
#include "report/ProgramTitle.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

namespace {

constexpr const char* Description =
    "Prints the report of one case's four WAIS-III Index scores, checked and composed\n"
    "as the worksheet's Compute does; draws the case's profile chart; writes both into\n"
    "one PDF for the case file; or analyses a CSV file of cases into one table of results.";

// "Abnormal: shown by less than 0: 25%, 1: 15.87%, ... or 6: 1% of the population".
std::string CriterionHelp()
{
    const AbnormalityCriterion standard;
    std::string help = "Abnormal: shown by less than ";
    for (int i = 0; i < CriterionCount; ++i) {
        help += std::to_string(i) + ": " + CriterionTable[i].populationShare;
        if (i == standard.itemIndex())
            help += " (default)";
        help += i == 2                    ? ",\n"
                : i == CriterionCount - 2 ? " or "
                : i < CriterionCount - 1  ? ", "
                                          : "";
    }
    return help + " of the population";
}

// The tool is used in one of two ways, so the usage has a line for each.
std::string UsageLines(const std::string& name)
{
    return "Usage: " + name + " [OPTIONS] VC PO WM PS\n" + "       " + name +
           " [OPTIONS] --batch FILE\n";
}

class UsageFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App*, std::string name) const override
    {
        return UsageLines(name);
    }
};

// The fault, the usage lines and where to learn more, all on standard error.
std::string UsageFailure(const CLI::App* app, const CLI::Error& error)
{
    return std::string(error.what()) + "\n" + UsageLines(app->get_name()) +
           "Run with --help for more information.\n";
}

const CLI::Validator ChartFileName(
    [](std::string& path) {
        return ChartFormatFor(path) ? std::string()
                                    : "the chart's file name must end in .svg, .png or .pdf";
    },
    "");

} // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    CommandLine commandLine;
    ReportRequest& request = commandLine.request;

    CLI::App app(std::string(ProgramTitle) + "\n" + Description, "brelvox-report");
    app.formatter(std::make_shared<UsageFormatter>());
    app.failure_message(UsageFailure);

    int criterion = request.criterion.itemIndex();
    app.add_option("--criterion", criterion, CriterionHelp())
        ->type_name("0.." + std::to_string(CriterionCount - 1))
        ->check(CLI::Range(0, CriterionCount - 1).description(""));
    std::string basis = BasisKeywords[ItemIndex(request.basis)];
    app.add_option("--basis", basis,
                   "Compare the Indices pairwise or with the case's\nmean Index score (default)")
        ->type_name("pairwise|mean")
        ->check(CLI::IsMember({BasisKeywords[0], BasisKeywords[1]}).description(""));
    std::string notesPath;
    CLI::Option* notes =
        app.add_option("--notes", notesPath, "UTF-8 text file whose lines are the user's notes")
            ->type_name("FILE");
    std::string outputPath;
    CLI::Option* output =
        app.add_option("--output", outputPath,
                       "Write the report to FILE, replacing it, as the results\n"
                       "viewer saves it (CR LF line ends), instead of printing it;\n"
                       "- writes those bytes to standard output")
            ->type_name("FILE");
    std::string chartPath;
    CLI::Option* chart = app.add_option("--chart", chartPath,
                                        "Draw the case's profile chart into FILE (.svg, .png\n"
                                        "or .pdf) instead of printing the report")
                             ->type_name("FILE")
                             ->check(ChartFileName)
                             ->excludes(output);
    std::string pdfPath;
    CLI::Option* pdf = app.add_option("--pdf", pdfPath,
                                      "Write one A4 PDF for the case file into FILE: the\n"
                                      "profile chart, then the report as the results viewer\n"
                                      "shows it; instead of printing the report")
                           ->type_name("FILE")
                           ->excludes(output);
    std::string batchPath;
    CLI::Option* batch =
        app.add_option("--batch", batchPath,
                       "Analyse every case of this CSV file (columns id, VC, PO,\n"
                       "WM, PS; optional criterion and basis) in place of VC PO WM PS")
            ->type_name("FILE")
            ->excludes(notes)
            ->excludes(output)
            ->excludes(chart)
            ->excludes(pdf);
    std::string csvPath;
    CLI::Option* csv = app.add_option("--csv", csvPath,
                                      "Write the batch's table of results to FILE, replacing\n"
                                      "it, instead of printing it (- prints it)")
                           ->type_name("FILE")
                           ->needs(batch);
    std::string reportsPath;
    CLI::Option* reports = app.add_option("--reports", reportsPath,
                                          "Also write every batch case's report to FILE, as the\n"
                                          "results viewer would save them (CR LF line ends);\n"
                                          "- prints them, with --csv naming a file")
                               ->type_name("FILE")
                               ->needs(batch);
    std::array<CLI::Option*, IndexCount> scores{};
    for (int i = 0; i < IndexCount; ++i)
        scores[i] =
            app.add_option(IndexNames[i].abbreviation, request.scoreTexts[i],
                           std::string(IndexNames[i].name) + " Index score, " + ScoreRangeText(i))
                ->type_name("SCORE")
                ->excludes(batch);

    try {
        app.parse(argc, argv);
        // The scores are required unless a batch file stands in for them.
        for (int i = 0; i < IndexCount && batch->count() == 0; ++i)
            if (scores[i]->count() == 0)
                throw CLI::RequiredError(IndexNames[i].abbreviation);
        // A chart carries no notes; the case file's report does.
        if (chart->count() > 0 && notes->count() > 0 && pdf->count() == 0)
            throw CLI::ExcludesError(chart->get_name(), notes->get_name());
    } catch (const CLI::ParseError& error) {
        // The library's own statuses differ by fault; a script needs only "usage error".
        commandLine.exitStatus = app.exit(error) == 0 ? SuccessStatus : UsageErrorStatus;
        return commandLine;
    }

    request.criterion = AbnormalityCriterion(criterion);
    request.basis = basis == BasisKeywords[0] ? DeviationBasis::PairwiseComparisons
                                              : DeviationBasis::ComparisonToMean;
    const auto take = [](const CLI::Option* option, const std::string& value,
                         std::optional<std::string>& field) {
        if (option->count() > 0)
            field = value;
    };
    take(notes, notesPath, request.notesPath);
    take(output, outputPath, request.outputPath);
    take(chart, chartPath, request.chartPath);
    take(pdf, pdfPath, request.pdfPath);
    take(batch, batchPath, request.batchPath);
    take(csv, csvPath, request.csvPath);
    take(reports, reportsPath, request.reportsPath);
    return commandLine;
}
