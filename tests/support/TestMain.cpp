// The main of every test program: a Qt application on the offscreen platform,
// a throwaway preferences file, cache folder and runtime folder, so no test
// touches the user's own: the one-copy sockets and their locks go with the
// program, and Qt does not warn of a session that has no runtime folder.
#include "core/base/Prefs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cacheDir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir.path()));
    // Made with mode 0700, as a runtime folder must be. A test program that a test started as
    // its helper (and may end at once) keeps the folder it was given, which goes with the
    // program that made it.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("NV_TEST_RUNTIME_DIR") || qgetenv("NV_TEST_RUNTIME_DIR") != qgetenv("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/nv-test-run-XXXXXX"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        qputenv("NV_TEST_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norvale-tests"));
    QTemporaryDir prefsDir;
    nv::Prefs::useSharedFile(prefsDir.filePath(QStringLiteral("prefs.json")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
