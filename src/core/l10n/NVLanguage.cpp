#include "core/l10n/NVLanguage.h"

#include "core/base/Prefs.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiStrings.h"

#include <QLocale>
#include <QMutex>
#include <QSet>

namespace nv::NVLanguage {

namespace {
QMutex& lock()
{
    static QMutex m;
    return m;
}
std::function<QStringList()>& source()
{
    static std::function<QStringList()> f;
    return f;
}
} // namespace

QStringList preferred()
{
    std::function<QStringList()> f;
    {
        QMutexLocker locker(&lock());
        f = source();
    }
    if (f)
        return f();
    // The desktop's languages come from the environment the program started
    // in; asking the system locale again on every lookup of a text's script
    // cost more than the lookup itself.
    static const QStringList system = QLocale::system().uiLanguages();
    return system;
}

void setPreferredSource(std::function<QStringList()> f)
{
    QMutexLocker locker(&lock());
    source() = std::move(f);
}

QString storedPick()
{
    return Prefs::shared().text(QStringLiteral("nv.language")).value_or(QStringLiteral("auto"));
}

QString current()
{
    const QString stored = storedPick();
    QSet<QString> ready;
    for (const auto& l : QuobiLanguages::ready())
        ready.insert(l.code);
    if (stored != u"auto" && ready.contains(stored))
        return stored;
    for (const QString& p : preferred()) {
        const QString base = QuobiStrings::baseCode(p);
        if (ready.contains(base))
            return base;
    }
    return QStringLiteral("en");
}

} // namespace nv::NVLanguage
