#pragma once

#include "CaseAnalysis.h"
#include "ReportText.h"
#include "ResultsReport.h"

#include <QByteArray>

#include <string>
#include <vector>

// Real reports for the viewer tests, composed the way Compute composes them.

inline CaseInput ExampleCase(int basis, std::vector<std::string> notes = {})
{
    CaseInput input;
    input.scores = {85, 112, 97.5, 70};
    input.criterion = 4;
    input.basis = basis;
    input.notes = std::move(notes);
    return input;
}

inline void AppendCase(ReportText& text, const CaseInput& input)
{
    AppendReport(text, "Brelvox.EXE: Analysis of WAIS-III Index Scores", input, AnalyseCase(input),
                 ".");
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
