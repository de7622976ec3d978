// The mark of the control that has the keyboard, measured from the pixels drawn.
#include "style/ProgramStyle.h"

#include "accessibility/AnnouncedLineEdit.h"
#include "style/MemoField.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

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

// Each kind of control the keyboard reaches, made as the windows make it.
using MakeControl = std::function<QWidget*(QWidget& window)>;

QFont WindowFont(bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

QWidget* PushButton(QWidget& window)
{
    auto* button = new QPushButton(QStringLiteral("Compute"), &window);
    button->setFont(WindowFont(true));
    button->setGeometry(28, 6, 165, 37);
    return button;
}

QWidget* ScoreField(QWidget& window)
{
    auto* field = new AnnouncedLineEdit(&window);
    field->setFont(WindowFont(true));
    field->setText(QStringLiteral("100"));
    field->setGeometry(28, 6, 56, 24);
    return field;
}

QWidget* RadioItem(QWidget& window)
{
    auto* item = new QRadioButton(QStringLiteral("5% of normal population"), &window);
    item->setFont(WindowFont(false));
    item->setGeometry(28, 6, item->sizeHint().width() + 8, 22);
    return item;
}

QWidget* Report(QWidget& window)
{
    auto* memo = new MemoField(&window);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString lines;
    for (int line = 0; line < 30; ++line)
        lines += QStringLiteral(" Verbal Comprehension Index   100   50.00\n");
    memo->setPlainText(lines);
    memo->setGeometry(28, 6, 360, 120);
    return memo;
}

QPalette DarkPalette()
{
    QPalette dark = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base})
        dark.setColor(role, QColor(53, 53, 53));
    for (const QPalette::ColorRole role :
         {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// The control as it is drawn without and with the focus, in a window that has the
// keyboard, where the focus arrived from another control by Tab.
struct Looks {
    QImage unfocused;
    QImage focused;
};

Looks LooksOf(const MakeControl& make, const QPalette& palette)
{
    ProgramStyle style;
    QWidget window;
    window.setPalette(palette);
    QWidget* other = new QPushButton(QStringLiteral("Clear Data "), &window);
    other->setGeometry(28, 140, 161, 37);
    QWidget* control = make(window);
    for (QWidget* each : {control, other})
        each->setStyle(&style);
    window.resize(420, 190);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus(Qt::TabFocusReason);
    Looks looks;
    looks.unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    looks.focused = control->grab().toImage();
    return looks;
}

// Going in from the edge at `from` along `step`, how many pixels in a row the first mark
// met is thick, a mark being a change of 3:1 or more when the control takes the focus.
int MarkThickness(const Looks& looks, QPoint from, QPoint step)
{
    int thickness = 0;
    for (QPoint p = from; looks.focused.rect().contains(p); p += step) {
        const bool marked = Contrast(looks.focused.pixel(p), looks.unfocused.pixel(p)) >= 3.0;
        if (marked)
            ++thickness;
        else if (thickness > 0)
            break;
    }
    return thickness;
}

const struct {
    const char* rule;
    MakeControl make;
} Controls[] = {
    {"a push button", PushButton},
    {"a score field", ScoreField},
    {"a radio button, around its caption", RadioItem},
    {"the report", Report},
};

TEST(FocusMark, AFocusedControlStandsOutAllRoundAtThreeToOneOrMore)
{
    const struct {
        const char* rule;
        QPalette palette;
    } schemes[] = {
        {"light colours get a dark mark", QApplication::palette()},
        {"dark colours get a light mark", DarkPalette()},
    };
    for (const auto& control : Controls) {
        for (const auto& scheme : schemes) {
            SCOPED_TRACE(std::string(control.rule) + "; " + scheme.rule);
            const Looks looks = LooksOf(control.make, scheme.palette);
            ASSERT_EQ(looks.focused.size(), looks.unfocused.size());
            const QRect r = looks.focused.rect();
            const QPoint middle = r.center();
            // Two pixels or more, on every side: thick enough to see at a glance.
            EXPECT_GE(MarkThickness(looks, {middle.x(), r.top()}, {0, 1}), 2) << "top";
            EXPECT_GE(MarkThickness(looks, {middle.x(), r.bottom()}, {0, -1}), 2) << "bottom";
            EXPECT_GE(MarkThickness(looks, {r.left(), middle.y()}, {1, 0}), 2) << "left";
            EXPECT_GE(MarkThickness(looks, {r.right(), middle.y()}, {-1, 0}), 2) << "right";
        }
    }
}

// The mark is all the style changes: without the focus each control looks as the
// platform's style draws it.
TEST(FocusMark, AnUnfocusedControlLooksAsThePlatformDrawsIt)
{
    ProgramStyle style;
    const struct {
        const char* rule;
        std::function<QWidget*()> marked;
        std::function<QWidget*()> plain;
    } rows[] = {
        {"a push button", [] { return new QPushButton(QStringLiteral("Exit")); },
         [] { return new QPushButton(QStringLiteral("Exit")); }},
        {"a line edit", [] { return new AnnouncedLineEdit(nullptr); },
         [] { return new QLineEdit; }},
        {"a radio button", [] { return new QRadioButton(QStringLiteral("1% of population")); },
         [] { return new QRadioButton(QStringLiteral("1% of population")); }},
        {"a memo", [] { return new MemoField(nullptr); }, [] { return new QPlainTextEdit; }},
    };
    for (const auto& row : rows) {
        const std::unique_ptr<QWidget> marked(row.marked());
        const std::unique_ptr<QWidget> plain(row.plain());
        marked->setStyle(&style);
        for (QWidget* control : {marked.get(), plain.get()})
            control->resize(161, 37);
        EXPECT_EQ(marked->grab().toImage(), plain->grab().toImage()) << row.rule;
    }
}

} // namespace
