#include "gui/growth/GrowthRebuild.h"

#include "gui/kit/NVStack.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace nv::GrowthFocus {

QString heldIn(const QWidget* host)
{
    for (const QWidget* w = QApplication::focusWidget(); w && w != host; w = w->parentWidget()) {
        if (!host->isAncestorOf(w))
            return {};
        if (!w->objectName().isEmpty())
            return w->objectName();
    }
    return {};
}

void giveBack(QWidget* host, const QString& name)
{
    if (name.isEmpty())
        return;
    // A field hands the focus on to its editor.
    if (auto* again = host->findChild<QWidget*>(name))
        again->setFocus();
}

void rebuild(QWidget* host, QVBoxLayout* rows, const std::function<void()>& build)
{
    const QString focused = heldIn(host);
    nvEmpty(rows);
    build();
    giveBack(host, focused);
}

} // namespace nv::GrowthFocus
