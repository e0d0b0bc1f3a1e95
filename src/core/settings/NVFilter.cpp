/*
 * Holds the raw names of the two filters and the sentences built from them. Raw names are read
 * back by comparing with rawValue, so both directions use the same text. nameInSentence is the
 * base of the longer texts, and named goes the other way, from a sentence to a filter.
 */
#include "core/settings/NVFilter.h"

namespace nv::NVFilters {

const QList<NVFilter>& allCases()
{
    static const QList<NVFilter> cases = {NVFilter::adult, NVFilter::strict};
    return cases;
}

QString rawValue(NVFilter filter)
{
    return filter == NVFilter::adult ? QStringLiteral("adult") : QStringLiteral("strict");
}

std::optional<NVFilter> fromRaw(const QString& raw)
{
    for (const NVFilter filter : allCases()) {
        if (rawValue(filter) == raw)
            return filter;
    }
    return std::nullopt;
}

// Both names contain the phrase that named searches for, so a sentence built from one can be read
// back; change the two together.
QString nameInSentence(NVFilter filter)
{
    return filter == NVFilter::adult ? QStringLiteral("the adult filter") : QStringLiteral("strict network mode");
}

QString sentenceName(NVFilter filter)
{
    QString name = nameInSentence(filter);
    // Relies on the name not being empty, which holds for both filters.
    name[0] = name[0].toUpper();
    return name;
}

QString questionTitle(NVFilter filter, bool turningOn, bool canSchedule)
{
    if (turningOn)
        return QStringLiteral("Turn on ") + nameInSentence(filter) + u'?';
    // Only a turn-off that can be scheduled is put as a question; otherwise the title just states
    // that it waits.
    if (canSchedule)
        return QStringLiteral("Turn off ") + nameInSentence(filter) + u'?';
    return QStringLiteral("Turning off ") + nameInSentence(filter) + QStringLiteral(" waits.");
}

QString offQuestion(NVFilter filter, bool canSchedule)
{
    if (canSchedule)
        return QStringLiteral("Turning a filter off waits a random 3 to 4 days. ") + sentenceName(filter)
            + QStringLiteral(" stays on until then, and you can keep it on at any time before. The day it turns off "
                             "shows here.");
    return QStringLiteral("Looser changes wait a random delay that is shown before you agree. The engine on this computer "
                          "can't schedule that wait yet; it comes with an engine update. ")
        + sentenceName(filter) + QStringLiteral(" stays on.");
}

std::optional<NVFilter> named(const QString& sentence)
{
    const QString lower = sentence.toLower();
    const bool adult = lower.contains(QStringLiteral("adult filter"));
    const bool strict = lower.contains(QStringLiteral("strict network mode"));
    // Exactly one phrase must be present. "Strict Network Mode is set" gives strict; a sentence
    // with both phrases gives none, as it doesn't tell which filter is meant.
    if (adult && !strict)
        return NVFilter::adult;
    if (strict && !adult)
        return NVFilter::strict;
    return std::nullopt;
}

} // namespace nv::NVFilters
