#pragma once

#include <QPalette>

class QPainter;
class QRect;

// The mark of the control that has the keyboard: a ring two pixels wide along the inside
// of `outer`, dark where it lies on a light colour (`behind`, the palette's colour the
// ring covers) and light on a dark one, so that it stands out from the unfocused look by
// well over 3:1 in either scheme.
void DrawFocusRing(QPainter& painter, const QRect& outer, const QPalette& palette,
                   QPalette::ColorRole behind);
