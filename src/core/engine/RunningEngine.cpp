#include "core/engine/RunningEngine.h"

#include "core/base/JSONRead.h"
#include "core/base/WholeNumber.h"

namespace nv {

namespace {

// The text without the spaces and tabs at either end. Blanks before a final
// line feed go too, the line feed staying, as they always have.
QString withoutEndBlanks(const QString& text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype from = 0;
    while (from < text.size() && blank(text[from]))
        ++from;
    qsizetype to = text.size();
    const bool lineFeedLast = to > from && text[to - 1] == u'\n';
    if (lineFeedLast)
        --to;
    while (to > from && blank(text[to - 1]))
        --to;
    QString kept = text.sliced(from, to - from);
    if (lineFeedLast)
        kept += u'\n';
    return kept;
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

    const std::optional<qint64> version = WholeNumber::parse(withoutEndBlanks(text));
    if (!version || *version < 1)
        return std::nullopt;
    return version;
}

} // namespace nv
