#pragma once

#include "analysis/Battery.h"

#include <stdexcept>
#include <string>

// A battery file: TOML that a clinician writes by hand from a test's manual.
//
//     name = "WAIS-III"
//     source = "..."          # optional
//     mean = 100              # optional, 100 by default
//     sd = 15                 # optional, 15 by default
//     indices = [ { name = "...", abbreviation = "VC", lowest = 50, highest = 150 }, ... ]
//                     # each may add reliability = 0.94: every Index, or none
//     correlations = [ [0.67], [0.65, 0.63], ... ]   # lower triangle, row by row

// A battery file's name ends in the first; the program opens files with either ending.
inline constexpr const char* BatteryFileSuffix = ".brelvox.toml";
inline constexpr const char* TomlFileSuffix = ".toml";

// A file that is not TOML, or not a usable battery; the message names the line or the value.
struct BatteryFileError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Reads and checks a battery (BatteryProblem), no larger than a battery file may be;
// throws BatteryFileError.
Battery ParseBatteryText(const std::string& text);

// Throws IoError when the file cannot be read, BatteryFileError when it is no battery.
Battery ReadBatteryFile(const std::string& path);

// The battery as a file's text, which ParseBatteryText reads back to the same battery.
std::string BatteryFileText(const Battery& battery);

// Replaces the file at once (files/FileReplacement); throws IoError.
void WriteBatteryFile(const std::string& path, const Battery& battery);
