// Small rules of the first run: the order of the language buttons, whether
// the person may install (is an administrator), and the title of the
// recommended setup.
#pragma once

#include "core/l10n/QuobiLanguages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv::NVSetupV2 {

// The ready languages, the current one first, the rest in registry order.
QList<QuobiLanguages::Language> languageRows(const QString& current);
QList<QuobiLanguages::Language> languageRows(const QString& current, const QList<QuobiLanguages::Language>& ready);

// Whether the user is root or belongs to an administrators' group. A user without an
// entry, or whose groups cannot be read, counts as one, so a failed lookup
// never hides the install.
bool isAdmin(const QString& user);
bool isAdmin(const std::optional<QStringList>& groups);

QString recommendedTitle(const std::optional<QString>& country, const QString& language);

} // namespace nv::NVSetupV2
