/*
 * Reads a battery's shape and correlations, builds the built-in WAIS-III and tells whether another
 * battery equals it. Correlations are stored once per pair, and the full matrix is filled cell by
 * cell through the same lookup. Comparisons run against one shared constant object.
 */
#include "Battery.h"

#include <algorithm>
#include <cctype>
#include <string_view>

int Battery::indexCount() const
{
    return static_cast<int>(indices.size());
}

int Battery::pairCount() const
{
    const int k = indexCount();
    return k * (k - 1) / 2;
}

double Battery::correlation(int i, int j) const
{
    if (i == j)
        return 1.0;
    // The larger Index picks the row, so (1, 3) and (3, 1) both read correlations[2][1].
    return i > j ? correlations[i - 1][j] : correlations[j - 1][i];
}

std::vector<double> Battery::correlationMatrix() const
{
    const int k = indexCount();
    std::vector<double> matrix;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            matrix.push_back(correlation(i, j));
    return matrix;
}

bool Battery::hasReliabilities() const
{
    // With no Indices the loop below would find none missing and answer true.
    if (indices.empty())
        return false;
    for (const BatteryIndex& index : indices)
        if (!index.reliability)
            return false;
    return true;
}

std::vector<double> Battery::reliabilities() const
{
    std::vector<double> values;
    if (hasReliabilities())
        for (const BatteryIndex& index : indices)
            values.push_back(*index.reliability);
    return values;
}

namespace {

Battery BuiltInWais3()
{
    Battery wais3;
    wais3.name = "WAIS-III";
    wais3.source = "The difference variances of the built-in WAIS-III analysis";
    for (int i = 0; i < IndexCount; ++i)
        wais3.indices.push_back({IndexNames[i].name, IndexNames[i].abbreviation,
                                 static_cast<double>(ScoreRanges[i].lowest),
                                 static_cast<double>(ScoreRanges[i].highest)});
    // Rows follow the later Index, not the order of IndexPairs: the variance 0.94 of VC and PS
    // gives 1 - 0.94 / 2 = 0.53, the first cell of the last row.
    wais3.correlations = {{0.67}, {0.65, 0.63}, {0.53, 0.60, 0.55}};
    return wais3;
}

} // namespace

const Battery& Wais3Battery()
{
    // Asked for every case of a batch: the built-in battery is made once.
    static const Battery wais3 = BuiltInWais3();
    return wais3;
}

bool IsWais3(const Battery& battery)
{
    const Battery& wais3 = Wais3Battery();
    // Numbers must match exactly, without a tolerance. The sizes are compared before the loop,
    // which indexes both lists by the built-in's length.
    if (battery.name != wais3.name || battery.mean != wais3.mean || battery.sd != wais3.sd ||
        battery.correlations != wais3.correlations ||
        battery.indices.size() != wais3.indices.size())
        return false;
    for (std::size_t i = 0; i < wais3.indices.size(); ++i) {
        const BatteryIndex& mine = battery.indices[i];
        const BatteryIndex& theirs = wais3.indices[i];
        if (mine.name != theirs.name || mine.abbreviation != theirs.abbreviation ||
            mine.lowest != theirs.lowest || mine.highest != theirs.highest)
            return false;
    }
    return true;
}

bool IsBuiltInWais3(const Battery& battery)
{
    return IsWais3(battery) && !battery.hasReliabilities();
}

std::vector<IndexPair> BatteryPairs(int indexCount)
{
    std::vector<IndexPair> pairs;
    for (int i = 0; i < indexCount; ++i)
        for (int j = i + 1; j < indexCount; ++j)
            pairs.push_back({i, j});
    return pairs;
}

std::string IndexTitle(const std::string& name)
{
    constexpr std::string_view Word = "index";
    // Compares backwards from the last letter, after the length test, so that a shorter name is
    // not read past its start. The blank required before the word turns "Subindex" into "Subindex
    // Index".
    const bool endsInWord =
        name.size() >= Word.size() &&
        std::equal(Word.rbegin(), Word.rend(), name.rbegin(),
                   [](char word, char typed) {
                       return word == std::tolower(static_cast<unsigned char>(typed));
                   }) &&
        (name.size() == Word.size() || name[name.size() - Word.size() - 1] == ' ');
    return endsInWord ? name : name + " Index";
}
