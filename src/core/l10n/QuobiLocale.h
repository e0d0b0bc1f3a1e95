// The language chosen through the language page or the first run: the
// stored pick (ready or beta), else the automatic language from the
// preferred languages and the noted country. It also serves the screens'
// lookups that fall back to an English text.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::QuobiLocale {

// The pick, else the automatic language.
QString current();
std::optional<QString> picked();
std::optional<QString> country();

QString automatic();
bool automaticFromCountry();
// The first offered code that a preferred code matches: in full, or by its
// base code alone or followed by "-"; case-insensitive.
std::optional<QString> preferredMatch(const QStringList& preferred, const QStringList& offered);

// Sets the pick (an unavailable code means automatic) and, with persist,
// stores it. Main thread. The caller raises QuobiLocaleStore's revision.
void setChoice(const std::optional<QString>& code, bool persist);
// Notes the user's country in upper case and, with persist, stores it.
void noteCountry(const std::optional<QString>& code, bool persist);

// The key in a language; the key itself when nothing knows it.
QString text(const QString& key, const QuobiStrings::Args& args, const QString& language);
// Whether the main catalog has the key in English or the in-code table has it.
bool has(const QString& key);
// The key in the current language when known, else the English text, filled.
QString trEn(const QString& key, const QString& english, const QuobiStrings::Args& args = {});

// Reads the stored pick and country again at the next use (tests).
void reload();

} // namespace nv::QuobiLocale
