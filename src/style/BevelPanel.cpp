/*
 * Gives a frame the Panel shape with the caller's shadow, at fixed coordinates in its parent.
 */
#include "BevelPanel.h"

BevelPanel::BevelPanel(QWidget* parent, QFrame::Shadow bevel, const QRect& place) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | bevel);
    setGeometry(place);
}
