/*
 * Fills the viewer's caption and its note of a saved file from their patterns.
 */
#include "ViewerWording.h"

#include "TextPattern.h"

std::string ResultsViewerCaption(std::string_view programTitle)
{
    return FillPattern(ResultsViewerPattern, {programTitle});
}

std::string SavedConfirmation(std::string_view fileName)
{
    return FillPattern(SavedPattern, {fileName});
}
