#pragma once

#include <QProxyStyle>

// The platform's style, with two changes.
//
// For keyboard users: the control the keyboard acts on carries a focus ring (see
// DrawFocusRing), so that it stands out at a glance: a push button just inside its border,
// a line edit along the inside of its frame, a radio button or check box around its
// caption. The style's own focus signs, a change of a border's colour or a faint frame
// around the caption shown only after a key moved the focus, are easily missed.
// Multi-line text fields mark their focus themselves (MemoField).
//
// For a quick start: the arrow a menu bar shows when its menus do not fit is drawn here
// rather than read from a picture, since reading the first picture makes Qt load every
// image-format plug-in, and the viewer's menu bar is made before the worksheet shows.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
