#pragma once

// The worksheet's words beside its description: the captions of its controls and the
// question of its Exit. The criterion and basis items are the analysis's own
// (CriterionTable, BasisItemTexts) and the score fields' captions the score entry's.

// What a screen reader calls the description.
inline constexpr const char* DescriptionName = "About this program";
inline constexpr const char* NotesCaption = "User's Notes:";
inline constexpr const char* BasisGroupCaption = "Base analysis of differences on...";
inline constexpr const char* CriterionGroupCaption =
    "An abnormally low score (and abnormally large score difference) is defined as being "
    "exhibited by less than...";
inline constexpr const char* ComputeCaption = "Compute";
// With its trailing blank, as the worksheet has always shown it.
inline constexpr const char* ClearDataCaption = "Clear Data ";
inline constexpr const char* ExitCaption = "Exit";

// Asked by either window's Exit; only Yes ends the program.
inline constexpr const char* ExitQuestion = "Exit from program?";
