/*
 * Splits a sentence at its markers and swaps each for its value, giving runs of bold and plain
 * text.
 */
#include "core/display/NVLineText.h"

namespace nv {

namespace NVLineText {

namespace {
constexpr QChar kMark(0x0001);

// Skips empty text and joins neighbours of equal weight, so two runs in a row always differ in
// boldness.
void append(QList<Run>& runs, const QString& text, bool bold)
{
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().bold == bold)
        runs.last().text += text;
    else
        runs.append(Run{text, bold});
}

std::optional<int> index(const QString& token, qsizetype count)
{
    if (token.isEmpty())
        return std::nullopt;
    // Digits are checked first because toLongLong also accepts a sign, and "-1" would get past the
    // upper bound below.
    for (QChar c : token)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong i = token.toLongLong(&ok);
    if (!ok || i >= count)
        return std::nullopt;
    return int(i);
}
} // namespace

QString marker(int index)
{
    return kMark + QString::number(index) + kMark;
}

QList<Run> make(const QString& text, const QStringList& values, const std::optional<QSet<int>>& boldOnly)
{
    QList<Run> runs;
    QString rest = text;
    while (true) {
        const qsizetype open = rest.indexOf(kMark);
        if (open < 0)
            break;
        append(runs, rest.left(open), false);
        const QString tail = rest.mid(open + 1);
        const qsizetype close = tail.indexOf(kMark);
        if (close < 0) {
            rest = tail;
            continue;
        }
        const auto i = index(tail.left(close), values.size());
        if (!i) {
            // Only the opening mark goes; the closing one is tried as the start of the next
            // marker. With one value, marker 5 leaves a plain "5".
            rest = tail;
            continue;
        }
        append(runs, values.at(*i), !boldOnly || boldOnly->contains(*i));
        rest = tail.mid(close + 1);
    }
    append(runs, rest, false);
    return runs;
}

} // namespace NVLineText

} // namespace nv
