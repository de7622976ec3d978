#pragma once

#include <string>
#include <string_view>

// A message box's text on one line, for a terminal or a table cell: every run of line
// breaks and blanks becomes one blank, none is left at either end or just inside
// parentheses. "INPUT ERROR\r\r(  WM  )\r\rData..." reads "INPUT ERROR (WM) Data...".
std::string MessageLine(std::string_view message);
