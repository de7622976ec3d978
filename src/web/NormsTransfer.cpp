#include "NormsTransfer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

// The method line, then one line per table of numbers: the deviations' spreads, the
// differences' variances, and the low, deviation and difference percents per criterion.

namespace {

// For the norms to write and for those to fill.
template <typename Norms>
auto Tables(Norms& norms)
{
    using Table = decltype(&norms.deviationSD);
    std::vector<Table> tables{&norms.deviationSD, &norms.differenceVariance};
    for (const Table kind :
         {norms.lowPercents, norms.deviationPercents, norms.differencePercents})
        for (int c = 0; c < CriterionCount; ++c)
            tables.push_back(&kind[c]);
    return tables;
}

} // namespace

std::string NormsAsText(const BatteryNorms& norms)
{
    std::string text = norms.methodLine + '\n';
    for (const std::vector<double>* table : Tables(norms)) {
        for (const double value : *table) {
            char number[64];
            std::snprintf(number, sizeof number, "%a ", value);
            text += number;
        }
        text += '\n';
    }
    return text;
}

BatteryNorms NormsFromText(const std::string& text)
{
    BatteryNorms norms;
    std::istringstream lines(text);
    std::getline(lines, norms.methodLine);
    for (std::vector<double>* table : Tables(norms)) {
        std::string line;
        std::getline(lines, line);
        std::istringstream numbers(line);
        std::string number;
        while (numbers >> number)
            table->push_back(std::strtod(number.c_str(), nullptr));
    }
    return norms;
}
