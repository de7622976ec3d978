/*
 * Starts the built tool through RunProcess and converts between a text and its list of lines.
 */
#include "ReportTool.h"

#include <sstream>

ProcessOutcome RunReportTool(const std::vector<std::string>& arguments,
                             const ProcessOptions& options)
{
    return RunProcess(BRELVOX_REPORT_PATH, arguments, options);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline removes the LF only, so a CR before it stays in the line; "a\nb\n" gives two lines,
    // not three.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd)
{
    // The last line gets its ending too: "a" and "b" with LF give "a\nb\n".
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}
