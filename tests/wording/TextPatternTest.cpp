/*
 * Runs a table of patterns through FillPattern and compares each result with the text expected,
 * edge cases such as missing or empty arguments included.
 */
#include "wording/TextPattern.h"

#include <gtest/gtest.h>

namespace {

TEST(TextPattern, FillsEachPlaceWithItsArgument)
{
    // Places count from 1: "%2 before %1" with "one", "two" gives "two before one".
    const struct {
        const char* rule;
        const char* pattern;
        std::vector<std::string_view> arguments;
        const char* text;
    } rows[] = {
        {"places in any order", "%2 before %1", {"one", "two"}, "two before one"},
        {"a place used twice", "%1 and %1", {"it"}, "it and it"},
        {"an argument holding a place is not filled again", "%1!", {"%1"}, "%1!"},
        {"a place without its argument stays", "%1 of %2", {"one"}, "one of %2"},
        {"a percent sign that marks no place stays", "50% of %1 is %", {"x"}, "50% of x is %"},
        {"an empty argument leaves nothing", "[%1]", {""}, "[]"},
    };
    // A mismatch doesn't end the loop, so one run names every failing rule.
    for (const auto& row : rows)
        EXPECT_EQ(FillPattern(row.pattern, row.arguments), row.text) << row.rule;
}

} // namespace
