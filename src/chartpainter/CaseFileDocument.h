#pragma once

#include "chart/ProfileChartContent.h"

#include <string>

// The bytes of the case file's PDF on A4: the profile chart with its caption on the first
// page, then `reportText` (lines ended by line feeds, as the results viewer holds them) line
// for line in Liberation Mono, embedded, at the largest size up to 10 points at which its
// longest line fits the page's width. Below 7 points text would be too small to read, so a
// line still too wide at 7 points carries on in the next printed line, under the line's
// text (a note inside the notes' column). Every page carries its number. Needs a
// QGuiApplication for its fonts. Raises RenderingFailure when it cannot be drawn.
std::string RenderCaseFileDocument(const ProfileChartContent& chart, const std::string& reportText);
