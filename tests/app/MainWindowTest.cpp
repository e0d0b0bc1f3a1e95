#include "app/MainWindow.h"
#include "support/Screens.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(MainWindowTest, OpensWithTitleAndDefaultSize)
{
    nv::MainWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Norvale");
    EXPECT_EQ(window.size(), QSize(1180, 780));
    EXPECT_FALSE(nv::test::saveScreen(&window, "main-window").isEmpty());
}

TEST(MainWindowTest, TheProgramStartsAndRunsOffscreen)
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    app.setProcessEnvironment(env);
    app.start(NV_APP_BINARY, {});
    ASSERT_TRUE(app.waitForStarted(10000));
    // Still running after a moment means it came up and sits in its event loop.
    EXPECT_FALSE(app.waitForFinished(1500));
    app.kill();
    app.waitForFinished(5000);
}
