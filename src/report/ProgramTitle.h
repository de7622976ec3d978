#pragma once

// The program's title: the worksheet's caption, the end of the viewer's caption and the
// title line of every report.
inline constexpr const char* ProgramTitle = "Brelvox.EXE: Analysis of WAIS-III Index Scores";

// The title both programs' --help opens with: the program's name as its users know it.
inline constexpr const char* CommandTitle = "Brelvox: Analysis of WAIS-III Index Scores";
