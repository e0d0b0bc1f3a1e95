// Small texts of the money screens: minutes named by an item id, a list of
// names as one phrase, a region's name in a language.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::MoneyWords {

// "minutes.15" → 15; anything but exactly two parts with a whole second → 0.
qint64 minutes(const std::optional<QString>& item);
// "A, B and C" ("और" in Hindi).
QString list(const QStringList& names, const QString& language);
// The region's name in the language; empty for no code, the code when unnamed.
QString country(const std::optional<QString>& code, const QString& language);

// An optional sign and decimal digits, nothing else; none otherwise.
std::optional<qint64> wholeText(const QString& text);

} // namespace nv::MoneyWords
