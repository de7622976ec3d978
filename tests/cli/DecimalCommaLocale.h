#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

using EnvironmentSettings = std::vector<std::pair<std::string, std::string>>;

// Settings under which a program's regional decimal mark is a comma: an installed German
// or French locale, or else a German one compiled into `scratchFolder` with localedef.
// Without either, nothing, and `reason` says why.
std::optional<EnvironmentSettings> DecimalCommaEnvironment(const std::string& scratchFolder,
                                                           std::string& reason);
