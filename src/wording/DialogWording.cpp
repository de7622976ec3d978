/*
 * Gives a failure's message the full stop it comes without.
 */
#include "DialogWording.h"

#include "TextPattern.h"

std::string ErrorDisplayText(std::string_view message)
{
    return FillPattern(ErrorDisplayPattern, {message});
}
