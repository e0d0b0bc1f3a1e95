// The main of every test program: a Qt application on the offscreen platform,
// a throwaway preferences file and cache folder, so no test touches the user's own.
#include "core/base/Prefs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cacheDir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norvale-tests"));
    QTemporaryDir prefsDir;
    nv::Prefs::useSharedFile(prefsDir.filePath(QStringLiteral("prefs.json")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
