#pragma once

#include <QScrollArea>
#include <QSize>

// The client area of a window laid out at one size in pixels, inside a scroll area that
// lets the user reach every control where the window would be larger than the room its
// screen has for it (on a screen scaled 2x, for one). Where the window fits, the client
// fills it exactly from its top-left corner, with no frame and no scroll bars, so that every
// control lies where it always did. Whichever way the keyboard focus moves to a control in
// the client, the client scrolls to show it whole.
//
// The window holds the scroll area in a layout of fixed size, with no margins, alone or
// below the layout's menu bar.
class ScrollingClient : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingClient(QWidget* window);
    ~ScrollingClient() override;

    // The widget the window's controls lie on.
    QWidget* client() const { return m_client; }

    // Gives the client its size, and the scroll area the part of it the window can show.
    void setClientSize(const QSize& size);
    // The same for a client laid out by a layout of its own: the size the layout asks for.
    void fitToClientLayout();

    // The part of a client of `size` that fits in `room`, scroll bars of `barWidth` taken in
    // as needed: the whole client where it fits.
    static QSize ShownSize(const QSize& size, const QSize& room, int barWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The room left for the scroll area on the window's screen: its free area less the
    // window's frame and menu bar.
    QSize room() const;
    void fit();
    void showFocus(QWidget* now);

    QWidget* m_client;
    QMetaObject::Connection m_focusWatch;
};
