#pragma once

#include <string>
#include <string_view>

// The bytes of a saved results file, as Save Output writes the viewer's text and as the
// tool writes --output and --reports: `text` with every line feed written as CR LF, and
// nothing else changed or added.
std::string SavedReportBytes(std::string_view text);
