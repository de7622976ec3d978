/*
 * Splits and returns texts at the border with the page.
 */
#include "CrossingTexts.h"

std::vector<std::string> SplitJoinedTexts(const char* joined)
{
    std::vector<std::string> texts;
    std::string text;
    // Only a line feed completes a text: "100\n\n95\n" gives "100", "" and "95", while characters
    // after the last line feed are dropped.
    for (const char* c = joined; *c != '\0'; ++c) {
        if (*c == '\n') {
            texts.push_back(text);
            text.clear();
        } else {
            text += *c;
        }
    }
    return texts;
}

const char* ReturnText(std::string text)
{
    static std::string returned;
    returned = std::move(text);
    return returned.c_str();
}
