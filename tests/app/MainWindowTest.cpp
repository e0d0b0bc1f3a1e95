/*
 * Checks the main window twice within the test process, for its opening size and title and for its
 * toast, and once as a separate program that must start and keep running without a display.
 */
#include "TestPrograms.h"
#include "app/MainWindow.h"
#include "core/install/BuildConfig.h"
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(MainWindowTest, OpensWithTitleAndDefaultSize)
{
    nv::test::guard::Store store;
    store.install();
    // The store is declared first, so it outlives the window built from what it makes.
    nv::MainWindow window(store.make());
    window.show();
    EXPECT_EQ(window.windowTitle(),
              nv::BuildConfig::devOverrides() ? "Norvale (development build)" : "Norvale");
    EXPECT_EQ(window.size(), QSize(1180, 780));
    EXPECT_EQ(window.minimumSize(), QSize(900, 640));
    EXPECT_FALSE(nv::test::saveScreen(&window, "main-window-offscreen").isEmpty());
}

TEST(MainWindowTest, TheProgramStartsAndRunsOffscreen)
{
    QProcess app;
    // Starts from the inherited environment, so only the variables set below differ for the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // A runtime and claim folder of its own, so it never hands over to another running copy.
    nv::test::TempDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("NORVALE_CLAIM_DIR", runtime.path());
    app.setProcessEnvironment(env);
    app.start(nv::TestPrograms::app(), {});
    ASSERT_TRUE(app.waitForStarted(nv::test::patient(10000)));
    // Still running after a moment means it came up and sits in its event loop.
    EXPECT_FALSE(app.waitForFinished(1500));
    // The wait matters: the runtime folder, declared after the process object, is destroyed before
    // it.
    app.kill();
    app.waitForFinished(nv::test::patient(5000));
}

#include "core/kit/NVToastCenter.h"
#include "gui/kit/NVToastHost.h"
#include "gui/kit/NVToastView.h"

TEST(MainWindowTest, ShowsTheSharedCentresToastAtTheBottom)
{
    nv::test::guard::Store store;
    nv::MainWindow window(store.make());
    window.show();
    auto* host = window.findChild<nv::NVToastHost*>(QStringLiteral("nvToastHost"));
    ASSERT_NE(host, nullptr);
    nv::NVToast toast;
    toast.lead = QStringLiteral("Saved.");
    toast.text = QStringLiteral("Your limits are in place.");
    nv::NVToastCenter::shared().show(toast);
    // No events are processed since the toast was shown, so the host must have created its view
    // synchronously.
    ASSERT_NE(host->view(), nullptr);
    host->finishAnimation();
    EXPECT_TRUE(host->view()->isVisible());
    // At the default height of 780, the view's y must exceed 390.
    EXPECT_GT(host->view()->y(), window.height() / 2);
    // The centre is shared across the process, so the toast is cleared for later tests.
    nv::NVToastCenter::shared().setCurrent(std::nullopt);
}
