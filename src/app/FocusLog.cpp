#include "app/FocusLog.h"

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
        if (now)
            qCDebug(lcKeys).noquote() << "focus" << now->objectName() << '|' << now->accessibleName();
    });
}

} // namespace nv::FocusLog
