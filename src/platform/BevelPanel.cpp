/*
 * Draws a raised or sunken panel at a fixed place in its parent.
 */
#include "BevelPanel.h"

#include "AccessibleInterfaces.h"

BevelPanel::BevelPanel(QWidget* parent, QFrame::Shadow bevel, const QRect& place) : QFrame(parent)
{
    InstallAccessibleInterfaces();
    setFrameStyle(QFrame::Panel | bevel);
    setGeometry(place);
}
