// The engine's two content filters that the person can switch, and the
// sentences the filter question and the engine notices build from them.
// Turning a filter off is a looser change: it waits a random 3 to 4 days.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv {

enum class NVFilter { adult, strict };

namespace NVFilters {

const QList<NVFilter>& allCases();
QString rawValue(NVFilter filter);
std::optional<NVFilter> fromRaw(const QString& raw);

// "the adult filter", "strict network mode"
QString nameInSentence(NVFilter filter);
// The same with a capital first letter, for the start of a sentence.
QString sentenceName(NVFilter filter);
QString questionTitle(NVFilter filter, bool turningOn, bool canSchedule);
QString offQuestion(NVFilter filter, bool canSchedule);
// The one filter a sentence names, in any case; none when it names both or neither.
std::optional<NVFilter> named(const QString& sentence);

} // namespace NVFilters

inline size_t qHash(NVFilter filter, size_t seed = 0)
{
    return ::qHash(NVFilters::rawValue(filter), seed);
}

} // namespace nv
