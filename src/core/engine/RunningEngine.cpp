#include "core/engine/RunningEngine.h"

#include "core/base/JSONRead.h"
#include "core/base/WholeNumber.h"

#include <QRegularExpression>

namespace nv {

RunningEngine& RunningEngine::shared()
{
    static RunningEngine engine;
    return engine;
}

std::optional<qint64> RunningEngine::version() const
{
    QMutexLocker locker(&m_lock);
    return m_version;
}

void RunningEngine::setVersion(std::optional<qint64> version)
{
    QMutexLocker locker(&m_lock);
    m_version = version;
}

std::optional<qint64> RunningEngine::versionFromPing(const std::optional<QJsonObject>& reply)
{
    if (!reply || !JSONRead::bool_(reply->value(QStringLiteral("ok"))).value_or(false))
        return std::nullopt;
    const QJsonValue member = reply->value(QStringLiteral("version"));
    QString text;
    if (member.isString())
        text = member.toString();
    else if (member.isDouble())
        text = JSONRead::string(member).value_or(QString());
    else
        return std::nullopt;

    static const QRegularExpression blanks(QStringLiteral("^[ \\t]+|[ \\t]+$"));
    text.remove(blanks);
    const std::optional<qint64> version = WholeNumber::parse(text);
    if (!version || *version < 1)
        return std::nullopt;
    return version;
}

} // namespace nv
