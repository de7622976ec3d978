#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Hands every `Watched` widget that receives an event of `type` to `onEvent`, before the
// widget itself sees it, while the watcher lives. A widget being shown (QEvent::Show) is not
// yet on screen, and a box run with exec() has not yet started its own event loop: what is
// to answer the box is to be posted from here, not done.
template <class Watched> class WidgetEventWatcher : public QObject {
public:
    WidgetEventWatcher(QEvent::Type type, std::function<void(Watched&)> onEvent)
        : m_type(type), m_onEvent(std::move(onEvent))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == m_type)
            if (auto* widget = qobject_cast<Watched*>(receiver))
                m_onEvent(*widget);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(Watched&)> m_onEvent;
};
