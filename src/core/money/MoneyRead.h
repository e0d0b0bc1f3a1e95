// Small readers the wallet records share on top of JSONRead.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <optional>

namespace nv::MoneyRead {

// The most entries a list from the wallet's answers keeps, and the longest
// text in one (they name targets and rails: a longer one names none).
inline constexpr qsizetype kMaxEntries = 200;
inline constexpr qsizetype kMaxText = 1000;

// The member when it is an object.
std::optional<QJsonObject> object(const QJsonValue& v);
// A non-empty string, or a number as its text; a boolean or anything else is not a text here.
// Each reader below keeps at most kMaxEntries of an array's entries that read.
std::optional<QString> text(const QJsonValue& v);
// An array's non-empty strings and numbers (as their text), in order; anything else is skipped.
// Only texts of at most kMaxText characters.
QStringList texts(const QJsonValue& v);
// An array's numbers and numeric texts, truncated toward zero; values that
// are not finite or do not fit are skipped, as is anything else.
QList<qint64> amounts(const QJsonValue& v);

} // namespace nv::MoneyRead
