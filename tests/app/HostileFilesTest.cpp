// The running program beside an engine folder or a preferences file that
// someone replaced with a FIFO or a device: it must go on answering, read
// them as absent, and recover when the real files come back.
#include "AppProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QStringList kEngineFiles = {
    "state.json", "limits.json", "health.json", "focus.json", "account.json", "version", "clock-ledger",
    "uninstall.request", "server-keys.json", "custom-domains.txt", "removal-shield", "removal-shield.off-at",
    "app-token",
};

bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace

#ifdef NV_DEV_OVERRIDES
TEST(HostileFilesTest, EngineFilesReplacedByFifosAndDevicesFreezeNothing)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54));
    ASSERT_TRUE(app.waitFor("installed true, engine 54 running")) << app.seen().constData();

    // Every file the refresh pass and the channel read, set aside and replaced by a FIFO.
    const QDir engine(app.engineDir());
    const QString aside = engine.filePath("aside");
    ASSERT_TRUE(QDir().mkpath(aside));
    for (const QString& name : kEngineFiles) {
        if (QFileInfo::exists(engine.filePath(name))) {
            ASSERT_TRUE(QFile::rename(engine.filePath(name), aside + '/' + name)) << name.toStdString();
        }
        ASSERT_TRUE(makeFifo(engine.filePath(name))) << name.toStdString();
    }
    // The store goes on publishing: the version now reads as absent.
    app.clearSeen();
    EXPECT_TRUE(app.waitFor("installed true, engine 0", 15000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000)) << "the window stopped answering beside FIFOs";

    // Then an endless device in their place.
    for (const QString& name : kEngineFiles) {
        ASSERT_TRUE(QFile::remove(engine.filePath(name)));
        ASSERT_TRUE(QFile::link("/dev/zero", engine.filePath(name)));
    }
    // A few refresh passes over the devices, then the window must still answer.
    app.waitFor("\x01never printed", 3000);
    EXPECT_TRUE(app.answersWithin(1000)) << "the window stopped answering beside endless devices";
    app.clearSeen();
    // Putting the real files back brings the engine back on the next passes.
    for (const QString& name : kEngineFiles) {
        QFile::remove(engine.filePath(name));
        if (QFileInfo::exists(aside + '/' + name)) {
            ASSERT_TRUE(QFile::rename(aside + '/' + name, engine.filePath(name)));
        }
    }
    EXPECT_TRUE(app.waitFor("installed true, engine 54 running", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.running());
}

TEST(HostileFilesTest, PreferencesThatAreAFifoOrADeviceDoNotStopStartUp)
{
    for (const bool fifo : {true, false}) {
        nv::test::AppProcess app;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(app.prefsFile()).path()));
        if (fifo) {
            ASSERT_TRUE(makeFifo(app.prefsFile()));
        } else {
            ASSERT_TRUE(QFile::link("/dev/zero", app.prefsFile()));
        }
        ASSERT_TRUE(app.start(54));
        EXPECT_TRUE(app.waitFor("installed true, engine 54 running", 15000))
            << (fifo ? "FIFO: " : "device: ") << app.seen().constData();
        EXPECT_TRUE(app.seen().contains("Preferences could not be read: it is not a regular file"))
            << app.seen().constData();
        EXPECT_TRUE(app.answersWithin(1000)) << (fifo ? "FIFO" : "device");
    }
}
#endif
