#include "AccessibleInterfaces.h"

#include "style/BevelPanel.h"
#include "LineEditAccessibleInterface.h"
#include "MemoAccessibleInterface.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QAccessibleInterface* OwnInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    // Not the frame that Qt makes of a QFrame: screen readers take a frame for a window.
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    // A spin box speaks for its line edit, as Qt has it.
    auto* field = qobject_cast<QLineEdit*>(widget);
    if (field != nullptr && field->objectName() != QLatin1String("qt_spinbox_lineedit"))
        return new LineEditAccessibleInterface(field);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return new MemoAccessibleInterface(memo);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(OwnInterface);
}
