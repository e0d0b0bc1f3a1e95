/*
 * Puts the texts of a context together: a stopped engine adds its notice to the spoken summary but
 * takes over the small line entirely.
 */
#include "gui/widgets/NVWidgetContext.h"

#include <QStringList>

namespace nv {

QString NVWidgetContext::spoken() const
{
    QStringList parts{words().spoken};
    if (engineStopped())
        parts << words().notAnswering;
    // An empty text would leave a stray ". " in the joined summary.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(". "));
}

std::optional<QString> NVWidgetContext::smallLine() const
{
    const auto& w = words();
    if (engineStopped())
        return w.notAnswering;
    if (improvement.mood && !improvement.mood->shortLine.isEmpty())
        return improvement.mood->shortLine;
    for (const std::optional<QString>& t : {w.wonBack, w.firstWeek, w.best})
        if (t)
            return t;
    return w.streak;
}

} // namespace nv
