/*
 * Words the block list's rows, tags and toasts from an entry, the guard state and a given moment.
 * The caller passes now in, so texts made for one drawing of the page can agree on the time.
 * peekOpen and peekUsed hold the peek rules that subline, tag and fast build on. Nothing here
 * changes the state or sends a command.
 */
#include "core/rules/BlockListCopy.h"

#include "core/engine/EFDay.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"

#include <QLocale>
#include <QRegularExpression>

namespace nv::BlockListCopy {

namespace {
const QString kSep = QStringLiteral(" · ");

QString countdown(const QDateTime& to, const QDateTime& now)
{
    // A moment already past counts as 0 seconds left, not as a negative time.
    return NVFormat::msShort(std::max<double>(0, double(now.msecsTo(to)) / 1000.0));
}
} // namespace

QList<Option> durations()
{
    // The value 0 means no end date; toast words any count below 1 as lasting until removal.
    return {{0, trEn(QStringLiteral("block.forever"), QStringLiteral("Forever"))},
            {30, trEn(QStringLiteral("block.d30"), QStringLiteral("30 days"))},
            {7, trEn(QStringLiteral("block.d7"), QStringLiteral("7 days"))},
            {3, trEn(QStringLiteral("block.d3"), QStringLiteral("3 days"))},
            {1, trEn(QStringLiteral("block.d1"), QStringLiteral("1 day"))}};
}

QList<Option> allowances()
{
    // Allowances are in seconds: 300 is the five minutes in the label.
    return {{0, trEn(QStringLiteral("block.none"), QStringLiteral("None"))},
            {300, trEn(QStringLiteral("block.peekDay.mac"), QStringLiteral("5-minute peek a day"))}};
}

QString place(bool sharedBudget)
{
    return sharedBudget ? QStringLiteral("on all your devices") : QStringLiteral("on this computer");
}

QString roughly(const QDateTime& date, const QDateTime& now)
{
    // Counts local calendar days, not hours: from 23:50 to 00:10 the next day is 1 and reads
    // "tomorrow", though only 20 minutes lie between. A date already past reads "today".
    const qint64 days = now.toLocalTime().date().daysTo(date.toLocalTime().date());
    if (days < 1)
        return QStringLiteral("today");
    if (days == 1)
        return QStringLiteral("tomorrow");
    return QStringLiteral("in %1 days").arg(days);
}

QString dayMonthLong(const QDateTime& date)
{
    return NVFormat::pattern(date, QStringLiteral("d MMMM"));
}

QString shortMoment(const QDateTime& date)
{
    return NVFormat::dayMonthShort(date) + QStringLiteral(", ") + NVFormat::hhmm(date);
}

bool peekOpen(const Engine::CustomDomain& entry, const QDateTime& now)
{
    return entry.peekUntil && *entry.peekUntil > now;
}

bool peekUsed(const Engine::CustomDomain& entry, const QDateTime& now)
{
    // A peek day later than today counts as used too, as can happen after the clock is set back.
    return entry.peekDay && !(*entry.peekDay < GuardState::dayKey(now));
}

QString subline(const Engine::CustomDomain& entry, const GuardState& state, const QDateTime& now)
{
    QStringList parts;
    parts << (entry.until ? QStringLiteral("Until ") + dayMonthLong(*entry.until) : QStringLiteral("Forever"));
    if (entry.allowPerDay <= 0) {
        parts << QStringLiteral("no peek");
    } else {
        parts << QStringLiteral("5-minute peek a day");
        // The open peek is tested first, because a peek that is running can already have today as
        // its peekDay and would otherwise read as used.
        if (peekOpen(entry, now))
            parts << QStringLiteral("peek open");
        else if (!peekUsed(entry, now))
            parts << QStringLiteral("peek available");
        else
            parts << QStringLiteral("peek used today, ")
                         + (state.sharedBudget() ? QStringLiteral("the next one tomorrow")
                                                 : QStringLiteral("the next from 00:00"));
    }
    if (entry.removeAt)
        parts << QStringLiteral("removal asked: it opens ") + roughly(*entry.removeAt, now);
    return parts.join(kSep);
}

Tag tag(const Engine::CustomDomain& entry, const GuardState& state, const QDateTime& now)
{
    using K = NVTagState::Kind;
    // The first match wins, so an open peek hides a paid opening, and a paid opening hides a pass
    // for the same site. Only an entry with none of the three shows as closed.
    if (peekOpen(entry, now))
        return {NVTagState::of(K::door), QStringLiteral("Peek · ") + countdown(*entry.peekUntil, now) + QStringLiteral(" left")};
    if (const auto paid = state.paidUntil(QStringLiteral("site:") + entry.domain))
        return {NVTagState::of(K::paid), QStringLiteral("Paid · until ") + NVFormat::hhmm(*paid)};
    if (const auto& pass = state.pass(); pass && pass->target == entry.domain) {
        // The opening moment itself counts as open; before it the tag counts down to opensAt, and
        // from then on to until.
        if (now >= pass->opensAt)
            return {NVTagState::of(K::door), QStringLiteral("Open · ") + countdown(pass->until, now) + QStringLiteral(" left")};
        return {NVTagState::pending(pass->opensAt), QStringLiteral("Opens in ") + countdown(pass->opensAt, now)};
    }
    return {NVTagState::of(K::closed), std::nullopt};
}

bool fast(const Engine::CustomDomain& entry, const GuardState& state, const QDateTime& now)
{
    // True in the same three cases in which tag gives something other than closed, so a case added
    // to one belongs in the other.
    return peekOpen(entry, now) || (state.pass() && state.pass()->target == entry.domain)
        || state.paidUntil(QStringLiteral("site:") + entry.domain).has_value();
}

NVToast toast(const QString& op, const QString& domain, qint64 days, qint64 allow, const GuardState& state,
              const QDateTime& now)
{
    NVToast t;
    t.money = false;
    if (op == u"add") {
        t.glyph = NVStateGlyphKind::closed;
        // The lead ends in a comma because the text carries the sentence on: 7 days with an
        // allowance of 300 continues as "for 7 days, with a 5-minute peek a day."
        t.lead = domain + QStringLiteral(" is closed ") + place(state.sharedBudget()) + u',';
        const QString duration = days < 1    ? QStringLiteral("until you remove it")
                               : days == 1 ? QStringLiteral("for 1 day")
                                           : QStringLiteral("for %1 days").arg(days);
        t.text = duration + (allow < 1 ? QStringLiteral(".") : QStringLiteral(", with a 5-minute peek a day."));
    } else if (op == u"remove") {
        t.glyph = NVStateGlyphKind::pending;
        t.lead = trEn(QStringLiteral("blocklist.removeLead.mac"), QStringLiteral("%1$@ leaves the list in 3–4 days."), domain);
        t.text = trEn(QStringLiteral("blocklist.removeText.mac"),
                      QStringLiteral("It stays closed until then; “Keep it closed” cancels the removal."));
    } else if (op == u"keep") {
        t.glyph = NVStateGlyphKind::closed;
        t.lead = trEn(QStringLiteral("blocklist.keepLead.mac"), QStringLiteral("%1$@ stays closed."), domain);
        t.text = trEn(QStringLiteral("blocklist.keepText.mac"), QStringLiteral("The removal is cancelled."));
    } else {
        t.glyph = NVStateGlyphKind::door;
        // Any op other than the three above is worded as a peek. The end held in the state is
        // preferred; 300 seconds from now is used when the domain has no entry there or its entry
        // has no peekUntil.
        QDateTime until = now.addSecs(300);
        for (const auto& entry : state.customDomains()) {
            if (entry.domain == domain && entry.peekUntil) {
                until = *entry.peekUntil;
                break;
            }
        }
        t.lead = domain + QStringLiteral(" is open until ") + NVFormat::hhmm(until) + u'.';
        t.text = QStringLiteral("Your 5-minute peek for today. Reload a tab that still shows the block page.");
    }
    return t;
}

QString refusalText(const QString& op, const QString& message)
{
    // Finds a clock time such as 14:05 or 9.30 with no further digit on either side, so 123:45
    // does not match. A message with such a time is replaced for "remove" and "keep"; for other
    // ops it is passed on unchanged.
    static const QRegularExpression kClock(QStringLiteral("(^|[^0-9])[0-9]{1,2}[:.][0-9]{2}([^0-9]|$)"));
    if ((op == u"remove" || op == u"keep") && kClock.match(message).hasMatch())
        return QStringLiteral("Try again in a minute.");
    return message;
}

} // namespace nv::BlockListCopy
