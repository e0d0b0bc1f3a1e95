/*
 * Decides the wording of a notice. Most texts pass through unchanged; only a scheduled turn-off
 * with a clock time is reworded, from the filter state when that gives a day and otherwise with a
 * pointer to the settings.
 */
#include "core/settings/NVNoticePolicy.h"

#include <QRegularExpression>

namespace nv::NVNoticePolicy {

namespace {
const QString kSetElsewhere =
    QStringLiteral(" was set on one of your devices. Settings › Protection on this computer shows the day.");
}

const QSet<QString>& saidByTheApp()
{
    static const QSet<QString> kinds = {QStringLiteral("blocked"), QStringLiteral("spend_returned"),
                                        QStringLiteral("spend_review")};
    return kinds;
}

bool needsFilterState(const NVEngineNotice& notice)
{
    // The digit guards on both sides keep longer numbers out: "at 21:00" matches, "12:345" does
    // not.
    static const QRegularExpression kClock(QStringLiteral("(^|[^0-9])[0-9]{1,2}[:.][0-9]{2}([^0-9]|$)"));
    return notice.kind == u"filters_scheduled" && kClock.match(notice.text).hasMatch();
}

QString body(const NVEngineNotice& notice, const std::optional<NVFilterState>& filters, const QDateTime& now)
{
    if (!needsFilterState(notice))
        return notice.text;
    const auto filter = NVFilters::named(notice.text);
    if (!filter)
        return QStringLiteral("A filter's turn-off") + kSetElsewhere;
    // No state, or a state without a waiting turn-off for this filter, falls through to the
    // wording without a day.
    if (filters) {
        if (const auto day = filters->offAt(*filter))
            return NVFilterState::turnsOffLine(*filter, *day, now);
    }
    return NVFilters::sentenceName(*filter) + QStringLiteral("'s turn-off") + kSetElsewhere;
}

} // namespace nv::NVNoticePolicy
