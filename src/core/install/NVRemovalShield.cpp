#include "core/install/NVRemovalShield.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace nv::NVRemovalShield {

namespace {

constexpr qint64 kMostDays = 100'000;

std::optional<QDate> dateOf(const QString& key)
{
    const QDate d = QLocale::c().toDate(key, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional(d) : std::nullopt;
}

QString keyOf(const QDate& d)
{
    return QLocale::c().toString(d, QStringLiteral("yyyy-MM-dd"));
}

// A key written as this counting writes it, whose text order is the order of its days.
bool plain(const QString& key, const std::optional<QDate>& d)
{
    return d && d->year() >= 1000 && d->year() <= 9999 && keyOf(*d) == key;
}

} // namespace

qint64 dayNumber(const QString& firstDay, const QString& today)
{
    if (firstDay == today || !(firstDay < today))
        return 1;
    std::optional<QDate> day = dateOf(firstDay);
    if (!day)
        return kMostDays;
    // Two plain keys: the count one day at a time ends on today, or at the cap.
    if (const std::optional<QDate> end = dateOf(today); plain(firstDay, day) && plain(today, end))
        return std::min(day->daysTo(*end) + 1, kMostDays);
    qint64 count = 1;
    QString key = firstDay;
    while (key < today && count < kMostDays) {
        if (day) {
            day = day->addDays(1);
            key = keyOf(*day);
            day = dateOf(key);
        }
        ++count;
        if (key == today)
            break;
    }
    return count;
}

} // namespace nv::NVRemovalShield
