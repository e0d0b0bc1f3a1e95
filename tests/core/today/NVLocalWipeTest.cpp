/*
 * Checks the two local wipes against real files in a temporary folder. The one after an account
 * deletion clears a fixed set of preference keys and the feedback queue file, then has the queue
 * in memory emptied through a callback. The one after removal clears every preference and deletes
 * the whole folder. Both must also run when there is nothing left to wipe.
 */
#include "core/base/Prefs.h"
#include "core/today/NVLocalWipe.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVLocalWipeTest, RemovesTheAccountTracesOnly)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath(QStringLiteral("prefs.json")));
    // Every listed key gets a value, so one the wipe missed would show up below.
    for (const QString& key : NVLocalWipe::keys())
        prefs.setText(key, QStringLiteral("x"));
    prefs.setText(QStringLiteral("nv.language"), QStringLiteral("de"));
    const QString queue = dir.write(QStringLiteral("feedback-queue.json"), "[]");

    bool emptied = false;
    // The callback refers to a local variable and is not tied to prefs, so the test replaces it
    // with an empty one before the second wipe.
    NVLocalWipe::setQueueEmptier([&] { emptied = true; });
    NVLocalWipe::afterAccountDeletion(prefs, queue);
    EXPECT_FALSE(QFile::exists(queue));
    for (const QString& key : NVLocalWipe::keys())
        EXPECT_FALSE(prefs.contains(key)) << qPrintable(key);
    EXPECT_EQ(prefs.text(QStringLiteral("nv.language")), u"de");
    EXPECT_FALSE(emptied); // later, on the GUI thread
    EXPECT_TRUE(nv::test::waitUntil([&] { return emptied; }, 2000));

    // Nothing to wipe: nothing changes, nothing fails.
    NVLocalWipe::setQueueEmptier({});
    NVLocalWipe::afterAccountDeletion(prefs, queue);
    // An exact comparison: the language is kept and no other key has appeared.
    EXPECT_EQ(prefs.keys(), QStringList{QStringLiteral("nv.language")});
}

TEST(NVLocalWipeTest, RemovalLeavesNoPreferenceAndNoFolder)
{
    test::TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("Norvale"));
    QDir().mkpath(folder + QStringLiteral("/cache"));
    // The preference file lies inside the folder to be removed, so clearing the keys must not
    // leave a newly written file behind.
    Prefs prefs(folder + QStringLiteral("/prefs.json"));
    prefs.setText(QStringLiteral("nv.language"), QStringLiteral("de"));
    prefs.setText(QStringLiteral("nv.setup.name"), QStringLiteral("Ada"));
    dir.write(QStringLiteral("Norvale/feedback-queue.json"), "[]");
    dir.write(QStringLiteral("Norvale/cache/picture.png"), "png");
    // A neighbour of the folder, to show that the deletion does not reach its parent.
    const QString beside = dir.write(QStringLiteral("other.txt"), "kept");

    NVLocalWipe::setQueueEmptier({});
    NVLocalWipe::afterRemoval(prefs, folder);
    EXPECT_TRUE(prefs.keys().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFile::exists(beside));

    // Already gone: the wipe runs through without complaint.
    NVLocalWipe::afterRemoval(prefs, folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
}
