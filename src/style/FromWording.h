#pragma once

#include <QString>

// A caption or message of the windows' wording, which is UTF-8, as their controls take it.
inline QString FromWording(const char* text)
{
    return QString::fromUtf8(text);
}
