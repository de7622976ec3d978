/*
 * Turns the program's arguments into a ReportRequest with CLI11. ParseCommandLine declares the
 * options, parses, checks the rules that depend on several options at once, and only then converts
 * the remaining values into the request. Some options write straight into the request and others
 * into local variables, which must therefore live until the parse is over. Help, version and usage
 * errors all leave through one catch block that sets exitStatus, so a caller must look at that
 * before using the request.
 */
#include "CommandLine.h"

#include "BatteryOptions.h"
#include "ExitStatus.h"
#include "HelpFormatter.h"

#include "analysis/CaseAnalysis.h"
#include "chartpainter/ChartFormat.h"
#include "entry/ScoreEntry.h"
#include "report/ProgramTitle.h"

#include <memory>
#include <string>

namespace {

constexpr const char* Description =
    "Prints the report of one case's four WAIS-III Index scores, checked and composed\n"
    "as the worksheet's Compute does; draws the case's profile chart; writes both into\n"
    "one PDF for the case file; or analyses a CSV file of cases into one table of results.";

// The headings of the help, one for each way the tool is used and one for what all share.
constexpr const char* EveryCaseGroup = "Every case";
constexpr const char* ReportGroup = "One case's report";
constexpr const char* ChartGroup = "Chart (with VC PO WM PS)";
constexpr const char* CaseFileGroup = "Case file (with VC PO WM PS)";
constexpr const char* BatchGroup = "Batch (in place of VC PO WM PS)";
constexpr const char* ProgramGroup = "The program";

// "Abnormal: shown by less than 0: 25%, 1: 15.87%, ... or 6: 1% of the population".
std::string CriterionHelp()
{
    // A default-constructed criterion, as in a fresh ReportRequest, decides which item is marked
    // as the default, so the help follows a change of the default.
    const AbnormalityCriterion standard;
    std::string help = "Abnormal: shown by less than ";
    for (int i = 0; i < CriterionCount; ++i) {
        help += std::to_string(i) + ": " + CriterionTable[i].populationShare;
        if (i == standard.itemIndex())
            help += " (default)";
        // With seven items, a line break follows items 1 and 4, " or " follows 5, nothing follows
        // 6, and the others get a comma. The line-break test comes first: with six items, item 4
        // would get the break and lose its " or ".
        help += i == 1 || i == 4          ? ",\n"
                : i == CriterionCount - 2 ? " or "
                : i < CriterionCount - 1  ? ", "
                                          : "";
    }
    return help + " of the population";
}

// The fault, the usage lines and where to learn more, all on standard error.
std::string UsageFailure(const CLI::App* app, const CLI::Error& error)
{
    // CLI11 calls this from app.exit for errors only; the help and version texts do not pass
    // through it.
    return "brelvox-report: " + std::string(error.what()) + "\n" + UsageLines(app->get_name()) +
           "Run with --help for more information.\n";
}

// The empty description at the end matters: CLI11 joins a validator's description to the option's
// type name, and the help is to show just FILE.
const CLI::Validator ChartFileName(
    [](std::string& path) {
        // CLI11 reads an empty string as a pass and any other text as the error message.
        return ChartFormatFor(path) ? std::string()
                                    : "the chart's file name must end in .svg, .png or .pdf";
    },
    "");

} // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    CommandLine commandLine;
    // A reference into the returned object, so options bound to its fields, such as --extended and
    // the four scores, need no copying after the parse.
    ReportRequest& request = commandLine.request;

    CLI::App app(std::string(DocumentTitle) + "\n" + Description, "brelvox-report");
    app.formatter(std::make_shared<HelpFormatter>());
    app.failure_message(UsageFailure);
    // Added again below, so that the help lists them last.
    app.set_help_flag();

    // Starts at the request's default, which stays in place when --criterion is not given. CLI11
    // fills a plain int here, and the range check keeps it a valid item number for the conversion
    // below.
    int criterion = request.criterion.itemIndex();
    app.add_option("--criterion", criterion, CriterionHelp())
        ->type_name("0.." + std::to_string(CriterionCount - 1))
        ->check(CLI::Range(0, CriterionCount - 1).description(""))
        ->group(EveryCaseGroup);
    // Holds the default's keyword until --basis replaces it, so the conversion below works whether
    // or not the option is given.
    std::string basis = BasisKeywords[ItemIndex(request.basis)];
    app.add_option("--basis", basis,
                   "Compare the Indices pairwise or with the case's\nmean Index score (default)")
        ->type_name("pairwise|mean")
        ->check(CLI::IsMember({BasisKeywords[0], BasisKeywords[1]}).description(""))
        ->group(EveryCaseGroup);
    app.add_flag("--extended", request.extended,
                 "Add the reliability and profile analyses after the\n"
                 "report (the case file's too), as 95% bars in the\n"
                 "chart, and as further columns of the batch's table")
        ->group(EveryCaseGroup);

    // Names without dashes make these positional. They are bound as text, so a score that is not a
    // number passes the parse and is left to the later score check. They are not marked as
    // required, because a batch or a battery file changes what is needed.
    std::array<CLI::Option*, IndexCount> scores{};
    for (int i = 0; i < IndexCount; ++i)
        scores[i] =
            app.add_option(IndexNames[i].abbreviation, request.scoreTexts[i],
                           std::string(IndexNames[i].name) + " Index score, " + ScoreRangeText(i))
                ->type_name("SCORE")
                ->group(ReportGroup);
    std::string notesPath;
    CLI::Option* notes =
        app.add_option("--notes", notesPath,
                       "UTF-8 text file whose lines are the user's notes,\n"
                       "for the report and the case file")
            ->type_name("FILE")
            ->group(ReportGroup);
    std::string outputPath;
    CLI::Option* output = app.add_option("--output", outputPath,
                                         "Write the report to FILE, replacing it, as the\n"
                                         "results viewer saves it (CR LF line ends), instead\n"
                                         "of printing it; - writes those bytes to standard\n"
                                         "output")
                              ->type_name("FILE")
                              ->group(ReportGroup);
    // Only the clash with --output is absolute and can be declared here. Whether --notes is
    // allowed depends on --pdf too, so that is tested after the parse.
    std::string chartPath;
    CLI::Option* chart = app.add_option("--chart", chartPath,
                                        "Draw the case's profile chart into FILE (.svg, .png\n"
                                        "or .pdf) instead of printing the report; not with\n"
                                        "--output, nor with --notes unless --pdf is given")
                             ->type_name("FILE")
                             ->check(ChartFileName)
                             ->excludes(output)
                             ->group(ChartGroup);
    // Does not exclude --chart: one run may write both files.
    std::string pdfPath;
    CLI::Option* pdf = app.add_option("--pdf", pdfPath,
                                      "Write one A4 PDF for the case file into FILE: the\n"
                                      "profile chart, then the report as the results viewer\n"
                                      "shows it; instead of printing the report; not with\n"
                                      "--output")
                           ->type_name("FILE")
                           ->excludes(output)
                           ->group(CaseFileGroup);
    // Declared after the options it excludes, since excludes takes their pointers.
    std::string batchPath;
    CLI::Option* batch = app.add_option("--batch", batchPath,
                                        "Analyse every case of this CSV file (columns id, VC,\n"
                                        "PO, WM, PS; optional criterion and basis, which\n"
                                        "override the options); not with --notes, --output,\n"
                                        "--chart or --pdf")
                             ->type_name("FILE")
                             ->excludes(notes)
                             ->excludes(output)
                             ->excludes(chart)
                             ->excludes(pdf)
                             ->group(BatchGroup);
    for (CLI::Option* score : scores)
        score->excludes(batch);
    // With needs, CLI11 rejects --csv when --batch is absent; --reports follows the same rule.
    std::string csvPath;
    CLI::Option* csv = app.add_option("--csv", csvPath,
                                      "Write the table of results to FILE, replacing it,\n"
                                      "instead of printing it (- prints it)")
                           ->type_name("FILE")
                           ->needs(batch)
                           ->group(BatchGroup);
    std::string reportsPath;
    CLI::Option* reports = app.add_option("--reports", reportsPath,
                                          "Also write every case's report to FILE, as the\n"
                                          "results viewer would save them (CR LF line ends);\n"
                                          "- prints them when --csv names a file")
                               ->type_name("FILE")
                               ->needs(batch)
                               ->group(BatchGroup);
    // Its options point to its own members, so this object must stay alive through the parse and
    // the fill at the end.
    const BatteryOptions battery(app, batch, chart, pdf, output, notes);
    app.set_help_flag("-h,--help", "Print this help and exit")->group(ProgramGroup);
    app.set_version_flag("--version", std::string("brelvox-report ") + BRELVOX_VERSION,
                         "Print the program's name and version and exit")
        ->group(ProgramGroup);

    try {
        // Help and version requests also leave here as exceptions, before the checks below, so
        // --help works without any scores. Those checks throw CLI11's own error types to be
        // printed like the parser's faults. For example, --chart a.svg --notes n.txt is refused,
        // but passes once --pdf is added; --reports - passes with --csv out.csv, but not with
        // --csv -.
        app.parse(argc, argv);
        // The scores are required unless a batch file stands in for them.
        for (int i = 0; i < IndexCount && batch->count() == 0 && !battery.given(); ++i)
            if (scores[i]->count() == 0)
                throw CLI::RequiredError(IndexNames[i].abbreviation);
        // A chart carries no notes; the case file's report does.
        if (chart->count() > 0 && notes->count() > 0 && pdf->count() == 0)
            throw CLI::ExcludesError(chart->get_name(), notes->get_name());
        // The table of results takes standard output unless it is sent to a file.
        if (reports->count() > 0 && reportsPath == "-" && (csv->count() == 0 || csvPath == "-"))
            throw CLI::ValidationError("--reports -", "standard output takes the reports only "
                                                      "when --csv names a file for the table");
    } catch (const CLI::ParseError& error) {
        // The library's own statuses differ by fault; a script needs only "usage error".
        commandLine.exitStatus = app.exit(error) == 0 ? SuccessStatus : UsageErrorStatus;
        // The request is incomplete at this point: criterion, basis and the paths have not been
        // transferred.
        return commandLine;
    }

    request.criterion = AbnormalityCriterion(criterion);
    // The membership check lets only the two keywords through, so whatever is not the first must
    // be the second.
    request.basis = basis == BasisKeywords[0] ? DeviationBasis::PairwiseComparisons
                                              : DeviationBasis::ComparisonToMean;
    // The option's count decides, not whether the text is empty, so an option that was not given
    // leaves its field unset. The difference matters for --output: unset prints plain text, while
    // "-" prints the bytes of a saved results file.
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
    // Reads parsed values, so it has to come after app.parse; the score options are passed along
    // because a battery takes these operands as its own first scores.
    battery.fill(request, scores);
    return commandLine;
}
