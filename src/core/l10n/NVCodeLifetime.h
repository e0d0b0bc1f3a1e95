// How long a one-time sign-in code still works, in words: the English line
// the e-mail and sign-in sheets show, and its localised form.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace nv::NVCodeLifetime {

enum class Unit { seconds, minutes, hours };

// A count and unit for the lifetime: none when it is missing, not finite or
// under a second; capped at a day.
std::optional<std::pair<qint64, Unit>> parts(std::optional<double> seconds);
// "1 minute", "90 minutes", …; none when parts gives none.
std::optional<QString> words(std::optional<double> seconds);
// "It works for 90 minutes."; ten minutes when there are no words.
QString line(std::optional<double> expiresIn);
// The line in a language: the English line for "en", else the catalog's words.
QString spoken(std::optional<double> expiresIn, const QString& language);

} // namespace nv::NVCodeLifetime
