// The main of every test program: a Qt application on the offscreen platform
// and a throwaway preferences file, so no test touches the user's own.
#include "core/base/Prefs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norvale-tests"));
    QTemporaryDir prefsDir;
    nv::Prefs::useSharedFile(prefsDir.filePath(QStringLiteral("prefs.json")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
