/*
 * Drives the save dialog without a user and checks the folder it opens in and the path it gives
 * back. Home points the environment and the working folder at a temporary place and puts them back
 * at the end. The dialog call blocks until it is closed, so ask() queues the answer first and the
 * dialog's own event loop runs it.
 */
#include "platform/PictureSaveDialog.h"

#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace nv;

namespace {

// A home of its own with no Pictures folder yet, started from a folder elsewhere.
struct Home {
    Home() : oldHome(qgetenv("HOME")), oldConfig(qgetenv("XDG_CONFIG_HOME")), oldCwd(QDir::currentPath())
    {
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("source tree"));
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home/.config")).toUtf8());
        QDir::setCurrent(dir.filePath(QStringLiteral("source tree")));
    }
    ~Home()
    {
        // This body runs before dir is destroyed, so the process has left the temporary folder by
        // the time that is removed.
        QDir::setCurrent(oldCwd);
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    test::TempDir dir;
    QByteArray oldHome, oldConfig;
    QString oldCwd;
};

// Asks, and meanwhile does `answer` to the dialog once it is up; the folder it opened in.
std::pair<std::optional<QString>, QString> ask(const std::function<void(QFileDialog*)>& answer)
{
    QString opened;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read before the answer, which closes the dialog.
        opened = dialog->directory().absolutePath();
        answer(dialog);
    });
    const std::optional<QString> chosen = platform::PictureSaveDialog::ask(nullptr, QStringLiteral("Save"), QStringLiteral("card.png"));
    return {chosen, opened};
}

} // namespace

TEST(PictureSaveDialogTest, OpensInPicturesOrHomeNeverWhereTheProgramStarted)
{
    Home h;
    EXPECT_EQ(platform::PictureSaveDialog::startFolder(), h.home()) << "no Pictures folder: home";
    auto [cancelled, openedHome] = ask([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(openedHome, h.home());
    EXPECT_FALSE(cancelled);

    ASSERT_TRUE(QDir(h.home()).mkpath(QStringLiteral("Pictures")));
    const QString pictures = QDir(h.home()).filePath(QStringLiteral("Pictures"));
    EXPECT_EQ(platform::PictureSaveDialog::startFolder(), pictures);
    auto [chosen, opened] = ask([](QFileDialog* d) {
        d->selectFile(QStringLiteral("mine"));
        // QFileDialog makes accept() protected; through QDialog it is public, and being virtual it
        // still runs the file dialog's version.
        static_cast<QDialog*>(d)->accept(); // as the Save button does
    });
    EXPECT_EQ(opened, pictures);
    // The typed "mine" comes back with .png added. A cancelled dialog would give an empty string
    // here and fail the comparison.
    EXPECT_EQ(chosen.value_or(QString()), QDir(pictures).filePath(QStringLiteral("mine.png")));
}
