/*
 * Turns a ping answer into an engine version and keeps the latest one for the whole process.
 * versionFromPing() only parses and stores nothing; a result reaches version() through
 * setVersion(), where nullopt clears the stored value. One mutex guards that value for both sides.
 */
#include "core/engine/RunningEngine.h"

#include "core/base/JSONRead.h"
#include "core/base/WholeNumber.h"

namespace nv {

namespace {

// The text without the spaces and tabs at either end. (A line feed stays;
// the number reader then refuses the text, as it always has.)
QStringView withoutEndBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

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
    // An "ok" that cannot be read as a boolean counts as false.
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

    // A text " 12 " is trimmed to "12" before it is parsed. A value below 1, such as 0, is treated
    // as no version at all.
    const std::optional<qint64> version = WholeNumber::parse(withoutEndBlanks(text));
    if (!version || *version < 1)
        return std::nullopt;
    return version;
}

} // namespace nv
