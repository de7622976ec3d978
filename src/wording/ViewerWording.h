#pragma once

#include <string>
#include <string_view>

// The results viewer's words: its captions, its menu and buttons, the names it proposes
// for saved files, and its message.

// Before the first Compute gives it the program's title.
inline constexpr const char* ViewerStartCaption = "Output";
// The caption names the battery in use by its program title.
inline constexpr const char* ResultsViewerPattern = "Results viewer: %1";
std::string ResultsViewerCaption(std::string_view programTitle);

inline constexpr const char* PrinterMenuCaption = "Printer options...";
inline constexpr const char* PrintAllItem = "Print All";
inline constexpr const char* PrintSelectionItem = "Print Selection";
inline constexpr const char* SaveAllPdfItem = "Save All as PDF...";
inline constexpr const char* SaveSelectionPdfItem = "Save Selection as PDF...";

// What a screen reader calls the report text.
inline constexpr const char* ReportName = "Results report";
inline constexpr const char* SaveOutputCaption = "Save Output";
inline constexpr const char* ClearResultsCaption = "Clear Results";
inline constexpr const char* ReturnCaption = "Return to Worksheet";

// Told once a file has been saved, with the file's name.
inline constexpr const char* SavedPattern = "Saved to %1";
std::string SavedConfirmation(std::string_view fileName);

inline constexpr const char* SavedReportFileName = "results.txt";
inline constexpr const char* SavedReportFilter = "*.txt";
inline constexpr const char* SavedPdfFileName = "results.pdf";
inline constexpr const char* SavedPdfFilter = "*.pdf";

// Print Selection, or a save of the selection, with nothing selected.
inline constexpr const char* NoSelectionMessage = "You have not selected any text.";
