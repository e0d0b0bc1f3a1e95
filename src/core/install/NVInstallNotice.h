// The texts of the notice shown before the engine is installed. The notice is
// legal text with a versioned English wording, so a translation is shown only
// while the catalog's English for its key is exactly the wording built in here.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QUrl>
#include <QString>
#include <QStringList>

namespace nv::NVInstallNotice {

extern const QString kTitle;
extern const QString kRemoval;
extern const QString kConsent;
extern const QString kTermsLink;
extern const QString kHowLink;

// The notice's links, in order: the terms, then how Norvale works.
const QList<QPair<QString, QUrl>>& links();

// Each built-in English notice text and its catalog key; five entries.
const QMap<QString, QString>& catalogKeys();

// The notice text in `language`, or the English `text` itself when the
// catalog's translations belong to another wording (or it has no key).
QString shown(const QString& text, const QString& language);

// The three lines on what installing means, in `language`.
QStringList meaning(const QString& language);

} // namespace nv::NVInstallNotice
