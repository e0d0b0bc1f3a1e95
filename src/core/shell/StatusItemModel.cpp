/*
 * Turns the featured sector, the days on track and an optional deep run into one display record.
 * In make() a deep run that hasn't ended returns early; otherwise a switch on the sector's kind
 * fills in the record. The style changes only glyph, fraction and text, so the spoken sentence is
 * the same in both styles.
 */
#include "core/shell/StatusItemModel.h"

#include "core/display/NVSeconds.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/QuobiLocale.h"

#include <cmath>

namespace nv {

namespace {

using Kind = NVSector::State::Kind;
using Arg = QuobiStrings::Arg;

// Rounds up so that a started minute counts in full: 61 and 120 seconds both give 2, and 0 gives
// 0.
qint64 minutesUp(double seconds)
{
    return qint64(std::ceil(seconds / 60));
}

} // namespace

StatusItemModel StatusItemModel::notInstalled(const QString& displayName)
{
    return {Glyph::open, 1, std::nullopt, displayName + QStringLiteral(", not set up yet")};
}

QString StatusItemModel::daysText(qint64 days, const QString& language)
{
    if (days == 1)
        return QuobiLocale::text(QStringLiteral("today2.onTrack.one"), {}, language);
    return QuobiLocale::text(QStringLiteral("today2.onTrack"), {Arg::number(days)}, language);
}

QString StatusItemModel::deepCountdown(double left, const QString& language)
{
    // Exactly 60 seconds already take the short form, while 61 give 2 in the minutes text. A
    // negative rest is shown as zero.
    if (!(left > 60))
        return NVFormat::msShort(std::max(left, 0.0));
    return QuobiLocale::text(QStringLiteral("focus.min"), {Arg::text(QString::number(minutesUp(left)))}, language);
}

QString StatusItemModel::deepSpoken(double left, const QDateTime& end, const QString& language,
                                    const QString& displayName)
{
    // Rounding up already gives 1 in the last seconds; the lower bound matters once nothing or
    // less is left.
    return QuobiLocale::text(QStringLiteral("mac.menubar.deepSpoken"),
                             {Arg::text(displayName), Arg::text(NVFormat::hhmm(end)),
                              Arg::number(std::max<qint64>(1, minutesUp(left)))},
                             language);
}

StatusItemModel StatusItemModel::make(const NVSector& hero, qint64 days, Style style, const QDateTime& now,
                                      const QString& language, const std::optional<DeepRun>& deep,
                                      const QString& displayName)
{
    const double left = hero.secondsLeft(now);
    // Zero or negative days give no text, and the spoken prefix then holds the name alone.
    const std::optional<QString> days_ = days >= 1 ? std::optional(daysText(days, language)) : std::nullopt;
    QString prefix = displayName + u'.';
    if (days_)
        prefix += u' ' + *days_ + u'.';
    const bool rule = style == Style::rule;

    // A run whose end equals now is over, so the sector's state decides from that instant.
    if (deep && deep->end > now) {
        const double l = NVSeconds::between(now, deep->end);
        const double total = NVSeconds::between(deep->start, deep->end);
        StatusItemModel m;
        m.countsDown = true;
        if (rule) {
            m.glyph = Glyph::ring;
            // The lower bound of one second keeps a run of zero length from dividing by zero; 600
            // seconds left of 1500 give 0.4.
            m.fraction = l / std::max(total, 1.0);
            m.text = deepCountdown(l, language);
        } else {
            m.glyph = Glyph::closed;
        }
        m.spoken = deepSpoken(l, deep->end, language, displayName);
        return m;
    }

    const QString name = hero.name();
    const NVSector::State& s = hero.state;
    StatusItemModel m;
    switch (s.kind) {
    case Kind::paid:
        m.countsDown = true;
        if (rule) {
            m.glyph = Glyph::ring;
            // Share of the paid span still left, with the same lower bound on the divisor as for a
            // deep run.
            m.fraction = left / std::max(s.totalSeconds, 1.0);
            m.text = QStringLiteral("Paid ") + NVFormat::msShort(left);
        } else {
            m.glyph = Glyph::paid;
        }
        m.spoken = displayName + QStringLiteral(". Paid time on ") + name + QStringLiteral(", ")
                   + NVFormat::words(left) + QStringLiteral(" left");
        break;
    case Kind::door:
        m.countsDown = true;
        if (rule) {
            m.glyph = Glyph::ring;
            m.fraction = left / std::max(s.totalSeconds, 1.0);
            m.text = NVFormat::msShort(left);
        } else {
            m.glyph = Glyph::open;
        }
        m.spoken = displayName + QStringLiteral(". ") + name + QStringLiteral(" open, ") + NVFormat::words(left)
                   + QStringLiteral(" of free minutes left");
        break;
    case Kind::pending:
    case Kind::closed:
        // A resting sector has no countdown, so the rule style pairs the open mark with the days
        // on track, and the mark style shows the closed mark without text.
        m.glyph = rule ? Glyph::open : Glyph::closed;
        m.text = rule ? days_ : std::nullopt;
        m.spoken = prefix + u' ' + name + QStringLiteral(" is resting");
        // The return time is a closing clause, so the sentence is complete without it.
        if (hero.dayEndsAt)
            m.spoken += QStringLiteral(", back at ") + NVFormat::hhmm(*hero.dayEndsAt);
        break;
    case Kind::focusLock:
        m.glyph = rule ? Glyph::open : Glyph::closed;
        m.text = rule ? days_ : std::nullopt;
        m.spoken = prefix + QStringLiteral(" Focus Lock until ") + (s.at ? NVFormat::hhmm(*s.at) : QString());
        break;
    case Kind::open:
        m.glyph = Glyph::open;
        m.text = rule ? days_ : std::nullopt;
        m.spoken = prefix + u' ' + name + QStringLiteral(", ") + NVFormat::words(left) + QStringLiteral(" left");
        break;
    }
    return m;
}

} // namespace nv
