/*
 * Builds the header names and the matching text fields that the reliability and profile analyses
 * add to a row of results. The names come from the battery and the values from one result, so only
 * the order of the loops ties a field to its column. A change to one function therefore needs the
 * same change in the other and, for the reliability part, in the column count.
 */
#include "ExtendedColumns.h"

#include "CsvWriting.h"

namespace {

// Must equal the number of names that stand before the profile's four: with 4 Indices and 6 pairs,
// 16 limits + 6 differences + 8 deviation p = 30.
std::size_t ReliabilityColumnCount(const Battery& battery)
{
    const auto k = static_cast<std::size_t>(battery.indexCount());
    return 4 * k + static_cast<std::size_t>(battery.pairCount()) + 2 * k;
}

} // namespace

std::vector<std::string> ExtendedColumnNames(const Battery& battery)
{
    std::vector<std::string> names;
    const auto perIndex = [&](const std::string& suffix) {
        for (const BatteryIndex& index : battery.indices)
            names.push_back(index.abbreviation + suffix);
    };
    // Runs through the Indices once for each limit, the order in which ExtendedFields writes the
    // values.
    for (const char* suffix : {"_ci90Low", "_ci90High", "_ci95Low", "_ci95High"})
        perIndex(suffix);
    for (const IndexPair& pair : BatteryPairs(battery.indexCount()))
        names.push_back(battery.indices[pair.first].abbreviation + "_" +
                        battery.indices[pair.second].abbreviation + "_differenceP");
    perIndex("_deviationP");
    perIndex("_deviationPBonferroni");
    names.insert(names.end(), {"profileD2", "profilePercent", "shapeD2", "shapePercent"});
    return names;
}

std::vector<std::string> ExtendedFields(const ExtendedResult& result, const Battery& battery)
{
    std::vector<std::string> fields;
    if (const std::optional<ReliabilityResult>& reliability = result.reliability) {
        const auto perIndex = [&](double ConfidenceLimits::*limit) {
            for (const ConfidenceLimits& limits : reliability->limits)
                fields.push_back(CsvNumber(limits.*limit));
        };
        for (double ConfidenceLimits::*limit :
             {&ConfidenceLimits::low90, &ConfidenceLimits::high90, &ConfidenceLimits::low95,
              &ConfidenceLimits::high95})
            perIndex(limit);
        for (const ReliableDifference& difference : reliability->differences)
            fields.push_back(CsvNumber(difference.p));
        for (const ReliableDeviation& deviation : reliability->deviations)
            fields.push_back(CsvNumber(deviation.p));
        for (const ReliableDeviation& deviation : reliability->deviations)
            fields.push_back(CsvNumber(deviation.correctedP));
    } else {
        // Empty strings hold the places of the limits and p, so that the profile's four values
        // still land under their own names.
        fields.resize(ReliabilityColumnCount(battery));
    }
    for (double value : {result.profile.profileD2, result.profile.profilePercent,
                         result.profile.shapeD2, result.profile.shapePercent})
        fields.push_back(CsvNumber(value));
    return fields;
}
