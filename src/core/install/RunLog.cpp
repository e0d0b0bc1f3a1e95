#include "core/install/RunLog.h"

#include "core/base/FileRead.h"
#include "core/install/AdminRun.h"

#include <QRegularExpression>

namespace nv {

namespace {
const QString kMarker = QString::fromLatin1(AdminRun::kExitMarker);

// Where a trailing piece starts that is the beginning of a marker, or -1.
qsizetype markerPrefixAt(const QString& tail)
{
    for (qsizetype len = std::min<qsizetype>(tail.size(), kMarker.size() - 1); len > 0; --len) {
        if (tail.endsWith(QStringView(kMarker).left(len)))
            return tail.size() - len;
    }
    return -1;
}
} // namespace

RunLog::RunLog(QString path) : m_path(std::move(path)) {}

QString RunLog::drain()
{
    // A run writes a few kilobytes a step; what is beyond the cap comes next time.
    const auto read = FileRead::readFrom(m_path, m_offset, 4 * 1024 * 1024);
    if (!read || read.value().isEmpty())
        return {};
    const QByteArray& fresh = read.value();
    m_offset += fresh.size();
    m_bytes += fresh;
    const QString text = m_held + QString(m_decoder.decode(fresh));
    m_held.clear();
    return withoutMarkers(text, &m_held);
}

QString RunLog::finish()
{
    QString rest = m_held + QString(m_decoder.decode(QByteArray()));
    m_held.clear();
    return withoutMarkers(rest);
}

QString RunLog::text() const
{
    return withoutMarkers(QString::fromUtf8(m_bytes));
}

std::optional<int> RunLog::exitCodeOf(const QByteArray& log)
{
    static const QRegularExpression atEnd(QStringLiteral("__NV_EXIT__=([+-]?[0-9]{1,9})\\n?\\z"));
    const QRegularExpressionMatch m = atEnd.match(QString::fromUtf8(log.right(64)));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

QString RunLog::withoutMarkers(const QString& text, QString* held)
{
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            break;
        const QStringView line = QStringView(text).mid(start, end - start);
        const qsizetype marker = line.indexOf(kMarker);
        if (marker < 0)
            out += line + u'\n';
        else
            out += line.left(marker);
        start = end + 1;
    }
    QString tail = text.mid(start);
    const qsizetype marker = tail.indexOf(kMarker);
    if (marker >= 0) {
        // A marker still waiting for its line end: never shown.
        if (held)
            *held = tail.mid(marker);
        tail.truncate(marker);
    } else if (held) {
        const qsizetype prefix = markerPrefixAt(tail);
        if (prefix >= 0) {
            *held = tail.mid(prefix);
            tail.truncate(prefix);
        }
    }
    return out + tail;
}

} // namespace nv
