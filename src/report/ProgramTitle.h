#pragma once

// The program's title: the worksheet's caption, the end of the viewer's caption and the
// title line of every report.
inline constexpr const char* ProgramTitle = "Brelvox.EXE: Analysis of WAIS-III Index Scores";
