#include "app/FocusLog.h"

#include "gui/kit/NVFocusRing.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>

namespace nv::FocusLog {

namespace {
Q_LOGGING_CATEGORY(lcKeys, "nv.keys", QtWarningMsg)
}

void start()
{
    if (!lcKeys().isDebugEnabled())
        return;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // Told too, so a reader of the log never takes a closed window's control for the focus.
        if (!now) {
            qCDebug(lcKeys).noquote() << "focus (none) |";
        } else {
            // What a screen reader says of it: a button without a name of its own is read by its text.
            const QAccessibleInterface* said = QAccessible::queryAccessibleInterface(now);
            qCDebug(lcKeys).noquote() << "focus" << now->objectName() << '|'
                                      << (said ? said->text(QAccessible::Name) : now->accessibleName());
            // Whether the person sees where the keys are.
            if (NVFocusRing::keyboardFocus(now))
                qCDebug(lcKeys).noquote() << "ring shown" << now->objectName();
        }
    });
}

} // namespace nv::FocusLog
