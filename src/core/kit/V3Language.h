// The language rules of the third-generation screens: a code's lower-case
// base, the codes they may use, and the choice between a stored pick and
// the system's preferred languages. Unlike the interface language, a pick is
// compared by its base code, and "_" separates as "-" does.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::V3Language {

// The first piece between "-" and "_" separators, lower-cased ("pt-BR" → "pt");
// the whole code when it has no piece.
QString base(const QString& code);
// The ready languages of the registry; {"en", "hi"} when it lists none.
QSet<QString> ready();
// The stored pick's base when ready, else the first ready preferred base, else "en".
QString resolve(const std::optional<QString>& stored, const QStringList& preferred);
QString resolve(const std::optional<QString>& stored, const QStringList& preferred, const QSet<QString>& ready);
// The stored "nv.language" and the system's languages, resolved now.
QString resolveNow();
// resolveNow() as it was at the first call in the process.
QString defaultLang();

} // namespace nv::V3Language
