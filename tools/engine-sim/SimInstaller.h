// The installer the stand-in hands over while it plays an engine that is not
// installed yet: a script with the install flow's step lines that, at its
// end, marks the install done, and a stand-in for the password dialog that
// runs its command as the same user. The stand-in then begins answering as
// an installed engine. Only a development build of Norvale takes them (its
// NORVALE_INSTALLER names their folder).
#pragma once

#include <QMap>
#include <QString>

namespace nv::sim::SimInstaller {

// The folder inside the engine folder.
QString folder(const QString& engineDir);
// Writes the two scripts; false with the reason when it cannot.
bool write(const QString& engineDir, qint64 engineVersion, QString* error);
// Whether the installer ran to its end since its last run was forgotten.
bool ran(const QString& engineDir);
// The daily minutes it was given, by "yt", "ig" and "both" (the limit of each
// site without its own); none before it ran.
QMap<QString, qint64> limits(const QString& engineDir);
// Forgets that it ran, so the next run (an update) is seen too.
void forgetRun(const QString& engineDir);

} // namespace nv::sim::SimInstaller
