#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Names each case of a table of cases after its `rule`, in words run together ("a whole
// number" becomes AWholeNumber), so that a run lists the rule a case checks, and not the
// case's bytes, whose padding may differ from one run to the next.
struct NamedByRule {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        bool wordStarts = true;
        for (const char c : std::string(info.param.rule)) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (!std::isalnum(u)) {
                wordStarts = true;
                continue;
            }
            name += wordStarts ? static_cast<char>(std::toupper(u)) : c;
            wordStarts = false;
        }
        return name;
    }
};
