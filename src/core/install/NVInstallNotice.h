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

inline const QString kTitle = QStringLiteral("Before you install");
inline const QString kRemoval = QStringLiteral(
    "Removing Norvale from this computer needs an administrator's password. If you turned on the removal wait (it is "
    "off unless you turn it on; Norvale offers it from your third day), removing waits a random 14 to 23 hours after "
    "you ask, then you have 90 minutes to confirm. You can cancel the removal at any time, and confirmed removal "
    "restores your network settings. Paying never shortens this wait. An administrator can always remove software by "
    "hand. Turning the adult filter or strict mode off later waits a random 3 to 4 days.");
inline const QString kConsent = QStringLiteral("By pressing Install you agree to the Terms of Service.");
inline const QString kTermsLink = QStringLiteral("Terms of Service");
inline const QString kHowLink = QStringLiteral("How Norvale works");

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
