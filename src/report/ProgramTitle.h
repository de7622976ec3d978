#pragma once

// The program's title: the worksheet's caption, the end of the viewer's caption and the
// title line of every report.
inline constexpr const char* ProgramTitle = "Brelvox.EXE: Analysis of WAIS-III Index Scores";

// The program's name as its users know it, over a chart or a document for a letter or the
// case file, and the first line of both programs' --help. The name of the Windows
// executable stays in the report's title line and the windows' captions only.
inline constexpr const char* DocumentTitle = "Brelvox: Analysis of WAIS-III Index Scores";
