// Finds the localisation keys the sources look up, and which of them the main
// catalog has no English text for, so the catalog stays the one list of the
// program's texts and no screen shows a bare key.
#pragma once

#include "core/l10n/L10nTables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nv::test {

struct KeyUse {
    QString key;
    QString lookup; // "tr", "trEn", "QuobiLocale::text", "trEn through en", …
    QString file;
    int line = 0;
};

// Every literal key passed to a lookup in the .h/.cpp files under a folder,
// directly or through a helper of the file's own that hands its key on.
QList<KeyUse> scanKeys(const QString& folder);

// The uses whose key the main catalog cannot render in English; a text in
// the extra table or an English literal in the code does not count.
QList<KeyUse> missingEnglish(const QList<KeyUse>& uses, const L10nTables& tables);

} // namespace nv::test
