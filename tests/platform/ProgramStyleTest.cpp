#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The button as it is drawn without and with the focus, in a window that has the keyboard.
struct Looks {
    QImage unfocused;
    QImage focused;
};

Looks LooksOf(const QPalette& palette)
{
    ProgramStyle style;
    QWidget window;
    window.setPalette(palette);
    auto* other = new QPushButton(QStringLiteral("Clear Data "), &window);
    other->setGeometry(220, 6, 161, 37);
    auto* button = new QPushButton(QStringLiteral("Compute"), &window);
    button->setGeometry(28, 6, 165, 37);
    for (QPushButton* each : {button, other})
        each->setStyle(&style);
    window.resize(400, 50);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    Looks looks;
    looks.unfocused = button->grab().toImage();
    button->setFocus();
    looks.focused = button->grab().toImage();
    return looks;
}

// How many pixels in a row, going in from the edge at `from` along `step`, change by 3:1
// or more when the button takes the focus.
int MarkedDepth(const Looks& looks, QPoint from, QPoint step)
{
    int depth = 0;
    int best = 0;
    for (QPoint p = from; looks.focused.rect().contains(p) && (p - from).manhattanLength() < 10;
         p += step) {
        const bool marked = Contrast(looks.focused.pixel(p), looks.unfocused.pixel(p)) >= 3.0;
        depth = marked ? depth + 1 : 0;
        best = std::max(best, depth);
    }
    return best;
}

TEST(FocusMark, AFocusedButtonStandsOutAllRoundAtThreeToOneOrMore)
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    const struct {
        const char* rule;
        QPalette palette;
    } rows[] = {
        {"a light button gets a dark mark", QApplication::palette()},
        {"a dark button gets a light mark", dark},
    };
    for (const auto& row : rows) {
        const Looks looks = LooksOf(row.palette);
        ASSERT_EQ(looks.focused.size(), looks.unfocused.size());
        const QRect r = looks.focused.rect();
        const QPoint middle = r.center();
        // Two pixels or more, on every side: thick enough to see at a glance.
        EXPECT_GE(MarkedDepth(looks, {middle.x(), r.top()}, {0, 1}), 2) << row.rule << ": top";
        EXPECT_GE(MarkedDepth(looks, {middle.x(), r.bottom()}, {0, -1}), 2) << row.rule;
        EXPECT_GE(MarkedDepth(looks, {r.left(), middle.y()}, {1, 0}), 2) << row.rule;
        EXPECT_GE(MarkedDepth(looks, {r.right(), middle.y()}, {-1, 0}), 2) << row.rule;
        EXPECT_GE(MarkedDepth(looks, {r.left() + 10, r.top()}, {0, 1}), 2) << row.rule;
    }
}

TEST(FocusMark, AnUnfocusedButtonLooksAsTheStyleDrawsIt)
{
    ProgramStyle style;
    QPushButton marked(QStringLiteral("Exit"));
    QPushButton plain(QStringLiteral("Exit"));
    marked.setStyle(&style);
    for (QPushButton* button : {&marked, &plain})
        button->resize(161, 37);
    EXPECT_EQ(marked.grab().toImage(), plain.grab().toImage());
}

} // namespace
