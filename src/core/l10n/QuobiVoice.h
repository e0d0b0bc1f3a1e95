// Renders the mascot's words, in their own language: the stored pick when it
// is ready, else the preferred languages matched exactly or by base code.
#pragma once

#include "core/l10n/QuobiWords.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::QuobiVoice {

// The ready codes, or just "en" when the registry has none.
QStringList readyCodes();
QString resolve(const std::optional<QString>& stored, const QStringList& preferred, const QStringList& ready);
QString language();

// The words as text, nested words first, in the given language or language().
QString say(const QuobiWords& words, const std::optional<QString>& language = std::nullopt);

} // namespace nv::QuobiVoice
