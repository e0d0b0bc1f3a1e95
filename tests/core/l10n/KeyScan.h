// Finds the localisation keys the sources look up, and which of them no
// table can show in English, so no screen ever shows a bare key.
#pragma once

#include "core/l10n/L10nTables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nv::test {

struct KeyUse {
    QString key;
    QString lookup; // "tr", "trEn", "QuobiLocale::text", …
    QString file;
    int line = 0;
};

// Every literal key passed to a lookup in the .h/.cpp files under a folder.
QList<KeyUse> scanKeys(const QString& folder);

// The uses whose key has no English text: the main catalog must render it
// in English, or (for lookups that read it) the extra table must have "en".
QList<KeyUse> missingEnglish(const QList<KeyUse>& uses, const L10nTables& tables);

} // namespace nv::test
