/*
 * Answers the help and version options on standard output and returns nothing for any other
 * command line. The arguments are only compared, not changed, so the caller can hand the same ones
 * on afterwards.
 */
#include "DesktopCommandLine.h"

#include "report/ProgramTitle.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Help =
    "Opens the worksheet for one case's four WAIS-III Index scores; each Compute adds\n"
    "the case's report to the results viewer. With FILE, a battery file, the worksheet\n"
    "takes that battery's Indices instead.\n"
    "\n"
    "Usage: brelvox [FILE]\n"
    "       brelvox --help | --version\n"
    "\n"
    "  FILE         A battery file (.brelvox.toml) to use in place of the WAIS-III\n"
    "  -h, --help   Print this help and exit\n"
    "  --version    Print the program's name and version and exit\n"
    "\n"
    "The options every Qt program takes, such as -platform NAME, are taken too.\n";

bool Given(int argc, const char* const argv[], const char* option, const char* other = nullptr)
{
    // Starts after the program name and looks at every argument, so an option counts even behind a
    // file name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0 || (other && std::strcmp(argv[i], other) == 0))
            return true;
    return false;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[])
{
    // Help is tested first and wins when both options are given.
    if (Given(argc, argv, "--help", "-h"))
        std::printf("%s\n%s", DocumentTitle, Help);
    else if (Given(argc, argv, "--version"))
        std::printf("brelvox %s\n", BRELVOX_VERSION);
    else
        return std::nullopt;
    // Output may still sit in the buffer; flushing it here lets a failed write show up as status
    // 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
