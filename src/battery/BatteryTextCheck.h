#pragma once

#include <string>
#include <string_view>

// Deepest nesting of keys, lists and tables that a battery file is read with. A battery
// needs four levels (indices, its list, an Index's table, the key in it); the TOML reader
// descends once per level, so a file of thousands of dotted keys (a.a.a...) would exhaust
// its stack.
inline constexpr int DeepestBatteryNesting = 8;

// What makes a battery file's text unfit to reach the TOML reader: another encoding than
// UTF-8 (UTF-16 or UTF-32, as some editors save), or nesting deeper than
// DeepestBatteryNesting, with the line where it goes too deep. "" when there is nothing.
std::string BatteryTextProblem(std::string_view text);
