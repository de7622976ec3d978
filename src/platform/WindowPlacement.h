#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of `size` opens in the free area of a screen: centred, except that a
// window wider or taller than that area starts at its left or top edge, so that the title
// bar and the window's top-left corner stay on the screen (on a screen scaled up, the
// fixed-size windows can be larger than the screen).
QPoint CentredPlace(const QSize& size, const QRect& available);

// Moves the top-level `window` there on the screen it opens on.
void PlaceCentred(QWidget& window);
