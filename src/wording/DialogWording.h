#pragma once

#include <string>
#include <string_view>

// The words of the program's message boxes and the buttons its dialogs share.

inline constexpr const char* WarningCaption = "Warning";
inline constexpr const char* ConfirmCaption = "Confirm";
inline constexpr const char* OkCaption = "OK";
inline constexpr const char* YesCaption = "Yes";
inline constexpr const char* NoCaption = "No";
inline constexpr const char* CancelCaption = "Cancel";

// The application's error display tells a failure's message as a sentence.
inline constexpr const char* ErrorDisplayPattern = "%1.";
std::string ErrorDisplayText(std::string_view message);
