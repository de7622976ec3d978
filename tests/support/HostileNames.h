#pragma once

#include "analysis/Battery.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// The table of hostile texts in batteries/hostile-names.tsv, which the page's tests read
// too: each must reach every output as the very text it is.
struct HostileName {
    std::string rule;
    std::string text;
};

inline std::vector<HostileName> HostileNames()
{
    std::ifstream file(BRELVOX_BATTERY_DIR "/hostile-names.tsv");
    if (!file)
        throw std::runtime_error("cannot read hostile-names.tsv");
    std::vector<HostileName> names;
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        if (!line.empty() && line.front() != '#' && tab != std::string::npos)
            names.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return names;
}

// A battery of three Indices whose name, source and Index names are all `text`.
inline Battery HostileBattery(const std::string& text)
{
    Battery battery;
    battery.name = text;
    battery.source = text;
    for (const char* abbreviation : {"A", "B", "C"})
        battery.indices.push_back({text, abbreviation, 50, 150});
    battery.correlations = {{0.5}, {0.5, 0.5}};
    return battery;
}
