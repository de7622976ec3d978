#pragma once

#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <array>
#include <string>
#include <vector>

// The options of another battery than the built-in WAIS-III: --battery FILE, whose Indices
// take the score operands (as many as it has), and --base-rates.
class BatteryOptions {
public:
    BatteryOptions(CLI::App& app, CLI::Option* batch, CLI::Option* chart, CLI::Option* pdf,
                   CLI::Option* output, CLI::Option* notes);

    // The options keep pointers to the members.
    BatteryOptions(const BatteryOptions&) = delete;
    BatteryOptions& operator=(const BatteryOptions&) = delete;

    bool given() const { return m_battery->count() > 0; }

    // Puts the parsed values in the request; `scores` are the four operands' options.
    void fill(ReportRequest& request, const std::array<CLI::Option*, 4>& scores) const;

private:
    std::string m_path;
    bool m_baseRates = false;
    std::vector<std::string> m_moreScores;
    CLI::Option* m_battery = nullptr;
};
