// Following the sound server's capture streams: one subscription, and a
// listing only when the server reports a change to the capture streams,
// with a pactl of the test's own (a real /bin/sh script).
#include "platform/CaptureStreams.h"
#include "support/Patience.h"

#include "support/TempDir.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(CaptureStreamsTest, ListsTheStreamsOnlyWhenTheSoundServerSaysTheyChanged)
{
    test::TempDir dir;
    const QString pactl = dir.write("pactl", QStringLiteral(R"(#!/bin/sh
case "$1" in
subscribe)
  echo "Event 'change' on sink #1"
  sleep 0.3
  echo "Event 'new' on source-output #7"
  exec sleep 60 ;;
list)
  printf 'Source Output #7\n\tProperties:\n\t\tapplication.process.id = "4242"\n' ;;
esac
)").toUtf8());
    QFile::setPermissions(pactl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    platform::CaptureStreams streams(pactl);
    streams.follow(true);
    // The subscription, the first listing and the one after the new stream.
    ASSERT_TRUE(nv::test::waitUntil([&] { return streams.started() == 3 && streams.owners() == QSet<qint64>{4242}; }, 10000))
        << streams.started();
    // No timer lists them again while nothing changes.
    QTest::qWait(500);
    EXPECT_EQ(streams.started(), 3);
    streams.follow(false);
    EXPECT_TRUE(streams.owners().isEmpty());

    // Without pactl nothing runs and nobody owns a stream.
    platform::CaptureStreams none{QString()};
    none.follow(true);
    EXPECT_EQ(none.started(), 0);
    EXPECT_TRUE(none.owners().isEmpty());
}
