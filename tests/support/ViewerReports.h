#pragma once

#include "analysis/CaseAnalysis.h"
#include "report/DecimalMark.h"
#include "report/ProgramTitle.h"
#include "report/ReportText.h"
#include "report/ResultsReport.h"
#include "support/Cases.h"

#include <QByteArray>

#include <string>
#include <vector>

// Real reports for the desktop tests, composed the way Compute composes them for the
// results viewer.

inline CaseInput ExampleCase(DeviationBasis basis, std::vector<std::string> notes = {})
{
    return CaseOf({85, 112, 97.5, 70}, 4, basis, std::move(notes));
}

// Appends the report the viewer appends for `input`.
inline void AppendCase(ReportText& text, const CaseInput& input)
{
    AppendReport(text, ProgramTitle, input, AnalyseCase(Wais3Battery(), Wais3Norms(), input),
                 RegionalDecimalMark());
}

// The bytes of a saved file holding exactly these lines.
inline QByteArray WithCrLf(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += QByteArray::fromStdString(line);
        bytes += "\r\n";
    }
    return bytes;
}

// What Save Output writes after one Compute of each case, in order, in a fresh viewer.
inline QByteArray SavedReports(const std::vector<CaseInput>& cases)
{
    LineList lines;
    for (const CaseInput& input : cases)
        AppendCase(lines, input);
    return WithCrLf(lines.lines());
}
