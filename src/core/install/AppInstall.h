// Checking and swapping a copy of the application that came from outside.
// Here an application is a folder holding the `norvale` program and an
// identity file ("identifier=…" and "version=…" lines). A copy proves itself
// by its identity, its version and an ES256 signature by a built-in release
// key over its tree digest (the root runner's own digest of a folder); the
// swap puts it in place of the installed copy as the user or, when the
// folder needs an administrator, through a root script that checks again.
// Every failure is one sentence that ends by saying what did not happen.
// All functions block; call them off the GUI thread.
#pragma once

#include "core/install/NVRelease.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv::AppInstall {

struct Failure {
    QString text;
    bool operator==(const Failure&) const = default;
};

extern const QString kProgram;
extern const QString kIdentityFile;
// The desktop entry's name (norvale.desktop) an install writes, without its ending.
extern const QString kDesktopEntry;

struct Identity {
    QString identifier;
    QString version;
    QString build; // empty when the file names none
};
// The identity file of an application folder; nothing when there is none.
std::optional<Identity> identity(const QString& app);
// An application folder: a real folder with a regular `norvale` program and an identity.
bool isApp(const QString& path);

// The checked copy's tree digest, or why it may not be installed.
struct Checked {
    std::optional<Failure> failure;
    QString digest;
};
// Identity, version, then the release key's signature over the tree digest.
// Without release keys nothing is claimed as checked.
Checked verify(const QString& app, const QString& bundleID, const QString& version, const QByteArray& treeSignature,
               const NVRelease::Keys& releaseKeys);

// This application's own copy: identity, version and its tree digest, with
// no release signature (a copy that runs has none to show).
Checked checkOwn(const QString& app, const QString& bundleID, const QString& version);

// How the swap moves folders; tests replace it to make a move fail.
using Move = std::function<bool(const QString& from, const QString& to, QString* why)>;
bool rename(const QString& from, const QString& to, QString* why);

// Copies `source` beside `dest`, checks the copy, then swaps it in. When the
// installed copy cannot be put back after a failed swap it stays where it
// was moved, and the sentence says where.
std::optional<Failure> replaceAsUser(const QString& dest, const QString& source, const QString& bundleID,
                                     const QString& version, const QByteArray& treeSignature,
                                     const NVRelease::Keys& releaseKeys, bool destIsSelf, const Move& move = rename);
// The same with the check of the staged copy given.
using Check = std::function<Checked(const QString& staged)>;
std::optional<Failure> replaceAsUser(const QString& dest, const QString& source, const QString& bundleID,
                                     const Check& check, bool destIsSelf, const Move& move = rename);

// The root script that checks the staged copy named by $NV_NEW_APP again and
// swaps it in at `dest`; refusals end it with status 95.
QString rootSwapCommand(const QString& dest, const QString& version, const QString& bundleID, const QString& user,
                        bool replacing);

// Where the desktop reads the entry of a copy in an application folder:
// the person's own data folder (applications/, icons/) and configuration
// folder (the scheme's handler), from the XDG variables or their defaults.
// Nothing for a copy anywhere else, which the desktop is not told of.
struct DesktopPlaces {
    QString data;
    QString config;
    bool operator==(const DesktopPlaces&) const = default;
};
std::optional<DesktopPlaces> desktopPlaces(const QString& app);
// The shell text that makes the desktop know the copy at `app` (its
// entry, icon and scheme handler) by the script installed in it; empty
// where the desktop is not told of it.
QString registerScript(const QString& app);

// Starts the copy at `dest` a second after this process is gone, first
// telling the desktop where it now is.
QString relaunchScript(const QString& dest, const QStringList& extra);

// The staging names beside a destination.
QString stagedPath(const QString& dest);
QString oldPath(const QString& dest);

} // namespace nv::AppInstall
