// The functions of the page's Matrix Entry dialog: the battery it opens with, and the
// battery as entered, checked as the desktop's dialog checks it, for Save As and OK. The
// parts of a battery cross as one text, each part ended by a line feed: the name, the
// source, the number of Indices, each Index's name, abbreviation, lowest and highest
// score, then the correlations row by row.

#include "BatteryInUse.h"

#include "battery/BatteryCheck.h"
#include "battery/BatteryFile.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

std::optional<Battery> entered;
std::string message;
std::string returned;

// The start's mean and SD are kept as they are.
Battery Start(int fromBatteryInUse)
{
    return fromBatteryInUse != 0 ? *BatteryInUse() : Wais3Battery();
}

// As the desktop's dialog shows a number: six significant digits.
std::string EntryText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

double NumberPart(std::istream& parts)
{
    std::string line;
    std::getline(parts, line);
    return std::strtod(line.c_str(), nullptr);
}

} // namespace

extern "C" {

// The parts the dialog opens with: the battery in use when `fromBatteryInUse`, else the
// built-in WAIS-III.
EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixStart(int fromBatteryInUse)
{
    const Battery start = Start(fromBatteryInUse);
    returned = start.name + '\n' + start.source + '\n' + std::to_string(start.indexCount()) + '\n';
    for (const BatteryIndex& index : start.indices)
        returned += index.name + '\n' + index.abbreviation + '\n' + EntryText(index.lowest) + '\n' +
                    EntryText(index.highest) + '\n';
    for (const std::vector<double>& row : start.correlations)
        for (const double cell : row)
            returned += EntryText(cell) + '\n';
    return returned.c_str();
}

// Checks the battery entered (its numbers already read): 1 when it can be used, else -1
// with the warning from brelvoxMatrixMessage.
EMSCRIPTEN_KEEPALIVE int brelvoxMatrixCheck(const char* partsText, int fromBatteryInUse)
{
    std::istringstream parts(partsText);
    Battery battery = Start(fromBatteryInUse);
    battery.indices.clear();
    battery.correlations.clear();
    std::getline(parts, battery.name);
    std::getline(parts, battery.source);
    const int count = static_cast<int>(NumberPart(parts));
    for (int i = 0; i < count; ++i) {
        BatteryIndex index;
        std::getline(parts, index.name);
        std::getline(parts, index.abbreviation);
        index.lowest = NumberPart(parts);
        index.highest = NumberPart(parts);
        battery.indices.push_back(index);
    }
    for (int r = 1; r < count; ++r) {
        battery.correlations.emplace_back();
        for (int c = 0; c < r; ++c)
            battery.correlations.back().push_back(NumberPart(parts));
    }
    message = BatteryProblem(battery);
    if (!message.empty())
        return -1;
    entered = battery;
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixMessage()
{
    return message.c_str();
}

// The checked battery as the desktop's Save As writes it.
EMSCRIPTEN_KEEPALIVE const char* brelvoxMatrixFileText()
{
    returned = BatteryFileText(*entered);
    return returned.c_str();
}

// Makes the checked battery the one in use: 1, or 0 when it is the built-in WAIS-III.
EMSCRIPTEN_KEEPALIVE int brelvoxUseMatrixBattery()
{
    BatteryInUse() = entered;
    return IsWais3(*entered) ? 0 : 1;
}

} // extern "C"
