#pragma once

#include <string>
#include <vector>

// Several texts cross from the page as one, each ended by a line feed.
std::vector<std::string> SplitJoinedTexts(const char* joined);
