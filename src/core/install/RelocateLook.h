// Read-only looks at the system for the relocation offer: the read-only or
// removable mount this copy lies on (it stands for a disk image), the copy at
// the target path, the other running copies, and the facts they make.
// Nothing here changes anything; every fault only narrows the facts.
#pragma once

#include "core/install/NVRelocate.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv::RelocateLook {

// The mount points of /proc/self/mountinfo text that stand for a disk image:
// mounted read-only, or a removable medium (under /media or /run/media, or an
// optical or packed file system). In the listed order.
// A point is taken as the kernel wrote it (spaces, quotes and newlines come
// through): whoever puts one into a script quotes it as one word.
QStringList imageMounts(const QString& mountinfo);
// The shell text that lets go of the medium at `point` after `waitSeconds`,
// in the background: the point from the mount table travels as data only.
// A medium still busy (the old copy's files just closed) is tried again, up
// to kReleaseTries times kReleaseGapSeconds apart, until one try succeeds.
constexpr int kReleaseTries = 6;
constexpr int kReleaseGapSeconds = 2;
QString releaseLater(const QString& point, int waitSeconds);
// The longest of `mounts` that holds `path`, both standardised with their
// links resolved; nothing when none does.
std::optional<QString> diskImageMount(const QString& path, const QStringList& mounts);

// An application folder's version from its identity file; nothing without one.
std::optional<NVRelocate::Version> version(const QString& app);
// What lies at `path`, never following a final link; nothing when nothing does.
std::optional<NVRelocate::Installed> installed(const QString& path, const QString& bundleID);

// One other running copy of this application.
struct Other {
    qint64 pid = 0;
    QString app; // its application folder
    NVRelocate::Version version;
    bool operator==(const Other&) const = default;
};
// This user's processes whose program is an application folder's `norvale`
// with our identifier, this process left out, in process-id order.
QList<Other> otherInstances(const QString& bundleID, const QString& proc = QStringLiteral("/proc"));

// Where to look: the running copy and the place it is meant to live.
struct Where {
    QString self;         // this copy's application folder
    QString targetFolder; // the applications folder
    QString target;       // the target path inside it
    QString bundleID;
    NVRelocate::Version mine;
    QString mountinfo = QStringLiteral("/proc/self/mountinfo");
    std::optional<QString> declined; // the stored decline, if any
};

struct Look {
    NVRelocate::Facts facts;
    std::optional<QString> volume; // the mount this copy lies on
    QString original;              // this copy's real path
};
// Blocks on small file reads; call it off the GUI thread.
Look look(const Where& where, const QList<NVRelocate::Version>& others);

// The decline memory's text for a copy: its standard path, "|", its version.
QString declineText(const QString& original, const QString& version);

} // namespace nv::RelocateLook
