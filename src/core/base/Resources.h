// Where the application's resource files are: the `resources` folder that the
// build puts beside every program. Never the current working folder, so a
// program started from elsewhere cannot be fed other catalogs or scripts.
#pragma once

#include <QString>
#include <QStringList>

namespace nv {

class Resources {
public:
    // The marker file that names the folder the engine's installer sits in.
    static constexpr const char* kInstallerName = "norvale-install.sh";

    // The resources folder of the running program. It never fails; the
    // folder need not exist (a missing file shows later as unreadable).
    static QString folder();

    // A file inside the folder. `relative` is a fixed name from the code or
    // a plain name from a manifest: an absolute path or a ".." step gives an
    // empty text, so nothing outside the folder is ever reached.
    static QString file(const QString& relative);

    // Which folder counts, given the program's own folder: the first
    // candidate that holds the installer, else the first that exists, else
    // the folder beside the program.
    static QString locate(const QString& programDir);
    static QStringList candidates(const QString& programDir);

    // Tests point the lookups at a folder of their own; reset returns to the
    // folder beside the program, looked for again.
    static void setFolder(const QString& folder);
    static void resetFolder();
};

} // namespace nv
