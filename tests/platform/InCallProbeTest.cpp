// Who is in a call: a fake /proc whose processes hold a camera, a capture
// device, a playback device or nothing, one of them another user's; and the
// sound server's listing of capture streams.
#include "platform/InCallProbe.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace nv;
using namespace nv::platform;

TEST(InCallProbeTest, CaptureDevicesOnly)
{
    struct Case {
        const char* target;
        bool capture;
    };
    // The whole path has to match. A leading /tmp, the " (deleted)" the kernel adds to the link of
    // a removed file, and a final newline, which a "$" in a regular expression would let through,
    // each make it a refusal. Among the pcm names the last letter decides: c captures, p plays.
    const Case cases[] = {
        {"/dev/video0", true},          {"/dev/video12", true},           {"/dev/snd/pcmC0D0c", true},
        {"/dev/snd/pcmC1D3c", true},    {"/dev/snd/pcmC0D0p", false},     {"/dev/snd/controlC0", false},
        {"/dev/videox", false},         {"/tmp/dev/video0", false},        {"/dev/video0 (deleted)", false},
        {"/dev/video0\n", false},         {"/dev/snd/pcmC0D0c\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(InCallProbe::isCaptureDevice(QString::fromLatin1(c.target)), c.capture);
    }
}

TEST(InCallProbeTest, AFakeProcOfFourProcesses)
{
    test::TempDir proc;
    // Lays out a process as the kernel does, with one numbered link per open descriptor. A link
    // only stores its target's path, so no camera or sound card is needed. Process 100 gets fd/0
    // to /dev/null and fd/1 to the camera, so looking at the first descriptor alone would miss it.
    const auto process = [&](const char* pid, const QStringList& targets) -> QString {
        const QString fd = proc.path() + "/" + pid + "/fd";
        QDir().mkpath(fd);
        int n = 0;
        for (const QString& t : targets)
            QFile::link(t, fd + "/" + QString::number(n++));
        return QString(proc.path() + "/" + pid);
    };
    process("100", {"/dev/null", "/dev/video0"});      // a camera
    process("200", {"/dev/snd/pcmC0D0c"});             // a microphone
    process("300", {"/dev/snd/pcmC0D0p", "/dev/null"}); // playback only
    const QString other = process("400", {"/dev/video1"});
    QDir().mkpath(proc.path() + "/self");               // not a process id
    const uint me = uint(::getuid());
    bool otherUser = false;
    // Only root can give the folder away. For anyone else 400 stays the caller's own process, so
    // the check on it below is left out.
    if (me == 0)
        otherUser = ::chown(QFile::encodeName(other).constData(), 65534, 65534) == 0;
    const QSet<qint64> holders = InCallProbe::deviceHolders(proc.path(), me);
    EXPECT_TRUE(holders.contains(100));
    EXPECT_TRUE(holders.contains(200));
    EXPECT_FALSE(holders.contains(300));
    if (otherUser) {
        EXPECT_FALSE(holders.contains(400)); // another user's camera is not our call
    }
    EXPECT_FALSE(InCallProbe::deviceHolders(proc.path() + "/missing", me).contains(100));
}

TEST(InCallProbeTest, PactlCaptureStreams)
{
    // Stream 12 carries other numbers (module 10, client 33) that must not pass for a process id,
    // and stream 14 has an id that is no number and adds nothing, so three streams give two ids.
    const QByteArray listing = R"(Source Output #12
	Driver: protocol-native.c
	Owner Module: 10
	Client: 33
	Source: 1
	Properties:
		media.name = "Zoom capture"
		application.name = "ZOOM VoiceEngine"
		application.process.id = "4242"
		application.process.binary = "zoom"

Source Output #13
	Properties:
		application.process.id = "77"
		application.process.user = "me"
Source Output #14
	Properties:
		application.process.id = "not a number"
)";
    EXPECT_EQ(InCallProbe::pactlCapturers(listing), (QSet<qint64>{4242, 77}));
    EXPECT_TRUE(InCallProbe::pactlCapturers("").isEmpty());
}
