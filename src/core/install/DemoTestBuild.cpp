#include "core/install/DemoTestBuild.h"

#include "core/engine/NVNamespace.h"

#include <QMutex>

namespace nv::DemoTestBuild {

namespace {
QMutex lock;
std::optional<Case> current;

const QList<QPair<Case, QString>>& names()
{
    static const QList<QPair<Case, QString>> table{{Case::agreement, QStringLiteral("agreement")},
                                                   {Case::renewal, QStringLiteral("renewal")},
                                                   {Case::declined, QStringLiteral("declined")},
                                                   {Case::accepted, QStringLiteral("accepted")},
                                                   {Case::tour, QStringLiteral("tour")}};
    return table;
}
} // namespace

std::optional<Case> state()
{
    QMutexLocker locker(&lock);
    return current;
}

void setState(std::optional<Case> value)
{
    QMutexLocker locker(&lock);
    current = value;
}

QString name(Case c)
{
    for (const auto& [k, n] : names())
        if (k == c)
            return n;
    return {};
}

std::optional<Case> caseFrom(const QString& text)
{
    for (const auto& [k, n] : names())
        if (n == text)
            return k;
    return std::nullopt;
}

QStringList caseNames()
{
    QStringList out;
    for (const auto& entry : names())
        out << entry.second;
    return out;
}

bool testEdition(const QString& channel)
{
    return channel == QLatin1String("test") || state().has_value();
}

bool testEdition()
{
    return testEdition(NVNamespace::channel);
}

QString shownName()
{
    return testEdition() ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
}

} // namespace nv::DemoTestBuild
