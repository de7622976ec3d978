#include "MemoField.h"

#include "FocusRing.h"

#include <QPainter>

MemoField::MemoField(QWidget* parent) : QPlainTextEdit(parent) {}

void MemoField::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    DrawFocusRing(painter, viewport()->rect(), palette(), QPalette::Base);
}

// The text control repaints only what it changed; the ring comes and goes all round.
void MemoField::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void MemoField::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}
