#pragma once

#include <QProxyStyle>

// The platform's style, with one addition for keyboard users: a focused push button
// carries a ring two pixels wide just inside its border, dark on a light button and light
// on a dark one, so that the button the keyboard acts on stands out at a glance. The
// style's own focus sign, a one-pixel change of the border's colour, is easily missed.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
