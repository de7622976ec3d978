#pragma once

#include <QFrame>

// A panel drawn with a raised or lowered bevel, grouping the controls placed on it.
// Assistive technology meets it as a plain panel: a bare frame would be announced as a
// window frame, and screen readers then treat the controls on it as lying in another,
// inactive window and stay silent while the user moves among them.
class BevelPanel : public QFrame {
    Q_OBJECT

public:
    BevelPanel(QWidget* parent, QFrame::Shadow bevel, const QRect& place);
};
