// The platform words of a root script: which tools it calls and where root's
// places are. The script's shape is the same everywhere; only these differ
// between the BSD userland of macOS and the GNU one of Linux.
#pragma once

#include <QString>

namespace nv {

// The search path of every root script and local digest run.
inline constexpr char kRootPath[] = "/usr/bin:/bin:/usr/sbin:/sbin";

struct RootScriptDialect {
    QString rootHome;
    QString lang;
    QString logBase;     // parent of the run-log folder
    QString privateBase; // parent of each run's private folder
    QString rootOwner;   // owner:group given to root's folders
    QString mkdir;
    QString chown;
    QString chmod;
    QString find;
    QString mktemp;
    QString rm;
    QString copyFile;    // copy one file, links not followed, no extended attributes
    QString copyTree;    // copy a folder whole, links not followed, modes kept
    QString stripAcls;   // remove access control lists from a tree (may be absent)
    QString sha256;      // prints "<64 hex>  <name>"
    QString cut;
    QString ownerAndMode; // stat printing "<owner> <mode in octal>"
    QString treeFunction; // the nv_tree shell function, shared with the local digest

    // Start of the one-line root shell text: a clean environment and /bin/sh -c.
    QString cleanShell() const;

    static RootScriptDialect forLinux();
    static RootScriptDialect forMacos();
    // The dialect of the system this build runs on.
    static RootScriptDialect host();
};

} // namespace nv
