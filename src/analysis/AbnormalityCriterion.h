#pragma once

#include <array>
#include <optional>

// What makes a result abnormal under one criterion: the share of the normal population
// that shows it, the one-tailed cut-off for an abnormally low z-score, and the two-tailed
// critical value for a standardized deviation or difference.
struct CriterionDefinition {
    const char* itemText;        // "25% of normal population", as the worksheet lists it
    const char* populationShare; // "25%"
    double lowCutoff;
    double criticalValue;
};

inline constexpr int CriterionCount = 7;

// Criterion 1 uses exactly one standard deviation as its cut-off, and the two-tailed value
// for that same share (about 15.866%) as its critical value.
inline constexpr std::array<CriterionDefinition, CriterionCount> CriterionTable = {{
    {"25% of normal population", "25%", -0.67449, 1.150349},
    {"15.87% of normal population (corresponds to one SD)", "15.87%", -1.0, 1.40961},
    {"15% of normal population", "15%", -1.0364334, 1.4395315},
    {"10% of normal population", "10%", -1.281552, 1.644854},
    {"5% of normal population", "5%", -1.644854, 1.959964},
    {"2% of normal population", "2%", -2.053749, 2.326348},
    {"1% of normal population", "1%", -2.326348, 2.575829},
}};

// One of the seven criteria, known by its item index 0..6 in CriterionTable (and in the
// worksheet's list of them).
class AbnormalityCriterion {
public:
    // 5%: the worksheet's choice at start-up, and the choice wherever none is made.
    constexpr AbnormalityCriterion() = default;
    // `itemIndex` must be 0..6; FromItemIndex checks one that comes from outside.
    constexpr explicit AbnormalityCriterion(int itemIndex) : m_itemIndex(itemIndex) {}

    static std::optional<AbnormalityCriterion> FromItemIndex(int itemIndex)
    {
        if (itemIndex < 0 || itemIndex >= CriterionCount)
            return std::nullopt;
        return AbnormalityCriterion(itemIndex);
    }

    constexpr int itemIndex() const { return m_itemIndex; }
    constexpr const CriterionDefinition& definition() const { return CriterionTable[m_itemIndex]; }

    constexpr bool operator==(AbnormalityCriterion other) const
    {
        return m_itemIndex == other.m_itemIndex;
    }

private:
    int m_itemIndex = 4;
};
