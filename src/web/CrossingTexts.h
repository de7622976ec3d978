#pragma once

#include <string>
#include <vector>

// How texts cross between the page's JavaScript and the core, as UTF-8.

// Several texts cross from the page as one, each ended by a line feed.
std::vector<std::string> SplitJoinedTexts(const char* joined);

// A text handed back to the page: it stays valid until the next text handed back.
const char* ReturnText(std::string text);
