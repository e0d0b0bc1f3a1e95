/*
 * Plans become week masks, one flag byte for each minute, and masks become slots again, so that
 * plans can be compared or merged byte by byte. An overnight window does not come back as one
 * slot, because runs are cut at midnight. The date functions turn a day text into a day count and
 * back, which lets callers add days without handling month ends.
 */
#include "core/study/NVStudyMask.h"

#include <algorithm>

namespace nv::NVStudy {

// C++ division truncates towards zero, so one is taken off when the signs differ and a remainder
// is left: floorDiv(-1, 60) is 0 - 1 = -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

Mask maskOf(const Plan& plan)
{
    Mask mask(kWeekMinutes, '\0');
    auto orInto = [&mask](int from, int to, quint8 v) {
        for (int i = from; i < to; ++i)
            mask[i] = char(quint8(mask[i]) | v);
    };
    for (const Slot& slot : plan.slots) {
        // kWindow is set even when no site is, so a window that blocks nothing still differs from
        // free time.
        const quint8 v = kWindow | (slot.yt ? kYt : 0) | (slot.ig ? kIg : 0) | (slot.pack ? kPack : 0);
        const int s = minutesOf(slot.start);
        const int e = minutesOf(slot.end);
        for (int d : slot.days) {
            const int base = (d - 1) * kDayMinutes;
            if (s < e) {
                orInto(base + s, base + e, v);
            } else {
                orInto(base + s, base + kDayMinutes, v);
                // Sunday 23:00 to 06:00 fills 10020 to 10080 above; then (7 % 7) * 1440 = 0 puts
                // the rest on Monday's minutes 0 to 360.
                const int next = (d % 7) * kDayMinutes;
                orInto(next, next + e, v);
            }
        }
    }
    return mask;
}

QList<Slot> slotsOfMask(const Mask& mask)
{
    struct Group {
        int s, e;
        quint8 m;
        QList<int> days;
    };
    QList<Group> groups;
    // A mask shorter than a week yields no slots instead of being read past its end.
    for (int d = 1; d <= 7 && mask.size() >= kWeekMinutes; ++d) {
        const int base = (d - 1) * kDayMinutes;
        int c = 0;
        while (c < kDayMinutes) {
            const quint8 b = quint8(mask[base + c]);
            int j = c + 1;
            while (j < kDayMinutes && quint8(mask[base + j]) == b)
                ++j;
            if (b != 0) {
                auto it = std::find_if(groups.begin(), groups.end(),
                                       [&](const Group& g) { return g.s == c && g.e == j && g.m == b; });
                if (it != groups.end())
                    it->days.append(d);
                else
                    groups.append({c, j, b, {d}});
            }
            c = j;
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return std::tuple(a.s, a.e, a.days.first(), a.m & 7) < std::tuple(b.s, b.e, b.days.first(), b.m & 7);
    });
    QList<Slot> slots;
    for (const Group& g : groups)
        slots.append({g.days, timeOf(g.s), timeOf(g.e),
                      bool(g.m & kYt), bool(g.m & kIg), bool(g.m & kPack)});
    return slots;
}

qint64 daysFromCivil(qint64 y, qint64 m, qint64 d)
{
    // Months outside 1 to 12 carry into the year: month 14 of 2024 becomes month 2 of 2025.
    y += floorDiv(m - 1, 12);
    m = ((m - 1) % 12 + 12) % 12 + 1;
    const qint64 yy = m <= 2 ? y - 1 : y;
    const qint64 era = floorDiv(yy, 400);
    const qint64 yoe = yy - era * 400;
    const qint64 mp = m > 2 ? m - 3 : m + 9;
    const qint64 doy = (153 * mp + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

QString civil(qint64 n)
{
    const qint64 z = n + 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 y = yoe + era * 400;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 day = doy - (153 * mp + 2) / 5 + 1;
    const qint64 month = mp < 10 ? mp + 3 : mp - 9;
    const qint64 year = month <= 2 ? y + 1 : y;
    return QString::asprintf("%04lld-%02lld-%02lld", (long long)year, (long long)month, (long long)day);
}

std::tuple<qint64, qint64, qint64> parts(const QString& day)
{
    const QStringList pieces = day.split(u'-', Qt::SkipEmptyParts);
    // A missing piece takes its fallback, one that is no number counts as 0: "2025-03" gives 2025,
    // 3, 1.
    auto piece = [&pieces](int i, qint64 fallback) {
        if (i >= pieces.size())
            return fallback;
        bool ok = false;
        const qint64 v = pieces[i].toLongLong(&ok);
        return ok ? v : qint64(0);
    };
    return {piece(0, 1970), piece(1, 1), piece(2, 1)};
}

} // namespace nv::NVStudy
