/*
 * Centres a window by its current size, which must therefore be settled before PlaceCentred is
 * called.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QPoint CentredPlace(const QSize& size, const QRect& available)
{
    const QPoint centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available).topLeft();
    // A width of 1000 in an area 800 wide starting at 0 centres at -100, raised to 0.
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void PlaceCentred(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(CentredPlace(window.size(), screen->availableGeometry()));
}
