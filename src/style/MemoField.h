#pragma once

#include <QPlainTextEdit>

// A multi-line text field that shows when it has the keyboard: a focus ring (see
// DrawFocusRing) along the inside of its text area. The style cannot draw one there, and
// the field's frame is a single pixel, which a wider one would take from the text, so the
// field draws the ring over its text area's edge, where the document's margin keeps the
// letters clear of it. Without the ring the focused field showed nothing but its caret.
class MemoField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoField(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
