#include "batch/CsvWriting.h"
#include "batch/RememberedNumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

// Numbers of every kind the table writes, and more of them than there are places to
// remember them in, each written three times after text already in the record: the text
// is the number's own every time, remembered or pushed out by another number.
TEST(RememberedNumberText, AppendsTheNumbersOwnTextHoweverOftenItReturns)
{
    std::vector<double> numbers = {0.0,   -0.0,         1.0,     -51.400000000000006, 1e-300,
                                   5e-324, DBL_MAX,     -DBL_MIN, 99.53387792819868,  1e21,
                                   123456789012345680.0, 0.1 + 0.2};
    for (int tenths = -20000; tenths <= 20000; ++tenths)
        numbers.push_back(tenths / 10.0);
    int differing = 0;
    for (int round = 0; round < 3; ++round)
        for (const double number : numbers) {
            std::string text = "C00001,";
            AppendRememberedNumberText(text, number);
            differing += text != "C00001," + CsvNumber(number);
        }
    EXPECT_EQ(differing, 0);
}

} // namespace
