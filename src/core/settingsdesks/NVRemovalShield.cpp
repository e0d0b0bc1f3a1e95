#include "core/settingsdesks/NVRemovalShield.h"

#include "core/protection/GuardState.h"

#include <QDate>

#include <algorithm>

namespace nv::NVRemovalShield {

namespace {
constexpr qint64 kLongest = 100'000;
} // namespace

std::optional<int> dayNumber(const QString& firstDay, const QString& today)
{
    if (firstDay == today)
        return 1;
    const QDate first = QDate::fromString(firstDay, QStringLiteral("yyyy-MM-dd"));
    const QDate now = QDate::fromString(today, QStringLiteral("yyyy-MM-dd"));
    // An unreadable day says nothing about how long Norvale has been in use.
    if (!first.isValid() || !now.isValid())
        return std::nullopt;
    return int(std::clamp<qint64>(first.daysTo(now) + 1, 1, kLongest));
}

bool offerDue(const GuardState& state, bool hidden, const QString& today, const QString& channel)
{
    if (!state.installed() || channel == u"test" || state.removalShield()
        || state.uninstall().kind != UninstallPhase::Kind::none || hidden || !state.firstDay())
        return false;
    const auto day = dayNumber(*state.firstDay(), today);
    return day && *day > 2;
}

} // namespace nv::NVRemovalShield
