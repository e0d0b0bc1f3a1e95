// The running program keeps its focus desk on the stand-in: the Today page's
// focus pass reports setup for the signed-in device, and a session started
// and cancelled at the engine shows up in the desk, with its end told once.
#include "AppProcess.h"
#include "support/Patience.h"

#include "core/base/EnginePaths.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/V3DeepState.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool prefsHold(const nv::test::AppProcess& app, const QByteArray& text, int ms)
{
    return nv::test::waitUntil([&] {
        QFile file(app.prefsFile());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    }, ms);
}

} // namespace

TEST(RunningFocusTest, TheRunningProgramDrivesTheFocusDeskAgainstTheStandIn)
{
#ifndef NV_DEV_OVERRIDES
    GTEST_SKIP() << "an ordinary build ignores the engine folder override";
#endif
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("linked true")) << app.seen().constData();
    // The Today page is up at launch; its first focus pass reports setup once for this device.
    EXPECT_TRUE(prefsHold(app, "nv.prompt.setupDone.sim-device", 15000));

    nv::EnginePaths paths;
    paths.engineDir = app.engineDir();
    paths.port = quint16(app.enginePort().toUInt());
    nv::EnginePaths::setCurrent(paths);
    const nv::FocusReply started = nv::FocusEngine::deepStart(25);
    ASSERT_TRUE(started.ok) << started.code.value_or("").toStdString();
    const nv::V3DeepState deep = nv::V3DeepState::fromReply(started.json);
    ASSERT_TRUE(deep.session);
    const QString id = deep.session->id;

    // Every read of the engine reloads the desk: the session shows within a few reads.
    const QByteArray running = "deep focus running, session " + id.toUtf8();
    EXPECT_TRUE(app.waitFor(running, 20000)) << app.seen().constData();
    ASSERT_TRUE(nv::FocusEngine::deep("cancel").ok);
    const QByteArray ended = "deep focus session " + id.toUtf8() + " ended: cancelled";
    EXPECT_TRUE(app.waitFor(ended, 20000)) << app.seen().constData();
    EXPECT_EQ(app.seen().count(ended), 1);
    EXPECT_TRUE(app.answersWithin(2000));
    nv::EnginePaths::resetCurrent();
}
