#pragma once

#include <QProxyStyle>

// The platform's style, with two changes.
//
// For keyboard users: a focused push button carries a ring two pixels wide just inside its
// border, dark on a light button and light on a dark one, so that the button the keyboard
// acts on stands out at a glance. The style's own focus sign, a one-pixel change of the
// border's colour, is easily missed.
//
// For a quick start: the arrow a menu bar shows when its menus do not fit is drawn here
// rather than read from a picture, since reading the first picture makes Qt load every
// image-format plug-in, and the viewer's menu bar is made before the worksheet shows.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
