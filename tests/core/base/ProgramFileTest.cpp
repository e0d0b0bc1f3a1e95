// Qt fills in the program's path inside the application object on first use,
// without a lock: two threads asking it at once can free a text the other is
// still copying. A hand-over launch died of that heap at exit, its start-up
// prefetch having asked on a worker while the application object was being
// made. This test program's calls to those two functions come through here,
// which counts the ones made off the GUI thread and then asks Qt.
#include "core/base/ProgramFile.h"
#include "core/base/Resources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <dlfcn.h>

namespace {

std::atomic<int> asksOffTheGuiThread{0};

void countAsk()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        ++asksOffTheGuiThread;
}

using PathFunction = QString (*)();

PathFunction qtOwn(const char* symbol)
{
    return reinterpret_cast<PathFunction>(::dlsym(RTLD_NEXT, symbol));
}

// What `work` returns, run on a thread of its own.
template <typename Work>
auto onWorker(Work work)
{
    decltype(work()) result;
    std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
    thread->start();
    thread->wait();
    return result;
}

} // namespace

QString QCoreApplication::applicationDirPath()
{
    countAsk();
    static const PathFunction own = qtOwn("_ZN16QCoreApplication18applicationDirPathEv");
    return own();
}

QString QCoreApplication::applicationFilePath()
{
    countAsk();
    static const PathFunction own = qtOwn("_ZN16QCoreApplication19applicationFilePathEv");
    return own();
}

TEST(ProgramFileTest, AWorkerFindsTheResourcesWithoutAskingTheApplicationObject)
{
    // What the start-up prefetch of the text tables does first, beside the GUI thread.
    nv::Resources::resetFolder();
    const int before = asksOffTheGuiThread;
    const QString folder = onWorker([] { return nv::Resources::folder(); });
    EXPECT_EQ(asksOffTheGuiThread - before, 0);
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + "/resources");
}

TEST(ProgramFileTest, NamesTheProgramAsQtDoesOnAnyThread)
{
    const int before = asksOffTheGuiThread;
    const auto onAWorker = onWorker([] { return std::make_pair(nv::ProgramFile::path(), nv::ProgramFile::folder()); });
    EXPECT_EQ(asksOffTheGuiThread - before, 0);
    EXPECT_EQ(onAWorker.first, QCoreApplication::applicationFilePath());
    EXPECT_EQ(onAWorker.second, QCoreApplication::applicationDirPath());
    EXPECT_EQ(nv::ProgramFile::folder(), QFileInfo(nv::ProgramFile::path()).path());
}
