#include "CommandLine.h"

#include "CaseAnalysis.h"
#include "ProgramTitle.h"

#include <CLI/CLI.hpp>

#include <string>

namespace {

constexpr const char* Description =
    "Prints the report of one case's four WAIS-III Index scores, checked and composed\n"
    "as the worksheet's Compute does.";

constexpr std::array<const char*, 4> ScoreHelp = {
    "Verbal Comprehension Index score, 50 to 150",
    "Perceptual Organization Index score, 50 to 150",
    "Working Memory Index score, 50 to 150",
    "Processing Speed Index score, 54 to 150",
};

constexpr std::array<const char*, 4> ScoreNames = {"VC", "PO", "WM", "PS"};

// The fault, the usage line and where to learn more, all on standard error.
std::string UsageFailure(const CLI::App* app, const CLI::Error& error)
{
    return std::string(error.what()) + "\n" + CLI::Formatter().make_usage(app, app->get_name()) +
           "Run with --help for more information.\n";
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    CommandLine commandLine;
    ReportRequest& request = commandLine.request;

    CLI::App app(std::string(ProgramTitle) + "\n" + Description, "brelvox-report");
    app.failure_message(UsageFailure);

    app.add_option("--criterion", request.criterion,
                   "Abnormal: shown by less than 0: 25%, 1: 15.87%, 2: 15%,\n"
                   "3: 10%, 4: 5% (default), 5: 2% or 6: 1% of the population")
        ->type_name("0..6")
        ->check(CLI::Range(0, 6).description(""));
    std::string basis = "mean";
    app.add_option("--basis", basis,
                   "Compare the Indices pairwise or with the case's\nmean Index score (default)")
        ->type_name("pairwise|mean")
        ->check(CLI::IsMember({"pairwise", "mean"}).description(""));
    std::string notesPath;
    CLI::Option* notes =
        app.add_option("--notes", notesPath, "UTF-8 text file whose lines are the user's notes")
            ->type_name("FILE");
    std::string outputPath;
    CLI::Option* output =
        app.add_option("--output", outputPath,
                       "Write the report to FILE, replacing it, as the results\n"
                       "viewer saves it (CR LF line ends), instead of printing it")
            ->type_name("FILE");
    for (std::size_t i = 0; i < ScoreNames.size(); ++i)
        app.add_option(ScoreNames[i], request.scoreTexts[i], ScoreHelp[i])->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        commandLine.exitStatus = app.exit(error);
        return commandLine;
    }

    request.basis = basis == "pairwise" ? PairwiseComparisons : ComparisonToMean;
    if (notes->count() > 0)
        request.notesPath = notesPath;
    if (output->count() > 0)
        request.outputPath = outputPath;
    return commandLine;
}
