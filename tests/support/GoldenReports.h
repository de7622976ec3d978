#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reports laid out by hand from the method's worked example, in tests/support/golden: the
// lines as the report must print them, each ended by LF in the file.

inline std::string GoldenReportText(const std::string& name)
{
    std::ifstream file(std::string(BRELVOX_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline std::vector<std::string> GoldenReportLines(const std::string& name)
{
    std::vector<std::string> lines;
    const std::string text = GoldenReportText(name);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}
