/*
 * Picks the few preset lengths out of an offered list and reads a length from a link's query. The
 * link reader accepts only what its caller's list allows.
 */
#include "core/focus/NVFocusPresets.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace nv::NVFocusPresets {

const QList<int>& fallbackLengths()
{
    static const QList<int> lengths{15, 25, 30, 45, 60, 120, 240, 480};
    return lengths;
}

QList<int> minutes(const QList<int>& offered)
{
    QList<int> positive;
    // Drops 0, which is no plain length, and repeated values.
    for (int m : offered)
        if (m > 0 && !positive.contains(m))
            positive.append(m);
    std::sort(positive.begin(), positive.end());

    QList<int> chosen;
    for (int preferred : {15, 25, 45})
        if (positive.contains(preferred))
            chosen.append(preferred);
    // Goes from the shortest up: 60, 15, 120 and 30 offered gives 15 first, then 30 and 60.
    for (int m : positive) {
        if (chosen.size() >= 3)
            break;
        if (!chosen.contains(m))
            chosen.append(m);
    }
    // A filler can be shorter than a preferred length: 10, 45 and 60 are chosen as 45, 10, 60.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::optional<int> minutes(const QUrl& url, const QList<int>& allowed)
{
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto& [name, value] : items) {
        if (name != QLatin1String("minutes"))
            continue;
        // Digits only, so "25.0", " 25" or "0x19" never pass as a length.
        static const QRegularExpression whole(QStringLiteral("\\A[+-]?[0-9]{1,9}\\z"));
        // The first "minutes" item decides, so a malformed one ends the search even if a valid one
        // follows. Nine digits at most fit an int, so the conversion cannot overflow.
        if (!whole.match(value).hasMatch())
            return std::nullopt;
        const int m = value.toInt();
        return allowed.contains(m) ? std::optional<int>(m) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace nv::NVFocusPresets
